#include "core/ListRows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace core {
namespace {

char32_t Folded(char16_t u)
{
    if (u < 0x80)
        return unsigned(u) - 'A' < 26u ? char32_t(u + ('a' - 'A')) : u;
    return QChar::toCaseFolded(char32_t(u));
}

// A folded character in UTF-8, whose bytes compare as the characters do;
// false for one that QString::compare does not fold one unit at a time.
bool AppendFolded(char16_t u, std::string* out)
{
    const char32_t f = Folded(u);
    if (QChar::isSurrogate(u) || f > 0xFFFF || QChar::isSurrogate(f))
        return false;
    if (f < 0x80) {
        out->push_back(static_cast<char>(f));
    } else if (f < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (f >> 6)));
        out->push_back(static_cast<char>(0x80 | (f & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xE0 | (f >> 12)));
        out->push_back(static_cast<char>(0x80 | ((f >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (f & 0x3F)));
    }
    return true;
}

} // namespace

std::vector<quint32> SortedRows(const RowTexts& rows)
{
    // Each text is folded once, into one buffer, as UTF-8: its bytes
    // compare as the folded characters do, which is QString::compare's
    // answer as long as every character folds to one outside the
    // surrogates. The few texts with others are compared as
    // QString::compare compares them. The first sixteen bytes of each
    // folded text sit in its key, so that texts sharing a start are
    // mostly told apart without reaching into the buffer.
    struct Keyed {
        quint64 head = 0, next = 0;   // its bytes 0-7 and 8-15, the first byte highest
        quint32 from = 0, size = 0;   // the folded text in the buffer
        quint32 index = 0;
        bool plain = true;
    };
    static constexpr size_t kHeadBytes = 16;
    const size_t count = static_cast<size_t>(std::max<qsizetype>(rows.Count(), 0));
    std::vector<Keyed> keyed(count);
    std::string folded;
    QString scratch;
    for (size_t i = 0; i < count; ++i) {
        Keyed& k = keyed[i];
        k.index = static_cast<quint32>(i);
        const size_t from = folded.size();
        const QStringView text = rows.Text(static_cast<qsizetype>(i), &scratch);
        for (const QChar c : text) {
            if (!AppendFolded(c.unicode(), &folded)) {
                k.plain = false;
                folded.resize(from);
                break;
            }
        }
        k.from = static_cast<quint32>(from);
        k.size = static_cast<quint32>(folded.size() - from);
        const char* bytes = folded.data() + from;
        for (size_t b = 0; b < kHeadBytes; ++b) {
            quint64& part = b < 8 ? k.head : k.next;
            part = part << 8 | (b < k.size ? static_cast<unsigned char>(bytes[b]) : 0u);
        }
    }
    const char* bytes = folded.data();
    // Ties go by the row given, so that the sort is stable without the
    // room a stable sort takes.
    std::sort(keyed.begin(), keyed.end(), [&rows, bytes](const Keyed& a, const Keyed& b) {
        if (a.plain && b.plain) {
            // Bytes past a text's end count as 0 in its head: a difference
            // there is a difference of the texts' own bytes or lengths.
            if (a.head != b.head)
                return a.head < b.head;
            if (a.next != b.next)
                return a.next < b.next;
            const size_t both = std::min(a.size, b.size);
            const size_t known = std::min(both, kHeadBytes);   // equal so far
            const int c = std::memcmp(bytes + a.from + known, bytes + b.from + known, both - known);
            if (c != 0)
                return c < 0;
            if (a.size != b.size)
                return a.size < b.size;
            return a.index < b.index;
        }
        QString sa, sb;
        const int c = rows.Text(a.index, &sa).compare(rows.Text(b.index, &sb), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<quint32> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed)
        order.push_back(k.index);
    return order;
}

std::vector<quint32> SortedRows(const QStringList& items)
{
    return SortedRows(StringListRows(items));
}

namespace {

// Below 0: text sorts before every text that starts with prefix; 0: it
// starts with it; above 0: it sorts after them. Capitals ignored.
int AgainstPrefix(QStringView text, QStringView prefix)
{
    const qsizetype n = std::min(text.size(), prefix.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t a = Folded(text[i].unicode()), b = Folded(prefix[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    return text.size() < prefix.size() ? -1 : 0;
}

} // namespace

RowRange RowsStartingWith(const RowTexts& rows, const std::vector<quint32>& order, QStringView prefix)
{
    QString scratch;
    auto against = [&](quint32 row) { return AgainstPrefix(rows.Text(row, &scratch), prefix); };
    const auto from = std::partition_point(order.begin(), order.end(), [&](quint32 r) { return against(r) < 0; });
    const auto to = std::partition_point(from, order.end(), [&](quint32 r) { return against(r) == 0; });
    return {from - order.begin(), to - order.begin()};
}

} // namespace core

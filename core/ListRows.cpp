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

// A folded character in UTF-8 at out (room for three bytes), whose bytes
// compare as the characters do; the end of what was written, or nullptr
// for a character that QString::compare does not fold one unit at a time.
char* PutFolded(char16_t u, char* out)
{
    if (u < 0x80) {
        *out++ = static_cast<char>(unsigned(u) - 'A' < 26u ? u + ('a' - 'A') : u);
        return out;
    }
    const char32_t f = QChar::toCaseFolded(char32_t(u));
    if (QChar::isSurrogate(u) || f > 0xFFFF || QChar::isSurrogate(f))
        return nullptr;
    if (f < 0x80) {
        *out++ = static_cast<char>(f);   // the Kelvin sign's k, say
    } else if (f < 0x800) {
        *out++ = static_cast<char>(0xC0 | (f >> 6));
        *out++ = static_cast<char>(0x80 | (f & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (f >> 12));
        *out++ = static_cast<char>(0x80 | ((f >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (f & 0x3F));
    }
    return out;
}

} // namespace

std::vector<quint32> SortedRows(const RowTexts& rows)
{
    // Each text is folded once, into one buffer, as UTF-8: its bytes
    // compare as the folded characters do, which is QString::compare's
    // answer as long as every character folds to one outside the
    // surrogates. The few texts with others are compared as
    // QString::compare compares them. Sixteen bytes of each folded text
    // at a time sit in its key, so that the sort compares whole numbers,
    // not bytes in the buffer.
    struct Keyed {
        quint64 head = 0, next = 0;   // its bytes 0-7 and 8-15, the first byte highest
        quint32 from = 0, size = 0;   // the folded text in the buffer
        quint32 index = 0;
        bool plain = true;
        quint8 left = 0;   // bytes from the offset being sorted on, to kHeadBytes + 1 for more
    };
    static constexpr size_t kHeadBytes = 16;
    const size_t count = static_cast<size_t>(std::max<qsizetype>(rows.Count(), 0));
    std::vector<Keyed> keyed(count);
    QString scratch;
    // Room for every text at a byte a character and a quarter more, so
    // that the buffer is seldom made again (the old and the new one held
    // at once) for letters beyond ASCII.
    size_t units = 0;
    for (size_t i = 0; i < count; ++i)
        units += size_t(rows.Text(static_cast<qsizetype>(i), &scratch).size());
    std::string folded(units + units / 4 + 64, '\0');
    size_t used = 0;   // of folded
    for (size_t i = 0; i < count; ++i) {
        Keyed& k = keyed[i];
        k.index = static_cast<quint32>(i);
        const size_t from = used;
        const QStringView text = rows.Text(static_cast<qsizetype>(i), &scratch);
        if (folded.size() < used + 3 * size_t(text.size()))
            folded.resize(std::max(folded.size() * 3 / 2, used + 3 * size_t(text.size())));
        char* out = folded.data() + used;
        const char16_t* chars = text.utf16();
        for (qsizetype at = 0; at < text.size(); ++at) {
            out = PutFolded(chars[at], out);
            if (!out) {
                k.plain = false;
                break;
            }
        }
        used = k.plain ? size_t(out - folded.data()) : from;
        k.from = static_cast<quint32>(from);
        k.size = static_cast<quint32>(used - from);
        const char* bytes = folded.data() + from;
        for (size_t b = 0; b < kHeadBytes; ++b) {
            quint64& part = b < 8 ? k.head : k.next;
            part = part << 8 | (b < k.size ? static_cast<unsigned char>(bytes[b]) : 0u);
        }
    }
    const char* bytes = folded.data();
    bool allPlain = true;
    for (const Keyed& k : keyed)
        allPlain = allPlain && k.plain;
    if (allPlain) {
        // Sixteen bytes at a time: the texts sorted by their bytes from
        // offset on, those that share them and go on sorted again by the
        // next sixteen. Texts that end within them are placed for good;
        // ties go by the row given, so that the sort is stable.
        constexpr quint8 kGoesOn = kHeadBytes + 1;
        struct Range {
            size_t from, to, offset;
        };
        std::vector<Range> ranges{{0, keyed.size(), 0}};
        while (!ranges.empty()) {
            const Range r = ranges.back();
            ranges.pop_back();
            const auto from = keyed.begin() + static_cast<std::ptrdiff_t>(r.from);
            const auto to = keyed.begin() + static_cast<std::ptrdiff_t>(r.to);
            for (auto k = from; k != to; ++k) {
                const size_t rest = k->size - r.offset;
                k->left = static_cast<quint8>(std::min<size_t>(rest, kGoesOn));
                if (r.offset == 0)
                    continue;   // the head holds the first bytes already
                k->head = k->next = 0;
                const char* at = bytes + k->from + r.offset;
                for (size_t b = 0; b < kHeadBytes; ++b) {
                    quint64& part = b < 8 ? k->head : k->next;
                    part = part << 8 | (b < rest ? static_cast<unsigned char>(at[b]) : 0u);
                }
            }
            std::sort(from, to, [](const Keyed& a, const Keyed& b) {
                if (a.head != b.head)
                    return a.head < b.head;
                if (a.next != b.next)
                    return a.next < b.next;
                if (a.left != b.left)
                    return a.left < b.left;
                return a.index < b.index;
            });
            for (auto k = from; k != to;) {
                auto end = k + 1;
                if (k->left == kGoesOn) {
                    while (end != to && end->left == kGoesOn && end->head == k->head && end->next == k->next)
                        ++end;
                    if (end - k > 1)
                        ranges.push_back({size_t(k - keyed.begin()), size_t(end - keyed.begin()), r.offset + kHeadBytes});
                }
                k = end;
            }
        }
    } else {
        std::sort(keyed.begin(), keyed.end(), [&rows, bytes](const Keyed& a, const Keyed& b) {
            if (a.plain && b.plain) {
                // Bytes past a text's end count as 0 in its head: a
                // difference there is a difference of the texts' own bytes
                // or lengths.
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
    }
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

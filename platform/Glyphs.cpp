/*
 * Translates the character codes of two symbol fonts into Unicode text and the font face that
 * draws it. Each symbol font has a hash table built from constant rows, and SymbolGlyph looks a
 * code up there. SymbolRuns does this for a whole string and joins neighbours of the same face,
 * while SymbolText keeps only the text. The face functions then turn a face into a file name, a
 * family and a QFont; the family comes from the fonts registered in Fonts.cpp when there is one,
 * so registration should come before fonts are made.
 */
#include "platform/Glyphs.h"

#include "platform/Fonts.h"

#include <QHash>

namespace platform {
namespace {

// One row of a symbol font's map. Either symbol holds a code point and letters is null, or symbol
// is 0 and letters must point to Latin-1 text, because ToGlyph then reads it.
struct Entry {
    int code;
    char32_t symbol;     // 0: a letter form
    const char* letters;
    GlyphFace face;
};

constexpr GlyphFace S = GlyphFace::Symbols;
constexpr GlyphFace S2 = GlyphFace::Symbols2;
constexpr GlyphFace L = GlyphFace::Letters;

// Signs (192 to 203) and the retrograde mark (156), shared by both fonts.
constexpr Entry kSigns[] = {
    {192, U'\u2648', nullptr, S}, {193, U'\u2649', nullptr, S}, {194, U'\u264A', nullptr, S},
    {195, U'\u264B', nullptr, S}, {196, U'\u264C', nullptr, S}, {197, U'\u264D', nullptr, S},
    {198, U'\u264E', nullptr, S}, {199, U'\u264F', nullptr, S}, {200, U'\u2650', nullptr, S},
    {201, U'\u2651', nullptr, S}, {202, U'\u2652', nullptr, S}, {203, U'\u2653', nullptr, S},
    {156, U'\u211E', nullptr, L},
};

// Kestro123: point n is code n + 223, aspect code c is code c + 159, the
// contra-parallel 178.
constexpr Entry kKestro123[] = {
    {224, U'\u2609', nullptr, S2},  // Sun
    {225, U'\u263F', nullptr, S},   // Mercury
    {226, U'\u2640', nullptr, S},   // Venus
    {227, U'\u2642', nullptr, S},   // Mars
    {228, U'\u2643', nullptr, S},   // Jupiter
    {229, U'\u2644', nullptr, S},   // Saturn
    {230, U'\u2645', nullptr, S},   // Uranus
    {231, U'\u2646', nullptr, S},   // Neptune
    {232, U'\u2647', nullptr, S},   // Pluto
    {233, U'\u263D', nullptr, S},   // Moon
    {234, U'\u260A', nullptr, S},   // North Node
    {235, U'\u260B', nullptr, S},   // South Node
    {236, U'\u2297', nullptr, L},   // Part of Fortune
    {237, 0, "AC", L},              // Ascendant
    {238, 0, "MC", L},              // Midheaven
    {239, U'\u26B7', nullptr, S},   // Chiron
    {161, U'\u260C', nullptr, S},   // conjunct
    {162, U'\u26B9', nullptr, S},   // sextile
    {163, U'\u25A1', nullptr, S2},  // square
    {164, U'\u25B3', nullptr, S2},  // trine
    {165, U'\u260D', nullptr, S},   // opposite
    {166, U'\u2225', nullptr, L},   // parallel
    {167, U'\u26BA', nullptr, S},   // semi-sextile
    {168, U'\u2220', nullptr, L},   // semi-square
    {169, U'\u26BC', nullptr, S},   // sesqui-square
    {170, U'\u26BB', nullptr, S},   // quincunx
    {171, 0, "sQ", L},              // semi-quintile
    {172, 0, "N", L},               // nonagen
    {173, 0, "Q", L},               // quintile
    {174, 0, "Tr", L},              // trecile
    {175, 0, "bQ", L},              // bi-quintile
    {176, 0, "Sp", L},              // septile
    {178, U'\u22D5', nullptr, L},   // contra-parallel
};

// Kestro_90: dial entry i is code 223 + i, in the order of the dial's
// planet lists.
constexpr Entry kKestro90[] = {
    {224, U'\u2609', nullptr, S2},  // 1 Sun
    {225, U'\u263D', nullptr, S},   // 2 Moon
    {226, U'\u263F', nullptr, S},   // 3 Mercury
    {227, U'\u2640', nullptr, S},   // 4 Venus
    {228, U'\u2642', nullptr, S},   // 5 Mars
    {229, U'\u2643', nullptr, S},   // 6 Jupiter
    {230, U'\u2644', nullptr, S},   // 7 Saturn
    {231, U'\u2645', nullptr, S},   // 8 Uranus
    {232, U'\u2646', nullptr, S},   // 9 Neptune
    {233, U'\u2647', nullptr, S},   // 10 Pluto
    {234, U'\u260A', nullptr, S},   // 11 True Node
    {235, U'\u260A', nullptr, S},   // 12 Mean Node
    {236, U'\u26B8', nullptr, S},   // 13 Mean Apogee
    {237, U'\u26B8', nullptr, S},   // 14 Osculating Apogee
    {238, U'\u26B7', nullptr, S},   // 15 Chiron
    {239, U'\u2BDB', nullptr, S2},  // 16 Pholus
    {240, U'\u26B3', nullptr, S},   // 17 Ceres
    {241, U'\u26B4', nullptr, S},   // 18 Pallas
    {242, U'\u26B5', nullptr, S},   // 19 Juno
    {243, U'\u26B6', nullptr, S},   // 20 Vesta
    {244, U'\u2BE0', nullptr, S2},  // 21 Cupido
    {245, U'\u2BE1', nullptr, S2},  // 22 Hades
    {246, U'\u2BE2', nullptr, S2},  // 23 Zeus
    {247, U'\u2BE3', nullptr, S2},  // 24 Kronos
    {248, U'\u2BE4', nullptr, S2},  // 25 Apollon
    {249, U'\u2BE5', nullptr, S2},  // 26 Admetos
    {250, U'\u2BE6', nullptr, S2},  // 27 Vulkanus
};

// Code 237 of Kestro123 has symbol 0 and so gives the two letters "AC"; code 224 gives the single
// character U+2609.
Glyph ToGlyph(const Entry& e)
{
    if (e.symbol == 0)
        return {QString::fromLatin1(e.letters), e.face};
    return {QString::fromUcs4(&e.symbol, 1), e.face};
}

using Table = QHash<int, Glyph>;

// QHash::insert replaces an existing key, so a font's own row would win over a shared row with the
// same code. The codes do not meet at present: the shared rows use 156 and 192 to 203, the others
// 161 to 178 and 224 to 250.
Table BuildTable(SymbolFont font)
{
    Table t;
    for (const Entry& e : kSigns)
        t.insert(e.code, ToGlyph(e));
    if (font == SymbolFont::Kestro123) {
        for (const Entry& e : kKestro123)
            t.insert(e.code, ToGlyph(e));
    } else {
        for (const Entry& e : kKestro90)
            t.insert(e.code, ToGlyph(e));
    }
    return t;
}

// Both tables are built on the first call, whichever font is asked for, and stay unchanged
// afterwards, so the returned reference remains valid.
const Table& TableFor(SymbolFont font)
{
    static const Table k123 = BuildTable(SymbolFont::Kestro123);
    static const Table k90 = BuildTable(SymbolFont::Kestro_90);
    return font == SymbolFont::Kestro123 ? k123 : k90;
}

} // namespace

// Blanks around the name and its capitals do not matter: " KESTRO123 " is found. Any other name
// gives nullopt, which IsSymbolFontName reports as false.
std::optional<SymbolFont> SymbolFontByName(const QString& fontName)
{
    const QString n = fontName.trimmed();
    if (n.compare(QLatin1String("Kestro123"), Qt::CaseInsensitive) == 0)
        return SymbolFont::Kestro123;
    if (n.compare(QLatin1String("Kestro_90"), Qt::CaseInsensitive) == 0)
        return SymbolFont::Kestro_90;
    return std::nullopt;
}

bool IsSymbolFontName(const QString& fontName)
{
    return SymbolFontByName(fontName).has_value();
}

Glyph SymbolGlyph(SymbolFont font, int code)
{
    const Table& t = TableFor(font);
    auto it = t.find(code);
    if (it != t.end())
        return *it;
    // A code without a row stands for its own character in the letter face, so 65 gives "A".
    return {QString(QChar(code)), GlyphFace::Letters};
}

QList<int> SymbolCodes(SymbolFont font)
{
    QList<int> codes = TableFor(font).keys();
    // QHash keeps its keys in no particular order; sorting makes the result the same on each run.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Splits a string of codes into pieces that can each be drawn with one font. In Kestro123 the
// codes 192, 193, 224 give two runs: both signs together in Symbols, then the Sun in Symbols2. A
// run's text can be longer than its codes, since 237 becomes "AC", so positions in the two strings
// do not correspond.
QList<GlyphRun> SymbolRuns(SymbolFont font, const QString& codes)
{
    QList<GlyphRun> runs;
    for (QChar c : codes) {
        // The tables hold codes up to 250 only; a character above 255 is already Unicode and
        // passes through unchanged.
        const Glyph g = c.unicode() <= 255 ? SymbolGlyph(font, c.unicode()) : Glyph{QString(c), GlyphFace::Letters};
        if (!runs.isEmpty() && runs.last().face == g.face)
            runs.last().text += g.text;
        else
            runs.append({g.text, g.face});
    }
    return runs;
}

// The faces are lost here, so the text needs a font that covers all of them, such as the one from
// SymbolControlFont.
QString SymbolText(SymbolFont font, const QString& codes)
{
    QString out;
    for (const GlyphRun& r : SymbolRuns(font, codes))
        out += r.text;
    return out;
}

// The name serves both as the file to load and as the key under which RegisteredFontFamily finds
// the family, so both uses change together.
QString GlyphFaceFileName(GlyphFace face)
{
    switch (face) {
    case GlyphFace::Symbols: return QStringLiteral("kestro123.ttf");
    case GlyphFace::Symbols2: return QStringLiteral("kestro_90.ttf");
    case GlyphFace::Letters: break;
    }
    return QStringLiteral("kestro_letters.ttf");
}

QList<GlyphFace> AllGlyphFaces()
{
    // The order counts twice: ProgramFontFiles registers the files in it, and SymbolControlFont
    // lists the families in it.
    return {GlyphFace::Symbols, GlyphFace::Symbols2, GlyphFace::Letters};
}

QString GlyphFaceFamily(GlyphFace face)
{
    // The family read from the registered file goes first; the fixed names below apply only when
    // that file is not registered or gave no family.
    const QString registered = RegisteredFontFamily(GlyphFaceFileName(face));
    if (!registered.isEmpty())
        return registered;
    // The same files are installed system-wide by Debian's font packages.
    switch (face) {
    case GlyphFace::Symbols: return QStringLiteral("Noto Sans Symbols");
    case GlyphFace::Symbols2: return QStringLiteral("Noto Sans Symbols2");
    case GlyphFace::Letters: break;
    }
    return QStringLiteral("DejaVu Sans");
}

QFont GlyphFaceFont(GlyphFace face, double pointSize, bool bold, bool italic)
{
    QFont f(GlyphFaceFamily(face));
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// One font for text that mixes faces, where GlyphFaceFont serves a single run. Qt tries the
// families in turn for a character that the earlier ones lack.
QFont SymbolControlFont(double pointSize, bool bold)
{
    QFont f;
    QStringList families;
    for (GlyphFace face : AllGlyphFaces())
        families << GlyphFaceFamily(face);
    // In this order each mapped symbol is found in the face the map names.
    f.setFamilies(families);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace platform

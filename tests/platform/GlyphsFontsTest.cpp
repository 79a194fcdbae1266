/*
 * Checks that the symbol codes of two symbol fonts turn into text the program's own font files can
 * draw, and that font names are replaced and registered as expected. A code passes through
 * SymbolGlyph, which gives a text and a face; the face names a file, and that file's character map
 * is asked for each character. A table of known pairs then pins which symbol a code means, since
 * coverage alone would accept a wrong symbol the font happens to have. The font tests at the end
 * change which fonts are registered, so they remove them again.
 */
#include "common/TestSupport.h"
#include "platform/Fonts.h"
#include "platform/Glyphs.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Both ends are included: Range(192, 203) gives twelve codes. If from is above to, the list is
// empty.
QList<int> Range(int from, int to)
{
    QList<int> r;
    for (int c = from; c <= to; ++c)
        r << c;
    return r;
}

// Every character of every glyph must be in the very file its face names,
// by that file's own character map.
void ExpectCoveredByProgramFonts(SymbolFont font, const QList<int>& codes)
{
    // Loads the files directly, not by family name, so a fallback font of the system can't stand
    // in for a missing character.
    const QString folder = testing_support::ProgramDir();
    QHash<GlyphFace, QRawFont> raw;
    for (GlyphFace face : AllGlyphFaces()) {
        // The size, 20 pixels, has no bearing on which characters the file supports.
        raw.insert(face, QRawFont(folder + QLatin1Char('/') + GlyphFaceFileName(face), 20));
        // A file that doesn't load would report every character as missing; stopping here names
        // the real cause.
        ASSERT_TRUE(raw[face].isValid()) << GlyphFaceFileName(face).toStdString();
    }
    for (int code : codes) {
        const Glyph g = SymbolGlyph(font, code);
        // An empty text would run the loop below zero times and pass unnoticed.
        ASSERT_FALSE(g.text.isEmpty()) << code;
        // Goes by whole code points: a character above U+FFFF is two units in a QString, and
        // neither half is in a character map.
        for (uint ucs : g.text.toUcs4())
            EXPECT_TRUE(raw[g.face].supportsCharacter(ucs))
                << "code " << code << " U+" << std::hex << ucs << " not in " << GlyphFaceFileName(g.face).toStdString();
    }
}
} // namespace

TEST(Glyphs, Kestro123SymbolsAreInTheProgramFonts)
{
    QList<int> codes = Range(224, 239) + Range(192, 203) + Range(161, 176);
    codes << 178 << 156;
    codes += Range(32, 126);   // ASCII as itself ("B", digits, letters)
    ExpectCoveredByProgramFonts(SymbolFont::Kestro123, codes);
}

TEST(Glyphs, Kestro90SymbolsAreInTheProgramFonts)
{
    QList<int> codes = Range(224, 250) + Range(192, 203) + Range(48, 57);
    codes << 156;
    ExpectCoveredByProgramFonts(SymbolFont::Kestro_90, codes);
}

TEST(Glyphs, CodesMapToTheirSymbols)
{
    struct Case {
        SymbolFont font;
        int code;
        const char* text;   // UTF-8
    };
    // Points and entries count from 1 at code 224, so number n is code 223 + n: point 10 is 233,
    // entry 27 is 250. Aspect code n is 159 + n: 7 is 166. The same code can differ by font: 225
    // is Mercury in one, the Moon in the other.
    const Case cases[] = {
        {SymbolFont::Kestro123, 224, "\u2609"},  // Sun
        {SymbolFont::Kestro123, 225, "\u263F"},  // point 2 Mercury
        {SymbolFont::Kestro123, 233, "\u263D"},  // point 10 Moon
        {SymbolFont::Kestro123, 237, "AC"},
        {SymbolFont::Kestro123, 238, "MC"},
        {SymbolFont::Kestro123, 239, "\u26B7"},  // Chiron
        {SymbolFont::Kestro123, 192, "\u2648"},  // Aries
        {SymbolFont::Kestro123, 203, "\u2653"},  // Pisces
        {SymbolFont::Kestro123, 161, "\u260C"},  // code 2 conjunct
        {SymbolFont::Kestro123, 166, "\u2225"},  // code 7 parallel
        {SymbolFont::Kestro123, 176, "Sp"},      // code 17 septile
        {SymbolFont::Kestro123, 178, "\u22D5"},  // contra-parallel
        {SymbolFont::Kestro123, 156, "\u211E"},  // retrograde
        {SymbolFont::Kestro123, 'B', "B"},
        {SymbolFont::Kestro_90, 225, "\u263D"},  // entry 2 Moon
        {SymbolFont::Kestro_90, 226, "\u263F"},  // entry 3 Mercury
        {SymbolFont::Kestro_90, 239, "\u2BDB"},  // entry 16 Pholus
        {SymbolFont::Kestro_90, 244, "\u2BE0"},  // entry 21 Cupido
        {SymbolFont::Kestro_90, 250, "\u2BE6"},  // entry 27 Vulkanus
        {SymbolFont::Kestro_90, '7', "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolGlyph(c.font, c.code).text, QString::fromUtf8(c.text)) << c.code;
    // Names match in either case, and an ordinary text font gives no value.
    EXPECT_EQ(SymbolFontByName(QStringLiteral("KESTRO123")), SymbolFont::Kestro123);
    EXPECT_EQ(SymbolFontByName(QStringLiteral("kestro_90")), SymbolFont::Kestro_90);
    EXPECT_FALSE(SymbolFontByName(QStringLiteral("Courier New")).has_value());
    // Runs keep faces apart: digits, a sign glyph, digits.
    const auto runs = SymbolRuns(SymbolFont::Kestro123, QStringLiteral("05") + QChar(196) + QStringLiteral("07"));
    // Must stop on another count, as the lines below index into the runs. Code 196 is 192 + 4, the
    // fifth sign, U+2648 + 4 = U+264C.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[1].text, QString::fromUtf8("\u264C"));
    EXPECT_EQ(runs[0].face, GlyphFace::Letters);
}

TEST(Fonts, SubstitutionIgnoresCase)
{
    struct Case {
        const char* name;
        const char* family;
    };
    // The last pair is a name that is its own substitute: it must come back unchanged.
    const Case cases[] = {{"COURIER NEW", "Liberation Mono"}, {"Courier New", "Liberation Mono"},
                          {"ms sans serif", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
                          {"ARIAL", "Liberation Sans"},        {"DejaVu Serif", "DejaVu Serif"}};
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteFontFamily(QString::fromLatin1(c.name)), QString::fromLatin1(c.family)) << c.name;
    // The substitute really is a fixed-pitch font installed here.
    EXPECT_TRUE(QFontDatabase::isFixedPitch(SubstituteFontFamily(QStringLiteral("COURIER NEW"))));
}

TEST(Fonts, RegistersAndRemovesTheProgramFolderFiles)
{
    testing_support::TempProgramFolder folder;
    EXPECT_EQ(RegisterProgramFonts(folder.path()), 3);
    // The lookup is by file name in either case, and gives the family stored in the font, which
    // differs from the file's name.
    EXPECT_EQ(RegisteredFontFamily(QStringLiteral("KESTRO123.TTF")), "Noto Sans Symbols");
    EXPECT_EQ(RegisteredFontFamily(QStringLiteral("kestro_90.ttf")), "Noto Sans Symbols2");
    EXPECT_EQ(GlyphFaceFamily(GlyphFace::Letters), "DejaVu Sans");
    RemoveProgramFonts();
    // After removal the lookup gives an empty name, not the old family.
    EXPECT_TRUE(RegisteredFontFamily(QStringLiteral("kestro123.ttf")).isEmpty());
    // A folder without the files registers nothing and does not fail.
    testing_support::TempProgramFolder empty(false);
    EXPECT_EQ(RegisterProgramFonts(empty.path()), 0);
    RemoveProgramFonts();
}

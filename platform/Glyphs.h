#pragma once
// The symbol fonts Kestro123 and Kestro_90 are character codes 0 to 255;
// this map turns each code into what is really drawn: a Unicode
// astrological symbol, or a short letter form where Unicode has none, and
// the font file (face) of the program folder that holds it. ASCII maps to
// itself. Whatever draws or measures symbol text goes through here, so
// widths are measured on what is drawn.
#include <QFont>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

enum class SymbolFont { Kestro123, Kestro_90 };

// The font files the symbols come from (all in the program folder).
enum class GlyphFace {
    Symbols,    // kestro123.ttf: Noto Sans Symbols
    Symbols2,   // kestro_90.ttf: Noto Sans Symbols 2
    Letters,    // kestro_letters.ttf: DejaVu Sans (letters, digits, a few signs)
};

struct Glyph {
    QString text;        // one symbol, or a short letter form
    GlyphFace face = GlyphFace::Letters;
};

// "Kestro123" or "Kestro_90", matched without regard to case.
std::optional<SymbolFont> SymbolFontByName(const QString& fontName);
bool IsSymbolFontName(const QString& fontName);

// The glyph of a code. Codes without a symbol stand for themselves.
Glyph SymbolGlyph(SymbolFont font, int code);
// The codes that carry a symbol in the font (points, signs, aspects, the
// retrograde mark; for Kestro_90 the dial entries).
QList<int> SymbolCodes(SymbolFont font);

// One run of symbol text drawn from one face.
struct GlyphRun {
    QString text;
    GlyphFace face = GlyphFace::Letters;
};
// Symbol text (characters 0 to 255 carry codes; others stand for
// themselves) split into runs of one face each.
QList<GlyphRun> SymbolRuns(SymbolFont font, const QString& codes);
// The Unicode text of symbol codes, for controls that show symbols in a
// font made by SymbolControlFont.
QString SymbolText(SymbolFont font, const QString& codes);

// The file name of a face in the program folder.
QString GlyphFaceFileName(GlyphFace face);
// The family name to draw a face with (the registered file's family).
QString GlyphFaceFamily(GlyphFace face);
QList<GlyphFace> AllGlyphFaces();
// A font for a face at a size in points.
QFont GlyphFaceFont(GlyphFace face, double pointSize, bool bold = false, bool italic = false);
// A font for controls showing SymbolText: every face, in order.
QFont SymbolControlFont(double pointSize, bool bold = false);

} // namespace platform

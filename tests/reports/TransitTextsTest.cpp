// The shipped transit paragraph files: every key the listing can form finds
// its own paragraph, before any run of 10 empty lines, naming both points
// and the aspect; the layout of the paragraphs; the MC keys' trailing blank;
// no sentence written for one key stands under another.
#include "reports/ReportsTestSupport.h"

#include "core/CoreState.h"
#include "core/NameTables.h"
#include "reports/TextReaders.h"
#include "reports/TransitReport.h"

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <vector>

using namespace reports;
using reports_test::ReportsTest;

namespace {

// How the paragraphs name the points and the aspects.
const char* const kProse[17] = {"",           "Sun",        "Mercury", "Venus",      "Mars",   "Jupiter",
                                "Saturn",     "Uranus",     "Neptune", "Pluto",      "Moon",   "North Node",
                                "South Node", "",           "Ascendant", "Midheaven", "Chiron"};
// Point 13 is answered before the table is read because its slot there is empty: the caller would
// then look for just "natal ", which a paragraph on another point could also satisfy. Other points
// index the table unchecked, so they must lie in 0 to 16.
QString Prose(int point, float option15)
{
    if (point == 13)
        return option15 == 0 ? QStringLiteral("Part of Fortune") : QStringLiteral("lunar apogee");
    return QLatin1String(kProse[point]);
}
// Codes 0, 1 and 7 have no word, so the loops below leave them out. With an empty word the caller
// would search for two blanks in a row instead of an aspect.
QString AspectProse(int code)
{
    static const char* const words[12] = {"", "", "conjunct", "sextile", "square", "trine", "opposite", "",
                                          "semi-sextile", "semi-square", "sesquiquadrate", "quincunx"};
    return QLatin1String(words[code]);
}

class TransitTextsTest : public ReportsTest {};

} // namespace

// Builds each key from the same name tables and key functions as the report code, looks it up in
// the shipped file, then checks that the text found speaks of that very pair and aspect, so a
// paragraph filed under the wrong key fails too.
TEST_F(TransitTextsTest, EveryTransitAndRetrogradeKeyFindsItsParagraph)
{
    int keys = 0;
    for (float option15 : {0.0f, 1.0f}) {
        // The name tables are shared state and must be refilled before any key of the round is
        // formed, since point 13 goes by another name when option 15 is on.
        core::FillNameTables(core::State(), option15);
        const core::CoreState& s = core::State();
        for (int i = 1; i <= 12; ++i) {
            const QString file = TransitParagraphFileName(i);
            const std::optional<QStringList> lines = ReadProgramParagraphFile(file);
            ASSERT_TRUE(lines) << file.toStdString();
            for (int code : {2, 3, 4, 5, 6, 8, 9, 10, 11}) {
                for (int j = 1; j <= 15; ++j) {
                    const QString key = TransitAspectKey(s.PointName[i], AspectNameOfCode(s.AspectNamesText, code),
                                                         s.PointName[j]);
                    SCOPED_TRACE((file + QStringLiteral(": ") + key).toStdString());
                    const std::optional<QStringList> paragraph = ScanParagraph(*lines, key, true);
                    ASSERT_TRUE(paragraph);
                    ASSERT_GE(paragraph->size(), 3);
                    ASSERT_LE(paragraph->size(), 6);
                    // Joined with blanks so that a phrase such as "natal North Node" is still
                    // found when it wraps from one line to the next.
                    const QString text = paragraph->join(QLatin1Char(' '));
                    EXPECT_TRUE(text.contains(QStringLiteral("transiting ") + Prose(i, option15)));
                    EXPECT_TRUE(text.contains(QStringLiteral("natal ") + Prose(j, option15)));
                    // The blanks on both sides keep "square" from being satisfied by
                    // "semi-square", and "sextile" by "semi-sextile".
                    EXPECT_TRUE(text.contains(QLatin1Char(' ') + AspectProse(code) + QLatin1Char(' ')));
                    for (const QString& line : *paragraph)
                        EXPECT_LE(line.size(), 72);
                    ++keys;
                }
            }
        }
        const std::optional<QStringList> retro = ReadProgramParagraphFile(QStringLiteral("RETRO.TXT"));
        ASSERT_TRUE(retro);
        for (int p : {2, 3, 4, 5, 6, 7, 8, 9, 13}) {
            const QString key = RetrogradeKey(s.PointName[p]);
            SCOPED_TRACE(key.toStdString());
            const std::optional<QStringList> paragraph = ScanParagraph(*retro, key, false);
            ASSERT_TRUE(paragraph);
            EXPECT_TRUE(paragraph->join(QLatin1Char(' ')).contains(Prose(p, option15)));
            EXPECT_GE(paragraph->size(), 2);
            ++keys;
        }
    }
    // Two rounds of 12 transiting points, 9 aspects and 15 natal points, plus 9 retrograde keys: 2
    // * (1620 + 9) = 3258.
    EXPECT_EQ(keys, 2 * (12 * 9 * 15 + 9));
}

TEST_F(TransitTextsTest, FilesHoldTheirKeysInCrLfLinesWithTheMcBlank)
{
    core::FillNameTables(core::State(), 0);
    for (int i = 1; i <= 12; ++i) {
        const QString file = TransitParagraphFileName(i);
        SCOPED_TRACE(file.toStdString());
        // Read as raw bytes because the checks below concern the line endings themselves and the
        // blank before them.
        QFile f(ProgramTextFile(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QByteArray name = core::State().PointName[i].toLatin1();
        // The line break in front ties the match to a whole line, so a key on the very first line
        // of the file would not be found.
        EXPECT_TRUE(bytes.contains("\r\n" + name + " square MC \r\n"));
        EXPECT_FALSE(bytes.contains("\r\n" + name + " square MC\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        const std::optional<QStringList> lines = ReadProgramParagraphFile(file);
        // 9 aspects times 16 natal names, point 13 counting twice for its two names, make 144.
        ASSERT_TRUE(lines);
        // 144 paragraphs: key line, body, one empty line.
        EXPECT_EQ(lines->count(QString()), 144);
        // The longest run of empty lines; at 1 it stays far below the ten that would end a key
        // search early.
        int run = 0, longest = 0;
        for (const QString& line : *lines) {
            run = line.isEmpty() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_EQ(longest, 1);
    }
}

TEST_F(TransitTextsTest, NoSentenceStandsUnderTwoKeys)
{
    // Sentences end at ".", "!" or "?" followed by a blank or a line end.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    // Kept across all files and both rounds, so a sentence shared by two files is caught as well
    // as one shared within a file.
    std::map<QString, QString> keyOfSentence;
    int sentences = 0;
    // A failed ASSERT in here leaves only the lambda, so a missing key is reported and the
    // remaining keys are still read.
    auto take = [&](const QString& file, const QStringList& lines, const QString& key, bool tenEmptyLinesEnd) {
        const std::optional<QStringList> paragraph = ScanParagraph(lines, key, tenEmptyLinesEnd);
        ASSERT_TRUE(paragraph) << key.toStdString();
        const QString where = file + QStringLiteral(": ") + key;
        for (const QString& sentence : paragraph->join(QLatin1Char(' ')).simplified().split(end, Qt::SkipEmptyParts)) {
            // The first place to use a sentence stays its owner. Any second use fails, even one
            // within the same paragraph, so no key may be taken twice.
            const auto [owner, fresh] = keyOfSentence.emplace(sentence, where);
            EXPECT_TRUE(fresh) << '"' << sentence.toStdString() << "\" under " << owner->second.toStdString() << " and "
                               << where.toStdString();
            ++sentences;
        }
    };
    // The second round takes point 13 alone: the other keys were read in the first, and reading
    // them again would clash with their own sentences.
    for (float option15 : {0.0f, 1.0f}) {
        core::FillNameTables(core::State(), option15);
        const core::CoreState& s = core::State();
        for (int i = 1; i <= 12; ++i) {
            const QString file = TransitParagraphFileName(i);
            const std::optional<QStringList> lines = ReadProgramParagraphFile(file);
            ASSERT_TRUE(lines) << file.toStdString();
            for (int code : {2, 3, 4, 5, 6, 8, 9, 10, 11}) {
                // Point 13 is read under its other name in the second round.
                for (int j = option15 == 0 ? 1 : 13; j <= (option15 == 0 ? 15 : 13); ++j)
                    take(file, *lines,
                         TransitAspectKey(s.PointName[i], AspectNameOfCode(s.AspectNamesText, code), s.PointName[j]),
                         true);
            }
        }
        const std::optional<QStringList> retro = ReadProgramParagraphFile(QStringLiteral("RETRO.TXT"));
        ASSERT_TRUE(retro);
        for (int p : option15 == 0 ? std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 13} : std::vector<int>{13})
            take(QStringLiteral("RETRO.TXT"), *retro, RetrogradeKey(s.PointName[p]), false);
    }
    // At least three sentences on average for each of the 12 * 144 = 1728 transit paragraphs, 5184
    // in all, so the test cannot pass on nearly empty texts.
    EXPECT_GE(sentences, 3 * 12 * 144);
}

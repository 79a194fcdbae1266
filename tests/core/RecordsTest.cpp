/*
 * Tests the reader that cuts comma-separated text into records of a given number of fields, the
 * writer of one such line, and the store that shares repeated field texts. A record ends by its
 * count of fields, not by its line, and the reader reports a last record that breaks off and data
 * left after an empty line. What the writer makes is read back to check that the two agree.
 */
#include "core/Records.h"

#include <gtest/gtest.h>
#include <vector>

using core::ReadRecords;

TEST(Records, ReadsFieldsAcrossCommasLineEndsQuotesAndBlanks)
{
    struct Case {
        const char* name;
        const char* text;
        int fields;
        std::vector<QStringList> expected;
        bool shortRecord;
        bool dataAfterEnd;
    };
    // A short last record is dropped and flagged: "d,e" lacks its third field, so just a, b, c
    // remains. An empty line stops the reading, and dataAfterEnd is set if something other than
    // blank lines follows it.
    const Case cases[] = {
        {"CR LF lines", "a,b,c\r\nd,e,f\r\n", 3, {{"a", "b", "c"}, {"d", "e", "f"}}, false, false},
        {"LF lines, no last line end", "a,b,c\nd,e,f", 3, {{"a", "b", "c"}, {"d", "e", "f"}}, false, false},
        {"leading blanks skipped, trailing kept", "  a,  b ,c\r\n", 3, {{"a", "b ", "c"}}, false, false},
        {"a quoted field holds commas", "\"Smith, John\",b,c\r\n", 3, {{"Smith, John", "b", "c"}}, false, false},
        {"a record need not be one line", "a,b\r\nc\r\nd,e,f\r\n", 3, {{"a", "b", "c"}, {"d", "e", "f"}}, false,
         false},
        {"an empty line ends the list", "a,b,c\r\n\r\nd,e,f\r\n", 3, {{"a", "b", "c"}}, false, true},
        {"blank lines at the very end are no data", "a,b,c\r\n\r\n  \r\n", 3, {{"a", "b", "c"}}, false, false},
        {"a short last record", "a,b,c\r\nd,e\r\n", 3, {{"a", "b", "c"}}, true, false},
        {"empty fields count", "a,,\r\n", 3, {{"a", "", ""}}, false, false},
        {"empty text", "", 3, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ReadRecords(QString::fromUtf8(c.text), c.fields);
        EXPECT_EQ(r.records, c.expected);
        EXPECT_EQ(r.shortRecord, c.shortRecord);
        EXPECT_EQ(r.dataAfterEnd, c.dataAfterEnd);
    }
}

TEST(Records, WritesFieldsJoinedByCommasWithCrLf)
{
    EXPECT_EQ(core::RecordLine({"a", "12 May 1959", ""}), QStringLiteral("a,12 May 1959,\r\n"));
    const QString line = core::RecordLine({"x", "y z", "1.5"});
    const auto back = ReadRecords(line, 3);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0], (QStringList{"x", "y z", "1.5"}));
}

// A text that repeats is handed out as the one copy made when it first
// came, however many different texts came between (the store grows with
// them); every text, shared or not, is handed out as it came.
TEST(Records, RepeatingFieldTextsShareOneCopy)
{
    core::SharedFieldTexts shared;
    constexpr int kShared = 30000;      // different texts, all kept
    constexpr int kDifferent = 50000;   // more than the store keeps
    std::vector<QString> first;
    // The largest product, 49999 * 7919 = 395942081, still fits an int, and each i gives a text of
    // its own. Text 0 comes again after 49999 others.
    for (int i = 0; i < kDifferent; ++i)
        first.push_back(shared.Take(QString::number(i * 7919)));
    for (int i = 0; i < kDifferent; ++i) {
        const QString text = QString::number(i * 7919);
        const QString again = shared.Take(text);
        ASSERT_EQ(first[size_t(i)], text);
        ASSERT_EQ(again, text);
        // Equal data pointers show one shared buffer, which equal texts alone would not. Past
        // kShared the store may hand out a fresh copy, so just the text counts.
        if (i < kShared)
            ASSERT_EQ(again.constData(), first[size_t(i)].constData()) << i;
    }
    EXPECT_TRUE(shared.Take(QStringView()).isEmpty());
    const QString longText(40, QLatin1Char('x'));
    EXPECT_EQ(shared.Take(longText), longText);
}

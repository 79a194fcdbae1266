// Names and city files kept as their text with the place of each record:
// the records found again there are those the field reader reads, whatever
// the line ends, quotes, blanks and letters; and the sorted rows answer a
// typed start with the rows that begin with it.
#include "common/TestSupport.h"
#include "core/CityFile.h"
#include "core/ListRows.h"
#include "core/NamesFile.h"
#include "core/Records.h"

#include <gtest/gtest.h>

namespace {

QStringList NamesOf(const core::NamesFileContent& c)
{
    QStringList out;
    for (const core::BirthRecord& r : c.records)
        out << r.name;
    return out;
}

} // namespace

TEST(RecordsInPlace, NamesFilesGiveTheRecordsAsWrittenWhateverTheLineEnds)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList names;
        QStringList last;   // the fields of the last record
    };
    // Records have eight fields. The second record is the same in the first five cases, so one
    // expectation serves them, however the record before it is laid out.
    const QStringList lastB = {"B", "12 May 1959", "2.00", "P", "0", "1.00", "1.00", "b@x"};
    // A line end separates fields just as a comma does, so the record over two lines still has its
    // eight fields. Blanks before a field and around the quotes are dropped, while the comma
    // inside the quotes stays in the name. The byte-order mark is not part of the first name. In
    // the last row the byte FC followed by "r" cannot be UTF-8, so it is read as Latin-1 and gives
    // the same ü as the two UTF-8 bytes.
    const Case cases[] = {
        {"CR LF", "A,12 May 1959,1.00,A,0,1.00,1.00,a@x\r\nB,12 May 1959,2.00,P,0,1.00,1.00,b@x\r\n", {"A", "B"}, lastB},
        {"LF", "A,12 May 1959,1.00,A,0,1.00,1.00,a@x\nB,12 May 1959,2.00,P,0,1.00,1.00,b@x\n", {"A", "B"}, lastB},
        {"CR", "A,12 May 1959,1.00,A,0,1.00,1.00,a@x\rB,12 May 1959,2.00,P,0,1.00,1.00,b@x\r", {"A", "B"}, lastB},
        {"the last record without a line end",
         "A,12 May 1959,1.00,A,0,1.00,1.00,a@x\r\nB,12 May 1959,2.00,P,0,1.00,1.00,b@x", {"A", "B"}, lastB},
        {"a record over two lines", "A,12 May 1959,1.00,A,0\r\n1.00,1.00,a@x\r\nB,12 May 1959,2.00,P,0,1.00,1.00,b@x\r\n",
         {"A", "B"}, lastB},
        {"a quoted name with a comma, blanks before the fields",
         "A,12 May 1959,1.00,A,0,1.00,1.00,a@x\r\n  \"Smith, John\" ,  12 May 1959, 1.00,\"A\",0,1.00,1.00,\r\n",
         {"A", "Smith, John"}, {"Smith, John", "12 May 1959", "1.00", "A", "0", "1.00", "1.00", ""}},
        {"letters beyond ASCII in UTF-8 with a mark",
         "\xEF\xBB\xBFJ\xC3\xBCrgen L\xC3\xB8vland,12 May 1959,1.00,A,0,1.00,1.00,\r\n\xE6\x9D\xB1,1 Jan 2000,1.00,A,0,1.00,1.00,\r\n",
         {QString::fromUtf8("J\xC3\xBCrgen L\xC3\xB8vland"), QString::fromUtf8("\xE6\x9D\xB1")},
         {QString::fromUtf8("\xE6\x9D\xB1"), "1 Jan 2000", "1.00", "A", "0", "1.00", "1.00", ""}},
        {"Latin-1", "J\xFCrgen,12 May 1959,1.00,A,0,1.00,1.00,\r\n", {QString::fromUtf8("J\xC3\xBCrgen")},
         {QString::fromUtf8("J\xC3\xBCrgen"), "12 May 1959", "1.00", "A", "0", "1.00", "1.00", ""}},
    };
    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::NamesFileContent read = core::ReadNamesFile(folder.write(QStringLiteral("IN.FIL"), c.bytes));
        ASSERT_TRUE(read.opened);
        EXPECT_FALSE(read.shortRecord);
        EXPECT_EQ(NamesOf(read), c.names);
        ASSERT_FALSE(read.records.empty());
        EXPECT_EQ(read.records.back().Fields(), c.last);
        // Record by record what the field reader reads from the same text.
        const core::RecordReadResult reference = core::ReadRecords(read.records.Text(), core::kNameRecordFields);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(reference.records.size(), read.records.size());
        for (size_t i = 0; i < reference.records.size(); ++i)
            EXPECT_EQ(read.records[i].Fields(), reference.records[i]) << i;
    }
}

TEST(RecordsInPlace, CityKeysAreTheCityAndRegionAsTheListShowsThem)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList keys;
        QString lastZone;
    };
    // The key joins city and region with a comma and without the quotes: the blank before USA
    // goes, those inside the quotes stay. The three texts end in nothing, LF and CR, none of which
    // may get into the last zone.
    const Case cases[] = {
        {"side by side", "Paris,France,002E20,48N52,-1\r\nLyon,France,004E50,45N45,-1", {"Paris,France", "Lyon,France"},
         "-1"},
        {"quoted and blank before the region", "\"Washington, D.C.\", USA,077W02,38N54,5\n", {"Washington, D.C.,USA"}, "5"},
        {"a quoted region", "Perth,\"WA, Australia\",115E51,31S57,-8\r", {"Perth,WA, Australia"}, "-8"},
    };
    testing_support::TempProgramFolder folder(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::CityFileContent read = core::ReadCityFile(folder.write(QStringLiteral("IN.LL"), c.bytes));
        ASSERT_TRUE(read.opened);
        QStringList keys, listed;
        for (const core::CityRecord& r : read.records)
            keys << r.Key();
        EXPECT_EQ(keys, c.keys);
        const core::CityKeyRows rows(read);
        QString scratch;
        // The list rows must show the same keys as the records; each text is copied before scratch
        // goes into the next call.
        for (qsizetype i = 0; i < rows.Count(); ++i)
            listed << rows.Text(i, &scratch).toString();
        EXPECT_EQ(listed, c.keys);
        ASSERT_FALSE(read.records.empty());
        EXPECT_EQ(read.records.back().zone, c.lastZone);
    }
}

// A typed start finds the rows that begin with it, capitals ignored, in
// the sorted rows: ann, Anna, Bob, bobby, Böb, Carl.
TEST(RecordsInPlace, ATypedStartFindsTheRowsBeginningWithIt)
{
    // The rows come unsorted, so sorting has something to move. The name with ö is split into two
    // literals because a "b" straight after \xB6 would be read as one more hex digit.
    const core::StringListRows rows(
        {QStringLiteral("Carl"), QString::fromUtf8("B\xC3\xB6" "b"), QStringLiteral("bobby"), QStringLiteral("Anna"),
         QStringLiteral("Bob"), QStringLiteral("ann")});
    const std::vector<quint32> order = core::SortedRows(rows);
    // The order holds row numbers, not texts: 5 is ann, 3 Anna, 4 Bob, 2 bobby, 1 Böb, 0 Carl. The
    // ranges below count places in this order.
    ASSERT_EQ(order, (std::vector<quint32>{5, 3, 4, 2, 1, 0}));
    struct Case {
        QString typed;
        qsizetype from, to;
    };
    // The range starts at the first match and ends one past the last: "bo" takes places 2 and 3,
    // Bob and bobby, but not Böb, which sorts after them. Without a match the range is empty and
    // stands where the text would be sorted in: "bobbyx" gives 4, 4, between bobby and Böb, and
    // "d" gives 6, 6, past the end. An empty text matches all six rows.
    const Case cases[] = {
        {"a", 0, 2},       {"AN", 0, 2},       {"anna", 1, 2},  {"bo", 2, 4},   {QString::fromUtf8("b\xC3\x96"), 4, 5},
        {"c", 5, 6},       {"carlos", 6, 6},   {"d", 6, 6},     {"0", 0, 0},    {"bobbyx", 4, 4},
        {"", 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const core::RowRange r = core::RowsStartingWith(rows, order, c.typed);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
    }
}

/*
 * Follows birth records from typed input to the names file and back. Input becomes a BirthRecord;
 * a save reads the old file, asks about records with the same name, writes the file anew and keeps
 * the old one as a backup; reading must then return the same records. The last tests cover
 * KeptNamesFile, which hands out an earlier read while the file is unchanged. Files live in
 * temporary folders, but the default locale, the configured names file and the program's clock are
 * shared by the whole process, so tests that change the locale or the clock put it back.
 */
#include "core/NamesFile.h"
#include "core/Config.h"

#include "common/TestSupport.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <functional>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include "platform/Clock.h"
#include "core/KeptFile.h"

using core::BirthRecord;

namespace {

// A complete, valid input, so that a test can change one thing and know the outcome comes from it.
// The paired options such as East and West stay at their defaults, so a test that wants East sets
// one and clears the other.
core::NatalInputSnapshot Typed()
{
    core::NatalInputSnapshot s;
    s.txtName = QStringLiteral("Grace Whitfield");
    s.txtMonth = QStringLiteral("3");
    s.txtDay = QStringLiteral("14");
    s.txtYear = QStringLiteral("1951");
    s.txtBirthHour = QStringLiteral("10");
    s.txtBirthMinute = QStringLiteral("43");
    s.txtTZ = QStringLiteral("5");
    s.txtLongDeg = QStringLiteral("74");
    s.txtLongMin = QStringLiteral("5");
    s.txtLatDeg = QStringLiteral("40");
    s.txtLatMin = QStringLiteral("43");
    s.txtEmail = QStringLiteral("grace@example.com");
    return s;
}

// The fields stand in file order: name, date, time, A or P, zone, longitude, latitude, e-mail.
// Time and coordinates carry minutes after the point, so 10.43 is 10 hours 43 minutes.
BirthRecord Record(const QString& name, const QString& zone = QStringLiteral("5"))
{
    return BirthRecord::FromFields(
        {name, "14 Mar 1951", "10.43", "A", zone, "74.05", "40.43", "grace@example.com"});
}

// Sets the default locale for one scope. The destructor puts the old one back even when an ASSERT
// leaves the test early, so later tests do not run in German.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& l) : saved_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

} // namespace

// Order 0 is month first, 1 day first and 2 year first: 5/12/1959 under 0 and 12/5/1959 under 1
// are both 12 May. With a month name, 0 and 1 read the day first, and 2 takes the year at either
// end. A text that is no real date, such as 31 Feb, gives a null QDate, not a nearby day.
TEST(NamesFile, ParsesDatesInEveryOrderAndCase)
{
    struct Case { const char* text; int order; QDate expected; };
    const Case cases[] = {
        {"12 May 1959", 0, QDate(1959, 5, 12)},
        {"12 May 1959", 1, QDate(1959, 5, 12)},
        {"12 May 1959", 2, QDate(1959, 5, 12)},
        {"1959 May 12", 2, QDate(1959, 5, 12)},
        {"12 MAY 1959", 0, QDate(1959, 5, 12)},
        {"03 sep. 2001", 0, QDate(2001, 9, 3)},
        {"3 September 2001", 1, QDate(2001, 9, 3)},
        {"5/12/1959", 0, QDate(1959, 5, 12)},
        {"12/5/1959", 1, QDate(1959, 5, 12)},
        {"1959/5/12", 2, QDate(1959, 5, 12)},
        {"31 Feb 1959", 0, QDate()},
        {"12 Foo 1959", 0, QDate()},
        {"12 May", 0, QDate()},
        {"", 0, QDate()},
        // A year before the era is refused, never read without its sign;
        // a dash between the fields is no sign.
        {"12 May -1000", 0, QDate()},
        {"12 May -1000", 2, QDate()},
        {"5/12/-1000", 0, QDate()},
        {"-1000/5/12", 2, QDate()},
        {"12 May - 1000", 1, QDate()},
        {"12-May-1959", 0, QDate(1959, 5, 12)},
        {"5-12-1959", 0, QDate(1959, 5, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::ParseRecordDate(QString::fromLatin1(c.text), c.order), c.expected);
    }
}

// A text with the year already first comes back unchanged, and the day is filled to two digits. If
// the minus of -1000 were lost in the rewrite, the last check would see a valid date in the year
// 1000.
TEST(NamesFile, YearFirstRewriteKeepsTheDateReadable)
{
    EXPECT_EQ(core::YearFirstDateText("12 May 1959"), QStringLiteral("1959 May 12"));
    EXPECT_EQ(core::YearFirstDateText("1959 May 12"), QStringLiteral("1959 May 12"));
    EXPECT_EQ(core::YearFirstDateText("5 May 1959"), QStringLiteral("1959 May 05"));
    EXPECT_EQ(core::ParseRecordDate(core::YearFirstDateText("12 May 1959"), 2), QDate(1959, 5, 12));
    // The sign of a year is not cut off by the rewrite.
    EXPECT_FALSE(core::ParseRecordDate(core::YearFirstDateText("12 May -1000"), 2).isValid());
}

// Degrees come back without a sign, so the direction travels in positive: for -0.30 the degrees
// are 0, and only that flag tells it from 0.30.
TEST(NamesFile, DecodesTimeAndCoordinateFields)
{
    const auto t = core::DecodeRecordTime("10.43");
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.minute, 43);
    struct Case { const char* text; int degrees; int minutes; bool positive; };
    const Case cases[] = {
        {"-74.05", 74, 5, false}, {"75.23", 75, 23, true}, {"  39.45", 39, 45, true},
        {"-0.30", 0, 30, false},  {"0", 0, 0, true},        {"-139.46", 139, 46, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = core::DecodeRecordCoordinate(QString::fromLatin1(c.text));
        EXPECT_EQ(d.degrees, c.degrees);
        EXPECT_EQ(d.minutes, c.minutes);
        EXPECT_EQ(d.positive, c.positive);
    }
}

// A German default locale would write a decimal comma, which splits a field in this
// comma-separated file, and month names that are not English. East and South give the minus: 74
// degrees 5 minutes East becomes -074.05, its minutes filled to two digits so that they do not
// read back as 50.
TEST(NamesFile, BuildsTheNewRecordWithPointsAndEnglishMonthsInAnyLocale)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    auto in = Typed();
    in.optEast = true;
    in.optWest = false;
    in.optNorth = false;
    in.optSouth = true;
    in.optAM = false;
    in.optPM = true;
    in.txtTZ = QStringLiteral("5,5");   // a decimal comma from elsewhere
    QString message;
    const auto r = core::BuildRecordFromInput(in, 1, &message);
    ASSERT_TRUE(r.has_value()) << message.toStdString();
    EXPECT_EQ(r->Fields(), (QStringList{"Grace Whitfield", "14 Mar 1951", "10.43", "P", "5.5", "-074.05", "-40.43",
                                        "grace@example.com"}));

    in = Typed();
    // Zero degrees East must not turn into a negative zero with a minus in the record.
    in.txtLongDeg = QStringLiteral("0");
    in.txtLongMin = QStringLiteral("0");
    in.optEast = true;
    in.optWest = false;
    EXPECT_EQ(core::BuildRecordFromInput(in, 0, &message)->longitude, QStringLiteral("000.00"));
    // Written in English, read back whatever the locale.
    EXPECT_EQ(core::ParseRecordDate(r->date, 1), QDate(1951, 3, 14));
    in = Typed();
    // The time gets no digit for hour 0, giving .05, while the latitude always gets two digits of
    // degrees, giving 05.03.
    in.txtBirthHour = QStringLiteral("0");
    in.txtBirthMinute = QStringLiteral("5");
    in.txtLatDeg = QStringLiteral("5");
    in.txtLatMin = QStringLiteral("3");
    const auto small = core::BuildRecordFromInput(in, 0, &message);
    EXPECT_EQ(small->time, QStringLiteral(".05"));
    EXPECT_EQ(small->latitude, QStringLiteral("05.03"));
    // Whatever the padding, the values read back as typed.
    EXPECT_EQ(core::DecodeRecordTime(small->time).minute, 5);
    EXPECT_EQ(core::DecodeRecordCoordinate(small->latitude).degrees, 5);
    EXPECT_EQ(core::DecodeRecordCoordinate(small->latitude).minutes, 3);
}

// Each case spoils one field of a valid input, so the message can only come from that field.
// Commas and double quotes are the file's separator and quoting sign. One comma in the zone passes
// as a decimal comma, so it takes a second one to make the number malformed.
TEST(NamesFile, RefusesWhatTheFileCannotHold)
{
    struct Case { const char* what; std::function<void(core::NatalInputSnapshot&)> change; const char* text; };
    const Case cases[] = {
        {"comma in the name", [](auto& s) { s.txtName = "Smith, John"; },
         "You cannot have a comma in the name. Please remove the comma and try again."},
        {"quote in the name", [](auto& s) { s.txtName = "\"Jack"; }, "double quote in the name"},
        {"comma in the e-mail", [](auto& s) { s.txtEmail = "a@b.com,c@d.com"; }, "e-mail address"},
        {"quote in the e-mail", [](auto& s) { s.txtEmail = "\"a\"@b.com"; }, "e-mail address"},
        {"empty name", [](auto& s) { s.txtName = "  "; }, "Please fill in a name"},
        {"invalid date", [](auto& s) { s.txtDay = "31"; s.txtMonth = "2"; }, "not a valid date"},
        {"no hour", [](auto& s) { s.txtBirthHour = ""; }, "must be numbers"},
        {"letters in the zone", [](auto& s) { s.txtTZ = "EST"; }, "must be numbers"},
        {"two commas in the zone", [](auto& s) { s.txtTZ = "5,5,5"; }, "must be numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = Typed();
        c.change(in);
        QString message;
        EXPECT_FALSE(core::BuildRecordFromInput(in, 0, &message).has_value());
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.text))) << message.toStdString();
    }
}

// A dot in the folder name does not count as an extension, and a four-letter extension is kept
// with .OLD added. A file already named .OLD gets a second one, or the backup would have the name
// of the file itself.
TEST(NamesFile, BackupNameReplacesAThreeLetterExtension)
{
    EXPECT_EQ(core::NamesBackupPath("/d/NAMES.FIL"), QStringLiteral("/d/NAMES.OLD"));
    EXPECT_EQ(core::NamesBackupPath("/d/mine.fil"), QStringLiteral("/d/mine.OLD"));
    EXPECT_EQ(core::NamesBackupPath("/d.x/NAMES"), QStringLiteral("/d.x/NAMES.OLD"));
    EXPECT_EQ(core::NamesBackupPath("/d/A.FILE"), QStringLiteral("/d/A.FILE.OLD"));
    EXPECT_EQ(core::NamesBackupPath("/d/A.OLD"), QStringLiteral("/d/A.OLD.OLD"));
}

// The whole text is compared, so the CR LF line ends and the two blanks after each = are part of
// what must stay.
TEST(NamesFile, ReplaceQuestionShowsTheStoredRecord)
{
    const auto r = Record("Smith");
    EXPECT_EQ(core::ReplaceQuestionTitle(r), QStringLiteral("Smith already exists"));
    EXPECT_EQ(core::ReplaceQuestionText(r),
              QStringLiteral("There is already a name on file matching your current name with the following "
                             "associated data: \r\n\r\nDate =  14 Mar 1951\r\nTime =  10.43 A\r\nTime zone =  5\r\n"
                             "Longitude =  74.05\r\nLatitude =  40.43\r\nE-mail address =  grace@example.com\r\n\r\n"
                             "Do you want to replace it?\r\n\r\nAnswering 'NO' will append the current name and "
                             "data to file, not replace the existing entry."));
}

// Each test gets its own folder, holding only the files it writes. In kOld, Smith and SMITH differ
// only in case, Doe, Jane has a comma and needs its quotes, and records with an empty e-mail end
// in a comma.
class NamesSave : public ::testing::Test {
protected:
    const QByteArray kOld = "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n"
                            "Smith,02 Feb 1961,2.00,P,5,74.00,40.43,s@example.com\r\n"
                            "\"Doe, Jane\",03 Mar 1962,3.00,A,-1,-13.24,52.31,\r\n"
                            "SMITH,04 Apr 1963,4.00,A,6,87.39,41.51,\r\n"
                            "Zed,05 May 1964,5.00,P,8,118.15,34.03,\r\n";
    testing_support::TempProgramFolder folder{false};

    // Name and date together, because records can share a name and only the date then tells which
    // one was kept.
    QStringList NamesInFile(const QString& file)
    {
        QStringList out;
        for (const auto& r : core::ReadNamesFile(folder.file(file)).records)
            out << r.name + QLatin1Char('/') + r.date;
        return out;
    }
};

// The match ignores case, so smith finds both Smith and SMITH, and the callback runs once for
// each, in file order. The new record goes to the end, not into the place of a replaced one. The
// backup must hold the file as it was just before this save, not the older backup.
TEST_F(NamesSave, YesReplacesEachMatchAskedSeparatelyAndKeepsABackup)
{
    const QString path = folder.write("X.FIL", kOld);
    folder.write("X.OLD", "an older backup");
    QStringList asked;
    const auto newRecord = BirthRecord::FromFields({"smith", "09 Sep 1999", "9.09", "A", "5", "74.00", "40.43", ""});
    const auto result = core::SaveRecordToNamesFile(path, newRecord, [&](const BirthRecord& e) {
        asked << e.name;
        return true;
    });
    ASSERT_TRUE(result.saved) << result.message.toStdString();
    EXPECT_EQ(asked, (QStringList{"Smith", "SMITH"}));
    EXPECT_EQ(NamesInFile("X.FIL"),
              (QStringList{"Ann/01 Jan 1960", "Doe, Jane/03 Mar 1962", "Zed/05 May 1964", "smith/09 Sep 1999"}));
    EXPECT_EQ(folder.read("X.OLD"), kOld);
    EXPECT_TRUE(folder.read("X.FIL").endsWith("smith,09 Sep 1999,9.09,A,5,74.00,40.43,\r\n"));
}

TEST_F(NamesSave, NoKeepsBothRecords)
{
    const QString path = folder.write("X.FIL", kOld);
    // A no keeps only the record it was given for: the Smith of 1961 stays, the SMITH of 1963
    // goes, and the new record is still appended.
    std::vector<bool> answers = {false, true};   // keep Smith, replace SMITH
    size_t k = 0;
    const auto result = core::SaveRecordToNamesFile(path, Record("Smith"), [&](const BirthRecord&) {
        return answers[k++];
    });
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(NamesInFile("X.FIL"), (QStringList{"Ann/01 Jan 1960", "Smith/02 Feb 1961", "Doe, Jane/03 Mar 1962",
                                                 "Zed/05 May 1964", "Smith/14 Mar 1951"}));
}

// Ann is in the broken files and would match, so the check on asked shows that a file is refused
// before any question is put.
TEST_F(NamesSave, BadOldFileAbortsAndChangesNothing)
{
    // The message names the file written to; Edit this List edits the
    // file the Names window lists, so for another file the user is sent
    // there by way of Change List.
    struct Case { const char* name; QByteArray bytes; bool current; bool emptyLine; const char* fault; };
    const QByteArray emptyLineInside = "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n\r\nBob,02 Feb 1961,2.00,P,5,1,2,\r\n";
    const Case cases[] = {
        {"short last record", "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\nBob,02 Feb 1961,2.00\r\n", true, false,
         "ends inside a record"},
        {"empty line inside", emptyLineInside, true, true, "holds an empty line"},
        {"empty line inside another file", emptyLineInside, false, true, "holds an empty line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.write("X.FIL", c.bytes);
        // NamesFilePath says which file the Names window lists, and the advice in the message
        // depends on whether that is the file being saved.
        core::Config().NamesFilePath = c.current ? path : folder.write("NAMES.FIL", "Al,01 Jan 1960,1,A,0,0,0,\r\n");
        // Removed first, so that its absence at the end shows that no backup was made.
        QFile::remove(folder.file("X.OLD"));
        bool asked = false;
        const auto result = core::SaveRecordToNamesFile(path, Record("Ann"), [&](const BirthRecord&) {
            asked = true;
            return true;
        });
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.message, core::NamesFileSaveRefusedText(path, c.emptyLine));
        EXPECT_TRUE(result.message.startsWith(QStringLiteral("The names file %1 %2").arg(path, c.fault)))
            << result.message.toStdString();
        EXPECT_FALSE(result.message.contains(QStringLiteral("current names file")));
        EXPECT_EQ(result.message.contains(QStringLiteral("Change List")), !c.current);
        EXPECT_TRUE(result.message.contains(QStringLiteral("The file was not changed.")));
        EXPECT_FALSE(asked);
        EXPECT_EQ(folder.read("X.FIL"), c.bytes);
        EXPECT_FALSE(QFile::exists(folder.file("X.OLD")));
    }
}

// Empty lines are a fault only when a record follows them. Five old records and the new one make
// six.
TEST_F(NamesSave, BlankLinesAtTheEndAreFine)
{
    const QString path = folder.write("X.FIL", kOld + "\r\n\r\n");
    EXPECT_TRUE(core::SaveRecordToNamesFile(path, Record("New"), [](const BirthRecord&) { return true; }).saved);
    EXPECT_EQ(NamesInFile("X.FIL").size(), 6);
}

// The steps run in the order of the cases. A failure in the first two leaves both files as they
// were. In the last, the new file is already in place, so saved is true, but there is still a
// message because the backup remains the older one.
TEST_F(NamesSave, AFailureAtAnyStepOfTheWriteLeavesFileAndBackupWhole)
{
    // The write really runs up to the failing step: the new file and the
    // copy of the old one are written under temporary names before it.
    using platform::WriteStep;
    struct Case {
        const char* what;
        WriteStep step;
        bool saved;
        QByteArray file, backup;
    };
    const QByteArray older = "an older backup\r\n";
    const QByteArray saved = kOld + "New,14 Mar 1951,10.43,A,5,74.05,40.43,grace@example.com\r\n";
    const Case cases[] = {
        {"copying the old file", WriteStep::BackupCopy, false, kOld, older},
        {"renaming the new file into place", WriteStep::Commit, false, kOld, older},
        {"renaming the fresh copy over the backup", WriteStep::BackupRename, true, saved, older},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.write("X.FIL", kOld);
        folder.write("X.OLD", older);
        // Declared outside the block, so that the forced failure ends before the files are read
        // and checked.
        core::NamesSaveResult result;
        {
            platform::ScopedWriteFailureAt fail(c.step);
            result = core::SaveRecordToNamesFile(path, Record("New"), [](const BirthRecord&) { return true; });
        }
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_FALSE(result.message.isEmpty());   // told either way
        EXPECT_EQ(folder.read("X.FIL"), c.file);
        EXPECT_EQ(folder.read("X.OLD"), c.backup);
        // No temporary file is left behind.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"X.FIL", "X.OLD"}));
    }
    // Without a failure the backup is the file as it was.
    const QString path = folder.write("X.FIL", kOld);
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record("New"), [](const BirthRecord&) { return true; }).saved);
    EXPECT_EQ(folder.read("X.OLD"), kOld);
    EXPECT_EQ(folder.read("X.FIL"), saved);
}

// A missing file is a normal start, not an error: the save creates it.
TEST_F(NamesSave, MissingFileIsCreatedWithTheOneRecord)
{
    const QString path = folder.file("NEW.FIL");
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record("Only"), [](const BirthRecord&) { return true; }).saved);
    EXPECT_EQ(folder.read("NEW.FIL"), QByteArray("Only,14 Mar 1951,10.43,A,5,74.05,40.43,grace@example.com\r\n"));
}

// In Latin-1 the letter ë is the single byte EB, which is not valid UTF-8 before a comma. Written
// back as UTF-8 it would become two bytes, so comparing the first bytes shows that the encoding
// was kept.
TEST_F(NamesSave, Latin1FileStaysLatin1)
{
    const QByteArray old = QString::fromUtf8("Zoë,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n").toLatin1();
    const QString path = folder.write("X.FIL", old);
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record("Bo"), [](const BirthRecord&) { return true; }).saved);
    EXPECT_TRUE(folder.read("X.FIL").startsWith(old));
}

TEST_F(NamesSave, FieldsThatNeedQuotesKeepThemThroughLaterSaves)
{
    // A line break, a comma or a leading blank inside a quoted field (put
    // there in the editor) must be written back quoted, or the file reads
    // as a short record plus a garbage one and every later save is refused.
    const QByteArray old = "\"Ann\r\nLee\",01 Jan 1960,1.00,A,0,0.10,51.30,\"a@x\nb\"\r\n"
                           "\"Doe, Jane\",03 Mar 1962,3.00,A,-1,-13.24,52.31,\"  spaced\"\r\n";
    const QString path = folder.write("X.FIL", old);
    const auto before = core::ReadNamesFile(path);
    ASSERT_EQ(before.records.size(), 2u);
    // One save would not be enough: only the second has to read what the first wrote, and it would
    // be refused if the quotes were gone.
    for (const char* name : {"First", "Second"}) {
        const auto result = core::SaveRecordToNamesFile(path, Record(QString::fromLatin1(name)),
                                                        [](const BirthRecord&) { return false; });
        ASSERT_TRUE(result.saved) << result.message.toStdString();
    }
    const auto after = core::ReadNamesFile(path);
    EXPECT_FALSE(after.shortRecord);
    EXPECT_FALSE(after.dataAfterEnd);
    ASSERT_EQ(after.records.size(), 4u);
    for (size_t i = 0; i < before.records.size(); ++i)
        EXPECT_EQ(after.records[i].Fields(), before.records[i].Fields());
    EXPECT_EQ(after.records[3].name, QStringLiteral("Second"));
}

TEST_F(NamesSave, ALatin1FileReadsBackAsTheSameLetters)
{
    // "SÃ©rgio" in Latin-1 is C3 A9, which alone is valid UTF-8 ("é"): once
    // the record that made the file Latin-1 is replaced, the saved file
    // must still read "SÃ©rgio", never "Sérgio".
    const QString sergio = QString::fromUtf8("S\u00c3\u00a9rgio");
    const QByteArray old = (sergio + QStringLiteral(",01 Jan 1960,1.00,A,0,0.10,51.30,\r\n")
                            + QString::fromUtf8("Zo\u00eb,02 Feb 1961,2.00,P,5,74.00,40.43,\r\n"))
                               .toLatin1();
    const QString path = folder.write("X.FIL", old);
    ASSERT_TRUE(core::ReadNamesFile(path).latin1);
    auto answerReplace = [](const BirthRecord&) { return true; };
    // The new Zoë goes to the end and Bo after her, which gives the order checked below. The
    // second save must recognise the encoding from what the first one wrote.
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record(QString::fromUtf8("Zo\u00eb")), answerReplace).saved);
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record(QStringLiteral("Bo")), answerReplace).saved);
    const auto after = core::ReadNamesFile(path);
    ASSERT_EQ(after.records.size(), 3u);
    EXPECT_EQ(after.records[0].name, sergio);
    EXPECT_EQ(after.records[1].name, QString::fromUtf8("Zo\u00eb"));
    // A record Latin-1 cannot hold turns the file into UTF-8, the old
    // records with the same letters.
    ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record(QString::fromUtf8("\u0141ukasz")), answerReplace).saved);
    // The letter U+0141 lies beyond the 256 characters of Latin-1. In UTF-8 the two letters à and
    // © take two bytes each, so they can no longer be mistaken for one é.
    const auto utf8 = core::ReadNamesFile(path);
    EXPECT_FALSE(utf8.latin1);
    ASSERT_EQ(utf8.records.size(), 4u);
    EXPECT_EQ(utf8.records[0].name, sergio);
    EXPECT_EQ(utf8.records[3].name, QString::fromUtf8("\u0141ukasz"));
}

TEST_F(NamesSave, EveryFileSavedReadsBackToTheSameRecords)
{
    // Puts the mark FF FE before the 16-bit units as they lie in memory, two bytes each, which
    // matches the mark on a little-endian machine.
    const auto Utf16Le = [](const QString& text) {
        return QByteArray("\xFF\xFE")
               + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    // Fields whose bytes look like a byte-order mark once written at the
    // start of the file: the saved file must never be taken for UTF-16,
    // nor lose a mark that is part of a name.
    struct Case { const char* what; QByteArray old; };
    // The literals are split after escapes such as \xFF because a following A or B would be read
    // as one more hex digit. The lone surrogate has no UTF-8 form, so a plain conversion would
    // change the name.
    const Case cases[] = {
        {"Latin-1 name beginning with FE FF (quoted in the file)",
         "\"\xFE\xFF" "Ann\xE9zLee\",01 Jan 1960,1.00,A,0,0.10,51.30,\"a@x\"an\xDB\xDB\r\n"},
        {"Latin-1 name beginning with FF FE", "\"\xFF\xFE" "Bo\xE9\",01 Jan 1960,1.00,A,0,0.10,51.30,\r\n"},
        {"UTF-8 name beginning with a byte-order mark after the file's own",
         "\xEF\xBB\xBF\xEF\xBB\xBF" "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n"},
        {"UTF-16 file with a lone surrogate in a name", Utf16Le(QStringLiteral("A") + QChar(0xD800)
                                                                + QStringLiteral(",1,1,A,0,0,0,\r\n"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.write("R.FIL", c.old);
        const auto before = core::ReadNamesFile(path);
        ASSERT_EQ(before.records.size(), 1u);
        ASSERT_TRUE(core::SaveRecordToNamesFile(path, Record("New"), [](const BirthRecord&) { return false; }).saved);
        const auto after = core::ReadNamesFile(path);
        EXPECT_FALSE(after.shortRecord);
        EXPECT_FALSE(after.dataAfterEnd);
        ASSERT_EQ(after.records.size(), 2u);
        EXPECT_EQ(after.records[0].Fields(), before.records[0].Fields());
        EXPECT_EQ(after.records[1].name, QStringLiteral("New"));
    }
}

// The flag exists separates an unreadable file from a missing one: a save may create a missing
// file but must leave an existing one alone, which the size before and after is there to show.
TEST_F(NamesSave, AFileThatCannotBeReadIsNamedWithTheReasonAndNeverOverwritten)
{
    struct Case { const char* what; std::function<QString()> make; const char* reason; };
    const Case cases[] = {
        {"a folder", [&] { QDir(folder.path()).mkdir(QStringLiteral("DIR.FIL")); return folder.file("DIR.FIL"); },
         "Is a directory"},
        {"larger than a names file may hold",
         [&] {
             const QString path = folder.file("BIG.FIL");
             QFile f(path);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             const QByteArray line = "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n";
             QByteArray block;
             // Whole lines fill a block of at least 1 MB, which is written until the total passes
             // kNamesFileLimit. The lines themselves are valid records, so size is the only reason
             // to refuse the file.
             while (block.size() < 1024 * 1024)
                 block += line;
             for (qint64 written = 0; written <= core::kNamesFileLimit; written += block.size())
                 f.write(block);
             return path;
         },
         "MB, more than the 64 MB a names file may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        const qint64 sizeBefore = QFileInfo(path).size();
        const auto read = core::ReadNamesFile(path);
        EXPECT_FALSE(read.opened);
        EXPECT_TRUE(read.exists);
        EXPECT_TRUE(read.error.contains(QLatin1String(c.reason))) << read.error.toStdString();
        EXPECT_TRUE(core::NamesFileUnreadableText(path, read.error).contains(path));
        const auto saved = core::SaveRecordToNamesFile(path, Record("New"), [](const BirthRecord&) { return false; });
        EXPECT_FALSE(saved.saved);
        EXPECT_TRUE(saved.message.contains(QLatin1String(c.reason))) << saved.message.toStdString();
        EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
    }
    const auto missing = core::ReadNamesFile(folder.file("NONE.FIL"));
    EXPECT_FALSE(missing.opened);
    EXPECT_FALSE(missing.exists);
}

// 2147483648 is one more than a 32-bit int can hold, so such text must give ok = false instead of
// an overflowed number. The edge value still fits, and its .25 is exact in a double, so the
// minutes come out as 25.
TEST(NamesFile, NumbersTooLargeForTheBoxesAreMalformed)
{
    for (const char* text : {"99999999999", "-99999999999", "2147483648",
                             "99999999999999999999999999999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(core::DecodeRecordTime(QString::fromLatin1(text)).ok);
        EXPECT_FALSE(core::DecodeRecordCoordinate(QString::fromLatin1(text)).ok);
    }
    const auto edge = core::DecodeRecordCoordinate(QStringLiteral("-2147483646.25"));
    EXPECT_TRUE(edge.ok);
    EXPECT_EQ(edge.degrees, 2147483646);
    EXPECT_EQ(edge.minutes, 25);
    EXPECT_FALSE(edge.positive);
}

TEST(NamesFile, NewFileHoldsExactlyTheSampleLine)
{
    testing_support::TempProgramFolder folder(false);
    QString error;
    ASSERT_TRUE(core::WriteNewNamesFile(folder.file("NEW.FIL"), &error));
    EXPECT_EQ(folder.read("NEW.FIL"), QByteArray("Example,12 May 1959,10.43,A,6,75.23,39.45,example@example.com\r\n"));
}

// The folder is made with its default argument here, and NAMES.FIL is in it without the test
// writing it.
TEST(NamesFile, ShippedNamesFileReadsCleanly)
{
    testing_support::TempProgramFolder folder;
    const auto c = core::ReadNamesFile(folder.file("NAMES.FIL"));
    ASSERT_TRUE(c.opened);
    EXPECT_FALSE(c.shortRecord);
    EXPECT_FALSE(c.dataAfterEnd);
    EXPECT_GE(c.records.size(), 5u);
    for (const auto& r : c.records)
        EXPECT_TRUE(core::ParseRecordDate(r.date, 0).isValid()) << r.date.toStdString();
}

namespace {
// The program's clock a minute ahead: every file just written counts as
// settled, so that what is kept is kept at once.
class ClockAhead {
public:
    // The lambda asks the real clock at each call, so the program's time keeps running, 60 seconds
    // ahead.
    ClockAhead() { platform::SetClockForTests([] { return QDateTime::currentDateTime().addSecs(60); }); }
    ~ClockAhead() { platform::SetClockForTests({}); }
};

void WriteInPlace(const QString& path, const QByteArray& bytes)
{
    // Rewrites the same file without a rename, unlike a save by the program. ASSERT can only be
    // used in a function that returns void, so these helpers report failures and return nothing.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Waits until the clock has moved past the file's last change by more than
// a step of the file times, so that a write now gets a new change time.
void WaitPastLastChange(const QString& path)
{
    // Compares with the system clock, not the program's, because file times come from the system
    // and the program's clock may be set ahead.
    const QDateTime changed = QFileInfo(path).fileTime(QFileDevice::FileMetadataChangeTime);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.msecsTo(QDateTime::currentDateTime()) > 50; },
                                testing_support::kPatientMs));
}

void SetModified(const QString& path, const QDateTime& when)
{
    // setFileTime needs an open file. On POSIX systems, setting the modification time moves the
    // change time forward, so a time that is put back still leaves a trace.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}
} // namespace

// The names list keeps what it read while the file is unchanged, and reads
// a file changed in any way again: written, replaced, saved to, removed.
TEST(KeptNamesFile, AnUnchangedFileIsNotReadAgainAChangedOneIs)
{
    testing_support::TempProgramFolder folder(false);
    ClockAhead ahead;
    const QByteArray ann = "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n";
    const QByteArray bob = "Bob,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n";   // the same size
    // readAgain says whether the second read must give a different object: pointers are compared,
    // not records, because a file read again could hold equal records.
    struct Case {
        const char* what;
        std::function<void(const QString& path)> change;
        bool readAgain;
        QStringList namesAfter;
    };
    const Case cases[] = {
        {"unchanged", [](const QString&) {}, false, {"Ann"}},
        {"read by another program", [](const QString& p) { QFile f(p); ASSERT_TRUE(f.open(QIODevice::ReadOnly)); f.readAll(); },
         false, {"Ann"}},
        {"a record added by hand", [&](const QString& p) { WriteInPlace(p, ann + bob); }, true, {"Ann", "Bob"}},
        {"replaced by a file of the same size with a new time",
         [&](const QString& p) {
             const QString other = p + QStringLiteral(".new");
             WriteInPlace(other, bob);
             // Five seconds make the new time differ for certain and are still well inside the
             // minute by which the clock is ahead.
             SetModified(other, QFileInfo(p).lastModified().addSecs(5));
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::rename(other, p));
         },
         true, {"Bob"}},
        {"written again at the same size, its old time put back",
         [&](const QString& p) {
             // Size and modification time end up as they were, so the change time has to give the
             // write away. Without the wait, it could fall in the same step of the file times as
             // before.
             const QDateTime was = QFileInfo(p).lastModified();
             WaitPastLastChange(p);
             WriteInPlace(p, bob);
             SetModified(p, was);
         },
         true, {"Bob"}},
        {"a record saved by the program",
         [](const QString& p) { ASSERT_TRUE(core::SaveRecordToNamesFile(p, Record("Cy"), {}).saved); }, true,
         {"Ann", "Cy"}},
        {"removed", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, true, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own file name, so nothing kept for an earlier case can be handed out
        // here.
        const QString path = folder.write(QStringLiteral("K%1.FIL").arg(++n), ann);
        const auto first = core::KeptNamesFile(path);
        ASSERT_EQ(first->records.size(), 1u);
        c.change(path);
        const auto second = core::KeptNamesFile(path);
        EXPECT_EQ(second != first, c.readAgain);
        QStringList names;
        for (const BirthRecord& r : second->records)
            names << r.name;
        EXPECT_EQ(names, c.namesAfter);
        EXPECT_EQ(second->opened, !c.namesAfter.isEmpty());
        // A read that failed is not kept, so for the removed file a third call gives yet another
        // object, and a file that comes back later is noticed.
        EXPECT_EQ(core::KeptNamesFile(path) == second, second->opened) << "kept once read, unless unreadable";
    }
}

// File times advance in steps: a file whose times are not yet older than
// such a step could be written again without changing them, so it is read
// again every time until they are.
TEST(KeptNamesFile, AFileWrittenMomentsAgoIsReadAgainUntilItSettles)
{
    testing_support::TempProgramFolder folder(false);
    const QString path = folder.write("NEW.FIL", "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n");
    const QFileInfo fi(path);
    // The later of the two times counts, since a change to the file's metadata can leave the
    // modification time where it was.
    const QDateTime written = std::max(fi.lastModified(), fi.fileTime(QFileDevice::FileMetadataChangeTime));
    // The limit is tried from both sides: one millisecond short of kSettledMs two calls give two
    // reads, and at exactly kSettledMs the read is kept.
    QDateTime now = written.addMSecs(core::kSettledMs - 1);
    // Captured by reference, so assigning to now moves the clock. The clock must be reset before
    // now goes out of scope, or later calls would use a variable that is gone.
    platform::SetClockForTests([&now] { return now; });
    const auto fresh = core::KeptNamesFile(path);
    EXPECT_NE(core::KeptNamesFile(path), fresh);
    now = written.addMSecs(core::kSettledMs);
    const auto settled = core::KeptNamesFile(path);
    EXPECT_EQ(core::KeptNamesFile(path), settled);
    platform::SetClockForTests({});
    // Forgetting must lead to a new read even though the file itself has not changed.
    core::ForgetKeptNamesFile();
    EXPECT_NE(core::KeptNamesFile(path), settled);
}

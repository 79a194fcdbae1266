// Names files (*.FIL): any bytes read without harm, every record's fields
// decode, and a save to a file that reads cleanly keeps every record as it
// was read, with the new one last.
#include "FuzzSupport.h"
#include "core/NamesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The raw bytes go through every reader first, with no demand on the outcome; the demands
    // start with the save further down.
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("NAMES.FIL"), data, size);
    const core::NamesFileContent before = core::ReadNamesFile(path);
    fuzzing::Check(before.opened, "the file opens");
    for (const core::BirthRecord& r : before.records) {
        for (int order = 0; order <= 2; ++order)
            (void)core::ParseRecordDate(r.date, order);
        (void)core::ParseRecordDate(core::YearFirstDateText(r.date), 2);
        (void)core::DecodeRecordTime(r.time);
        (void)core::DecodeRecordCoordinate(r.longitude);
        (void)core::DecodeRecordCoordinate(r.latitude);
        (void)core::ReplaceQuestionText(r);
    }
    // Beyond this point every old record must come back equal, which is asked only of input that
    // read cleanly. The limit of 2000 records bounds the work of the save and second read.
    if (before.shortRecord || before.dataAfterEnd || before.records.size() > 2000)
        return 0;
    const core::BirthRecord added = core::SampleRecord();
    // The callback answers false for any record, and the count below must rise by one even if the
    // file already holds the sample's equal.
    const core::NamesSaveResult saved =
        core::SaveRecordToNamesFile(path, added, [](const core::BirthRecord&) { return false; });
    fuzzing::Check(saved.saved, "a clean file takes a new record");
    const core::NamesFileContent after = core::ReadNamesFile(path);
    fuzzing::Check(!after.shortRecord && !after.dataAfterEnd, "the saved file reads cleanly");
    fuzzing::Check(after.records.size() == before.records.size() + 1, "every record is kept");
    // The size check above keeps i inside after.records; for an empty file the loop is skipped and
    // the new record is both first and last.
    for (size_t i = 0; i < before.records.size(); ++i)
        fuzzing::Check(after.records[i].Fields() == before.records[i].Fields(), "a kept record is unchanged");
    fuzzing::Check(after.records.back().Fields() == added.Fields(), "the new record is last");
    return 0;
}

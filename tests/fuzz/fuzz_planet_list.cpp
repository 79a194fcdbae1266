// The dial's planet lists planet_list1.txt to planet_list6.txt: every entry
// of any file parses without harm.
#include "FuzzSupport.h"
#include "dial/DialData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    fuzzing::WriteInput(dial::PlanetListFileName(1), data, size);
    bool ok = false;
    QString error;
    const QStringList lines = dial::ReadPlanetListFile(dial::PlanetListFileName(1), &ok, &error);
    fuzzing::Check(ok, "the list reads");
    for (const QString& line : lines) {
        const dial::DialEntry e = dial::ParseDialEntry(line);
        (void)e;
        (void)dial::PrintedLegendName(line);
        (void)dial::LegendDisplayText(line);
    }
    return 0;
}

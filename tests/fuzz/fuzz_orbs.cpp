// Orb files (*.ORB): any bytes read without harm into an orb table.
#include "FuzzSupport.h"
#include "pages/OrbFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("NATAL.ORB"), data, size);
    pages::OrbTable table{};
    QString error;
    fuzzing::Check(pages::ReadOrbFile(path, table, &error), "the orb file reads");
    pages::StartOrbUserAction();
    pages::LoadNatalOrbs();
    return 0;
}

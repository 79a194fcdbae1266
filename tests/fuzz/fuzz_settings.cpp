// The settings file Kestrune.INI: any bytes load without harm, and what the
// writer then writes reads back as the same settings.
#include "FuzzSupport.h"
#include "core/Config.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::Init();
    const QString path = fuzzing::WriteInput(QStringLiteral("Kestrune.INI"), data, size);
    const core::MainWindowPlacement first = core::LoadSettings();
    const QString written = core::SettingsFileText(first);
    {
        QFile f(path);
        fuzzing::Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "rewrite the settings");
        f.write(written.toUtf8());
    }
    const core::MainWindowPlacement second = core::LoadSettings();
    fuzzing::Check(second == first, "the main window's placement reads back");
    fuzzing::Check(core::SettingsFileText(second) == written, "the written settings read back the same");
    return 0;
}

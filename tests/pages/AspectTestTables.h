#pragma once
// The name tables as start-up fills them, the orb files written by a test
// and a stand-in for the diurnal window's "2nd Person" box, for the
// position, aspect and grid tests.
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "pages/OrbFiles.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <initializer_list>

namespace pages_test {

inline void FillTestNameTables(int option15 = 0)
{
    core::Config().OptionValue[15] = static_cast<float>(option15);
    core::FillNameTables(core::State(), static_cast<float>(option15));
}

// Writes an orb file of these values (line k = element k) into the
// program folder, CR LF line ends.
inline void WriteOrbFile(const QString& name, std::initializer_list<double> values)
{
    QByteArray bytes;
    int k = 0;
    for (double v : values)
        bytes += QByteArray::number(v).leftJustified(7, ' ') + "orb " + QByteArray::number(++k) + "\r\n";
    QFile f(QDir(core::State().AppPath).filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Sixteen orbs of zero but the ones given as (element, orb).
inline void WriteOrbFileExcept(const QString& name, std::initializer_list<std::pair<int, double>> orbs)
{
    double v[17] = {};
    for (const auto& [k, o] : orbs)
        v[k] = o;
    WriteOrbFile(name, {v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                        v[15], v[16]});
}

// A stand-in for the diurnal window holding the "2nd Person" box, for the
// length of a test; the window registered before is put back.
class SecondPersonWindow {
public:
    SecondPersonWindow()
        : previous_(platform::WindowFactoryOf(QStringLiteral("InputD1")))
    {
        platform::Unload(QStringLiteral("InputD1"));
        platform::RegisterWindow(QStringLiteral("InputD1"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("InputD1"));
            auto* box = new QCheckBox(w);
            box->setObjectName(QStringLiteral("chk2ndPerson"));
            platform::AdoptWindow(QStringLiteral("InputD1"), w);
            return w;
        });
    }
    ~SecondPersonWindow()
    {
        platform::Unload(QStringLiteral("InputD1"));
        if (previous_)
            platform::RegisterWindow(QStringLiteral("InputD1"), previous_);
        else
            platform::UnregisterWindow(QStringLiteral("InputD1"));
    }
    SecondPersonWindow(const SecondPersonWindow&) = delete;
    SecondPersonWindow& operator=(const SecondPersonWindow&) = delete;

    QCheckBox* Box(bool checked, const QString& caption = QStringLiteral("Jane Doe")) const
    {
        auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
        box->setChecked(checked);
        box->setText(caption);
        return box;
    }

private:
    platform::WindowFactory previous_;
};

} // namespace pages_test

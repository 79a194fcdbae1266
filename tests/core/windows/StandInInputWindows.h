#pragma once
// Small stand-ins for the natal and diurnal input windows: the boxes and
// buttons the lists write into, by their names, with the zone-sign rule
// (East writes -|zone|, West |zone|) on a change of direction.
#include <QString>

class QCheckBox;

namespace standin {

// Registers "InputD" and "InputD1" as stand-ins.
void RegisterInputWindows();

QString Text(const QString& window, const QString& control);
void SetText(const QString& window, const QString& control, const QString& text);
bool On(const QString& window, const QString& control);
void Select(const QString& window, const QString& control);
QCheckBox* Check(const QString& control);   // of InputD1

} // namespace standin

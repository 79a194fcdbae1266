#pragma once
// The program's icon: a small chart wheel, drawn rather than shipped.
#include <QIcon>
#include <QPixmap>

namespace core {
QPixmap ProgramIconPixmap(int sizePixels);
QIcon ProgramIcon();
}

#pragma once
// Reading a core::LongList as a test reads a list widget: its texts, the
// rows of a text, a row's place on the screen.
#include "core/windows/LongList.h"

#include <QList>
#include <QRect>
#include <QStringList>

namespace long_list {

inline QStringList Texts(const core::LongList* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->text(i);
    return out;
}

// The sorted rows whose text is exactly text.
inline QList<int> RowsOf(const core::LongList* list, const QString& text)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->text(i) == text)
            rows << i;
    }
    return rows;
}

inline QRect RowRect(const core::LongList* list, int row)
{
    return list->visualRect(list->model()->index(row, 0));
}

} // namespace long_list

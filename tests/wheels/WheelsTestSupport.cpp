/*
 * Drives the started program as a user would, by filling in and confirming the birth data or by
 * sending a key to an activated window, and lets pending events run before returning.
 */
#include "wheels/WheelsTestSupport.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace wheels_test {
void RequestExampleChart(const QString& secondPerson)
{
    kestrune_test::TypeExampleBirthData();
    if (!secondPerson.isEmpty()) {
        auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        box->setText(secondPerson);
    }
    kestrune_test::Click("InputD", "cmdOK");
    QApplication::processEvents();
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    // A fatal assertion returns only from this helper; the calling test goes on and must check its
    // own pointers.
    ASSERT_NE(window, nullptr);
    window->show();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

} // namespace wheels_test

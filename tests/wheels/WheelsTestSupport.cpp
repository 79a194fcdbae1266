#include "wheels/WheelsTestSupport.h"

#include "core/NumberReader.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace wheels_test {
namespace {

void Type(const char* window, const char* box, const char* text)
{
    auto* edit = platform::Control<QLineEdit>(QLatin1String(window), QLatin1String(box));
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QLatin1String(text));
}

void Click(const char* window, const char* button)
{
    auto* b = platform::Control<QAbstractButton>(QLatin1String(window), QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

} // namespace

QMap<int, float> ShippedOptions()
{
    QMap<int, float> options;
    const auto lines = platform::ReadTextLines(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/OPTIONS.OPT"));
    if (!lines)
        return options;
    for (int k = 1; k <= lines->size() && k <= 244; ++k)
        options.insert(k, static_cast<float>(core::ReadNumber(lines->at(k - 1).left(7))));
    return options;
}

void RequestExampleChart(const QString& secondPerson)
{
    Type("InputD", "txtName", "Ann Example");
    Click("InputD", "optWest");
    Click("InputD", "optNorth");
    for (auto [box, text] : {std::pair{"txtMonth", "5"}, {"txtDay", "12"}, {"txtYear", "1959"},
                             {"txtBirthHour", "10"}, {"txtBirthMinute", "43"}, {"txtTZ", "6"},
                             {"txtLongDeg", "87"}, {"txtLongMin", "39"}, {"txtLatDeg", "41"}, {"txtLatMin", "51"}})
        Type("InputD", box, text);
    Click("InputD", "optAM");

    Click("InputD1", "optDiurnalWest");
    Click("InputD1", "optDiurnalNorth");
    for (auto [box, text] : {std::pair{"txtDiurnalMonth", "2"}, {"txtDiurnalDay", "29"}, {"txtDiurnalYear", "2000"},
                             {"txtDiurnalHour", "11"}, {"txtDiurnalMinute", "50"}, {"txtDiurnalTZ", "5"},
                             {"txtDiurnalLongDeg", "74"}, {"txtDiurnalLongMin", "00"},
                             {"txtDiurnalLatDeg", "40"}, {"txtDiurnalLatMin", "43"}})
        Type("InputD1", box, text);
    Click("InputD1", "optDiurnalPM");
    if (!secondPerson.isEmpty()) {
        auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
        box->setText(secondPerson);
    }
    Click("InputD", "cmdOK");
    QApplication::processEvents();
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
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

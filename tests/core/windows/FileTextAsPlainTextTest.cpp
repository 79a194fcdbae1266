// Text from files is shown as it is written, never as markup: a tip line,
// a names file's name and a path named in a message box that hold
// <font color="red"> show those characters, in the label's own colour.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "core/windows/Names.h"
#include "app/Registration.h"
#include "core/windows/TipOfTheDay.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {

const char kMarkup[] = "<font color=\"red\">Red</font> <b>bold</b>";

// Pixels drawn in a strong red: markup taken for what it says.
int RedPixels(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    }
    return red;
}

} // namespace

TEST(FileTextAsPlainText, LabelsAndMessageBoxesShowTheCharacters)
{
    MainWindowRun run(QMap<int, float>{{42, 1.0f}});   // the tip of the day at the start
    app::RegisterAllWindowsAndServices();
    run.folder.write(QStringLiteral("TIPOFDAY.TXT"), QByteArray(kMarkup) + "\r\n");
    // A names file whose name holds the like (upper-cased on show; markup
    // knows no case; a file name holds no "/", so the tag stays open).
    const QString names = run.folder.write(QStringLiteral("<font color=\"red\">mine.FIL"),
                                           "Ann,01 Jan 1960,1.00,A,0,0.10,51.30,\r\n");
    run.folder.write(QStringLiteral("Kestrune.INI"),
                     "[Kestrune] - Do NOT change the order of these variables.\r\nDataFile=" + names.toUtf8() + "\r\n");
    run.Start();
    QApplication::processEvents();

    auto* tip = qobject_cast<frmTip*>(platform::LoadedWindow(QStringLiteral("frmTip")));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->lblTipText->text(), QString::fromLatin1(kMarkup));
    EXPECT_EQ(RedPixels(tip->lblTipText), 0);

    auto* list = qobject_cast<Names*>(platform::Window(QStringLiteral("Names")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblNamesOnFile->text(), QStringLiteral("<FONT COLOR=\"RED\">MINE.FIL"));
    EXPECT_EQ(RedPixels(list->lblNamesOnFile), 0);

    // A message box naming a city file of that name, shown for real.
    run.boxes.showForReal = true;
    core::Config().CityFilePath = run.folder.file(QStringLiteral("<font color=\"red\">GONE.LL"));
    QString shown;
    int red = -1;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || red >= 0)
                continue;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                red = RedPixels(label);
            }
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(0, [guard] {
                if (guard)
                    guard->accept();
            });
        }
    });
    poll.start();
    platform::Unload(QStringLiteral("Geograph"));
    platform::Window(QStringLiteral("Geograph"));
    poll.stop();
    EXPECT_TRUE(shown.contains(QStringLiteral("<font color=\"red\">GONE.LL"))) << shown.toStdString();
    EXPECT_EQ(red, 0);
}

/*
 * Builds a fixed-size splash window, puts it on the screen at once, and reports to the shared
 * state when the user is done with it. The constructor makes the widgets, and Form_Load fills in
 * the remaining texts, centres the window and paints it. The button, the close box and Esc all end
 * in Continue, where done_ lets the work happen once.
 */
#include "core/windows/Title.h"

#include "core/CoreState.h"
#include "core/windows/ProgramIcon.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using platform::TwipsRect;

namespace {
// Makes a centred, word-wrapping label owned by its parent. The geometry is expected in pixels,
// already converted from twips by the caller, and the text colour is set through the palette's
// WindowText role.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, QColor color, double size, bool bold,
                  bool italic = false)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), size, bold, italic));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}
} // namespace

TITLE::TITLE()
{
    setObjectName(QStringLiteral("TITLE"));
    setWindowTitle(QStringLiteral("Kestrune"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QIcon icon = core::ProgramIcon();
    setWindowIcon(icon);
    // The child widgets sit at fixed places with no layout, so the window is kept from being
    // resized around them.
    setFixedSize(TwipsRect(0, 0, 7215, 6795).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    Label1 = MakeLabel(this, "Label1", TwipsRect(2040, 120, 3135, 615), QColor(255, 0, 0), 24, true);
    Label1->setText(QStringLiteral("Kestrune"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(icon.pixmap(32, 32));   // the icon's own 32-pixel drawing
    Image1->setGeometry(TwipsRect(840, 240, 480, 480));
    // Label2, Label4 and Label7 stay empty here; Form_Load gives them their texts.
    Label2 = MakeLabel(this, "Label2", TwipsRect(2400, 840, 2415, 375), QColor(0, 0, 255), 12, true, true);
    Label3 = MakeLabel(this, "Label3", TwipsRect(1200, 1560, 4815, 375), QColor(255, 0, 255), 12, true);
    Label3->setText(QStringLiteral("Copyright \u00A9 the Kestrune developers"));
    Label4 = MakeLabel(this, "Label4", TwipsRect(240, 2280, 6735, 615), QColor(0, 0, 0), 8.25, false);
    Label5 = MakeLabel(this, "Label5", TwipsRect(1040, 3120, 5135, 495), QColor(0, 0, 0), 8.25, false);
    Label5->setText(QStringLiteral("Questions and reports of faults are welcome; the README file that comes "
                                   "with the program says where to send them."));
    Label6 = MakeLabel(this, "Label6", TwipsRect(440, 3840, 6335, 615), QColor(0, 0, 0), 8.25, false);
    Label6->setText(QStringLiteral("For a listing of changes to the program, please see Revision History under HELP "
                                   "in the main Kestrune window.  Please review the many other categories under "
                                   "HELP, such as Hints and Shortcut Keys."));
    Label7 = MakeLabel(this, "Label7", TwipsRect(240, 5400, 6735, 1215), QColor(255, 0, 0), 12, true);

    cmdOK = new QPushButton(QStringLiteral("Continue"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(2700, 4680, 1575, 495));
    cmdOK->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 12, true));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // QDialog hands Enter only to a default button that is visible, so while this one is hidden
    // the user can end the splash by the close box or Esc.
    cmdOK->setVisible(false);
    connect(cmdOK, &QPushButton::clicked, this, &TITLE::cmdOK_Click);
}

void TITLE::Form_Load()
{
    Label2->setText(QStringLiteral("Version 1.03"));
    Label4->setText(QStringLiteral("Kestrune is free software: you may share it and change it under the terms of "
                                   "the GNU Affero General Public License, version 3 or (at your option) any later "
                                   "version."));
    Label7->setText(QStringLiteral("This program comes with ABSOLUTELY NO WARRANTY. You may give copies away, "
                                   "with its source code, under the same licence."));
    // primaryScreen is null when there is no screen, and the window then keeps its position. For a
    // 480 by 450 window on an available area of 1920 by 1040 at (0, 0), the centres (959, 519) and
    // (239, 224) give the corner (720, 295). That corner belongs to the frame, which rect() leaves
    // out.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        move(avail.center() - rect().center());
    }
    show();
    // show() leaves the painting to the event loop; repaint() draws immediately, so the notices
    // can be read even if start-up work keeps the loop waiting.
    repaint();
}

void TITLE::cmdOK_Click()
{
    Continue();
}

void TITLE::Continue()
{
    if (done_)
        return;
    // Set before Unload, so that if unloading closes the window, the call coming back through
    // closeEvent returns at once. SplashDone is likewise already 1 by the time the window goes.
    done_ = true;
    core::State().SplashDone = 1;
    platform::Unload(QStringLiteral("TITLE"));
}

// QDialog's own closeEvent would call reject; it is not called here, and Continue is reached
// directly.
void TITLE::closeEvent(QCloseEvent* e)
{
    e->accept();
    Continue();
}

// QDialog::reject is not called, so the rejected signal is not sent and removing the window is
// left to the Unload in Continue.
void TITLE::reject()
{
    Continue();
}

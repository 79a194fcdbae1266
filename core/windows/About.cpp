/*
 * Shows a small fixed-size dialog whose notices are child labels and whose title is painted by
 * hand. The constructor builds the labels, Form_Load attaches the dialog to the main window and
 * shows it, and each paintEvent draws the title anew through DrawAboutTitle. Releasing a mouse
 * button anywhere on it unloads the window.
 */
#include "core/windows/About.h"

#include "platform/QtSurface.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QLabel>
#include <QMouseEvent>

using platform::TwipsRect;

namespace core {

void DrawAboutTitle(platform::Surface& s)
{
    // Kept so that the caller gets its font size back; the colour stays yellow on return.
    const double keptSize = s.FontSize();
    s.SetFontSize(24);
    s.SetForeColor(QColor(0, 0, 0));
    double x = 400, y = 75;
    // The last black copy lands at (499, 174), and the loop leaves x and y one step further on,
    // where the yellow copy covers the shadow.
    for (int i = 0; i < 100; ++i) {
        s.MoveTo(x, y);
        s.Print(QStringLiteral("Kestrune"));
        x += 1;
        y += 1;
    }
    s.SetForeColor(QColor(255, 255, 0));
    s.MoveTo(x, y);
    s.Print(QStringLiteral("Kestrune"));
    s.SetFontSize(keptSize);
}

} // namespace core

namespace {
// Takes the position in twips and sets no size; the caller resizes the label or calls adjustSize
// once font and text are set.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString::fromLatin1(name));
    l->move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
    // Lets a click on the label reach the dialog, which closes on it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

About::About()
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A little taller than the notices alone: the atlas's place data asks
    // for credit below them.
    setFixedSize(TwipsRect(0, 0, 3255, 2820).size());
    setFont(platform::MakeFont(QStringLiteral("Courier New"), 9, true));

    Label1 = MakeLabel(this, "Label1", 840, 2040);
    Label1->resize(TwipsRect(0, 0, 1575, 255).size());
    Label1->setText(QStringLiteral("Version  1.03"));
    // Starts from the dialog's font, so setFont above has to come first.
    QFont f1 = font();
    f1.setItalic(true);
    Label1->setFont(f1);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 255));
    Label1->setPalette(p);

    lblAbout2 = MakeLabel(this, "lblAbout2", 840, 840);
    lblAbout2->setText(QStringLiteral("Free software"));
    lblAbout3 = MakeLabel(this, "lblAbout3", 600, 1200);
    lblAbout3->setText(QStringLiteral("GNU AGPL-3.0 or later"));
    lblAbout4 = MakeLabel(this, "lblAbout4", 720, 1560);
    lblAbout4->setText(QStringLiteral("with NO WARRANTY"));
    for (QLabel* l : {lblAbout2, lblAbout3, lblAbout4})
        l->adjustSize();
    lblAbout5 = MakeLabel(this, "lblAbout5", 120, 2400);
    // The smaller font has to be set before adjustSize, which measures the text with it.
    lblAbout5->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 7));
    lblAbout5->setText(QStringLiteral("Place data from GeoNames, CC BY 4.0"));
    lblAbout5->adjustSize();
}

void About::Form_Load()
{
    // Owned by the main window: centred on it and kept out of the task bar.
    if (QWidget* owner = platform::LoadedWindow(QStringLiteral("Kestrune"))) {
        // Passing the flags again keeps this a separate dialog; setParent with the owner alone
        // would turn it into an embedded child. Reparenting also hides the widget, which is why
        // show comes last.
        setParent(owner, windowFlags());
        // move takes the top-left corner, so half the size is subtracted: with the owner's centre
        // at (400, 300), a 217 by 188 pixel dialog goes to (292, 207).
        move(owner->frameGeometry().center() - rect().center());
    }
    // Centred on the thin main window at the top of the screen it would
    // open above the screen's top.
    platform::KeepOnScreen(this);
    show();
}

void About::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    platform::QtSurface s(*this);
    // DrawAboutTitle gives its positions in twips and sets only the font size, so scale and font
    // family must be ready before the call.
    s.SetScaleTwips();
    s.SetFont(QStringLiteral("Courier New"), 9, true);
    core::DrawAboutTitle(s);
}

void About::mouseReleaseEvent(QMouseEvent* e)
{
    QDialog::mouseReleaseEvent(e);
    // Comes last, since it unloads the window that is handling the event.
    Form_Click();
}

void About::Form_Click()
{
    platform::Unload(QStringLiteral("About"));
}

/*
 * Shows one line of a text file at a time in a small window and steps through the lines in both
 * directions. Form_Load first places the window beside the row of input windows, then loads the
 * lines and shows the first. TipNumber counts from 1 and is the only record of the position;
 * AdvanceTip and GoBackTip change and wrap it, then leave the drawing to DisplayCurrentTip.
 */
#include "core/windows/TipOfTheDay.h"

#include "core/CoreState.h"
#include "core/windows/ProgramIcon.h"
#include "core/windows/StartRow.h"
#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using platform::TwipsRect;

namespace {
// The file is taken to hold this many tips, as the Next button says.
constexpr qint32 kTipsPromised = 19;
}

namespace {
// Just right of the diurnal window's designed right edge (6135 + 3390).
constexpr int kTipLeftBesideRow = 9630;
constexpr int kTipTop = 360;
// The natal window's designed spot: the row's left end.
constexpr int kRowLeft = 45;
// Form_Load uses only the x of the point it gets from this pair, as the left edge of the row.
constexpr int kRowTop = 345;
} // namespace

// Suppose the tip is 400 wide at x 1000, on a screen spanning 0 to 1279. Its right edge, 1399, is
// off the screen. With rowLeft 450 it moves to x 50 and ends just before the row; with rowLeft 300
// there is no room on the left either, so it stays at 1000 for KeepRectOnScreen to adjust.
QRect core::TipOuterBesideRow(const QRect& besideRow, int rowLeft, const QRect& available)
{
    // An empty area gives no edges to test against, so the wanted place is returned unchanged.
    if (available.isEmpty())
        return besideRow;
    QRect tip = besideRow;
    // No room right of the row: left of it where there is room there.
    if (tip.right() > available.right() && rowLeft - tip.width() >= available.left())
        tip.moveLeft(rowLeft - tip.width());
    return platform::KeepRectOnScreen(tip, available);
}

frmTip::frmTip()
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    setGeometry(TwipsRect(3660, 360, 5850, 5310));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(120, 120, 4095, 4755));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    // The white set below is the palette's Window colour, which a child widget paints by itself
    // only when this is on.
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    auto* picture = new QLabel(Picture1);
    picture->setObjectName(QStringLiteral("imgTip"));
    picture->setPixmap(core::ProgramIconPixmap(28));
    picture->move(platform::TwipsToPixels(90), platform::TwipsToPixels(90));

    Label1 = new QLabel(QStringLiteral("Did you know..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(platform::TwipsToPixels(540), platform::TwipsToPixels(180));
    Label1->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 12, true));
    // This label has no set geometry, so it takes its size from its text; that has to come after
    // the font is chosen.
    Label1->adjustSize();

    lblTipText = new QLabel(Picture1);
    lblTipText->setTextFormat(Qt::PlainText);   // a tip is the file's text, never markup
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setGeometry(TwipsRect(180, 840, 3615, 3675));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(4440, 120, 1215, 375));
    cmdOK->setDefault(true);
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip of 19"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setGeometry(TwipsRect(4440, 600, 1215, 375));
    // With autoDefault off on this button and on Go Back, neither becomes the default when it gets
    // the focus, so Enter stays with OK.
    cmdNextTip->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("Go &Back"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(4440, 1080, 1215, 375));
    Command1->setAutoDefault(false);

    lblLabel2 = new QLabel(QStringLiteral("Change option #42 to remove Tips at startup"), this);
    lblLabel2->setObjectName(QStringLiteral("lblLabel2"));
    lblLabel2->setGeometry(TwipsRect(120, 4980, 4095, 315));
    lblLabel2->setAlignment(Qt::AlignCenter);
    lblLabel2->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTip::Command1_Click);
    // Esc is the OK button too (a dialog's reject).
    connect(this, &QDialog::rejected, this, &frmTip::cmdOK_Click);
}

void frmTip::Form_Load()
{
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child inside the owner.
    if (QWidget* owner = platform::LoadedWindow(QStringLiteral("Kestrune")))
        setParent(owner, windowFlags());
    // setParent moves a widget to (0, 0) of its new parent, so the geometry from the constructor
    // has to be set again.
    setGeometry(TwipsRect(3660, 360, 5850, 5310));
    // Beside the row of input windows rather than over the names list or
    // the diurnal window's boxes.
    if (core::StartRowTopLeft(kTipLeftBesideRow, kTipTop, QMargins())) {
        // The lambda captures this by value and is mutable, so its own copy keeps the last
        // computed place from one call to the next. It is a null rectangle until a place has been
        // computed.
        QRect last;
        platform::ApplyOuterPlacementFor(
            this,
            [this, last](const QMargins& frame) mutable {
                const std::optional<QPoint> at = core::StartRowTopLeft(kTipLeftBesideRow, kTipTop, frame);
                const std::optional<QPoint> row = core::StartRowTopLeft(kRowLeft, kRowTop, frame);
                if (!at || !row)
                    return last;   // the main window gone meanwhile: where it was put
                // Both rectangles are outer frames, but size() is the content alone. Margins of 8
                // left, 31 top, 8 right and 8 bottom make a 400 by 350 content 416 by 389.
                last = core::TipOuterBesideRow(QRect(*at, size().grownBy(frame)), row->x(),
                                         platform::AvailableScreenArea());
                return last;
            },
            size());
    }
    const QString path = platform::ResolvePath(core::State().AppPath, QStringLiteral("TIPOFDAY.TXT"));
    // The failure text is worded to carry on from the "Did you know..." heading above it.
    if (!LoadTips(path))
        lblTipText->setText(QStringLiteral("that the ") + QStringLiteral("TIPOFDAY.TXT") +
                            QStringLiteral(" file was not found?"));
}

// TipTexts and TipNumber are replaced only once the lines have been read, so a failed load leaves
// the earlier tips in place. A readable file without lines still returns true, and the label then
// keeps its text.
bool frmTip::LoadTips(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const auto lines = platform::ReadTextLines(path);
    if (!lines)
        return false;
    TipTexts = *lines;
    // Starting from 0 lets AdvanceTip land on tip 1 and show it.
    TipNumber = 0;
    AdvanceTip();
    return true;
}

void frmTip::AdvanceTip()
{
    TipNumber += 1;
    // Going forward wraps at the number of lines read: with 5 lines, tip 5 is followed by tip 1.
    if (TipNumber > TipTexts.size())
        TipNumber = 1;
    DisplayCurrentTip();
}

void frmTip::GoBackTip()
{
    TipNumber -= 1;
    // From tip 1 back to tip 19, or to the last tip when the file holds
    // fewer.
    if (TipNumber < 1) {
        const qint32 count = static_cast<qint32>(TipTexts.size());
        // With 12 lines this gives 12, with 30 it gives 19. With none it also gives 19, which
        // DisplayCurrentTip turns down by its range check.
        TipNumber = count > 0 ? std::min(kTipsPromised, count) : kTipsPromised;
    }
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // Tip n is element n - 1. A number outside the list leaves the label as it was, which covers
    // an empty list.
    if (!TipTexts.isEmpty() && TipNumber >= 1 && TipNumber <= TipTexts.size())
        lblTipText->setText(TipTexts[TipNumber - 1]);
}

void frmTip::cmdNextTip_Click()
{
    AdvanceTip();
}

void frmTip::Command1_Click()
{
    GoBackTip();
}

void frmTip::cmdOK_Click()
{
    platform::Unload(QStringLiteral("frmTip"));
}

/*
 * Asks for a month, day and year and stores them as the transit day number in the core state.
 * Form_Load fills three digit-only boxes from that number, and the OK button checks them, writes
 * the number back and accepts the dialog. The number changes only after both checks have passed,
 * so closing the window without OK leaves the day as it was.
 */
#include "pages/windows/NewDate.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace pages {
namespace {

QFont SansBold()
{
    return platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// The parent deletes the label. top is in twips, and passing the same value to NewBox puts the
// matching box beside it.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, int top)
{
    auto* l = new QLabel(parent);
    // Set before the caption, so that Qt does not take the caption for rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setObjectName(name);
    l->setGeometry(platform::TwipsRect(120, top, 1335, 255));
    l->setFont(SansBold());
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

QLineEdit* NewBox(QWidget* parent, const QString& name, int top)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(platform::TwipsRect(1680, top, 612, 288));
    t->setFont(SansBold());
    // Only digits reach the box, typed or pasted.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    return t;
}

} // namespace

} // namespace pages

using namespace pages;

NewDate::NewDate()
{
    setObjectName(QStringLiteral("NewDate"));
    setWindowTitle(QStringLiteral("New Transit Date"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::TwipsToPixels(2520), platform::TwipsToPixels(2175));
    move(platform::TwipsToPixels(3210), platform::TwipsToPixels(2985));

    lblMonth = NewLabel(this, QStringLiteral("lblMonth"), QStringLiteral("Transit Month"), 240);
    lblDay = NewLabel(this, QStringLiteral("lblDay"), QStringLiteral("Transit Day"), 600);
    lblYear = NewLabel(this, QStringLiteral("lblYear"), QStringLiteral("Transit Year"), 960);
    txtMonth = NewBox(this, QStringLiteral("txtMonth"), 240);
    txtDay = NewBox(this, QStringLiteral("txtDay"), 600);
    txtYear = NewBox(this, QStringLiteral("txtYear"), 960);
    for (QLineEdit* t : {txtMonth, txtDay, txtYear})
        t->installEventFilter(this);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(platform::TwipsRect(720, 1440, 1095, 495));
    cmdOK->setFont(SansBold());
    // Enter in one of the boxes presses OK.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &NewDate::cmdOK_Click);
}

void NewDate::Form_Load()
{
    core::CoreState& s = core::State();
    // The day is also left as text in the shared DateText, in the order of the DateOrder setting.
    s.DateText = core::JulianDayToDateText(s.TransitDayNumber, core::Config().DateOrder);
    // The boxes take the same date as numbers, without leading zeros.
    const core::CalendarDate d = core::JulianDayToDate(s.TransitDayNumber);
    txtMonth->setText(QString::number(d.Month));
    txtDay->setText(QString::number(d.Day));
    txtYear->setText(QString::number(d.Year));
}

// The selection waits for the event loop, because the mouse press that gives the focus is handled
// after this event and would clear it again. With box as the timer's context nothing runs if the
// box is deleted first. The event itself is passed on.
bool NewDate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void NewDate::cmdOK_Click()
{
    // A box without a number gives no day: the user is asked to fill it.
    for (QLineEdit* box : {txtMonth, txtDay, txtYear}) {
        if (box->text().trimmed().isEmpty()) {
            platform::ShowMessage(QStringLiteral("Please enter the transit month, day and year."),
                                  QStringLiteral("Information"), platform::MsgIcon::Exclamation);
            box->setFocus();
            return;
        }
    }
    // A day that is not in the calendar gives no day number either: a
    // 31 April would list 1 May under another heading.
    const double year = txtYear->text().toDouble(), month = txtMonth->text().toDouble(),
                 day = txtDay->text().toDouble();
    // An empty reason means the date exists. Otherwise the focus goes to the month box when the
    // month is outside 1 to 12 and to the day box in the other cases, as for 31 April.
    const QString why = core::MissingDateReason(year, month, day);
    if (!why.isEmpty()) {
        platform::ShowMessage(QStringLiteral("%1 does not exist: %2. Please correct.")
                                  .arg(core::DayMonthYearText(year, month, day), why),
                              QStringLiteral("Information"), platform::MsgIcon::Exclamation);
        (month < 1 || month > 12 ? txtMonth : txtDay)->setFocus();
        return;
    }
    core::State().TransitDayNumber = core::DateToJulianDay(year, month, day);
    accept();
}

/*
 * Filters typed keys, turns numbers into box text and back, applies the hour and zone-sign rules,
 * and creates the controls of the natal and diurnal input windows. Both windows call the Make
 * functions while they are built and afterwards connect the rules to change signals. ApplyHourRule
 * writes back into the box that triggered it, so it runs inside its own change signal and has to
 * end on a value that it leaves alone. Numbers that the rules work out are written through
 * BoxNumberText.
 */
#include "core/windows/InputBoxes.h"
#include "platform/Clock.h"

#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include "platform/Twips.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace core {

InputLineEdit::InputLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool InputLineEdit::Accepts(QChar c) const
{
    // Backspace, Enter and Tab arrive with control characters as their text, so they pass even a
    // digits-only filter.
    if (allowed_.isEmpty() || c.category() == QChar::Other_Control)
        return true;
    return allowed_.contains(c);
}

void InputLineEdit::keyPressEvent(QKeyEvent* e)
{
    // A target is a QPointer, which reads as null once its widget is deleted. Without a target the
    // arrow key goes on to QLineEdit.
    if (e->key() == Qt::Key_Down && down_) {
        down_->setFocus(Qt::TabFocusReason);
        return;
    }
    if (e->key() == Qt::Key_Up && up_) {
        up_->setFocus(Qt::BacktabFocusReason);
        return;
    }
    const QString text = e->text();
    // With Ctrl or Meta held the key is a command, such as select all, and not text to filter.
    if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (QChar c : text) {
            if (!Accepts(c)) {
                e->accept();   // refused: the key never reaches the box
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void InputLineEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Selected after the click that brought the focus has been handled,
    // so that typing replaces the whole text.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires; without this test a box already left
        // would be shown selected.
        if (hasFocus())
            selectAll();
    });
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the grey background set below.
    setAutoFillBackground(true);
    QPalette p = palette();
    const QColor grey(192, 192, 192);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, grey);
        p.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(128, 128, 128)
                                                                            : QColor(255, 0, 0));
    }
    setPalette(p);
}

void LinkLabel::mousePressEvent(QMouseEvent* e)
{
    // Each press overwrites the flag, so a right press after a left one cancels the pending click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const bool wasPressed = pressed_;
    // Cleared before clicked() is emitted, so a slot that opens another window leaves no press
    // pending here.
    pressed_ = false;
    if (e->button() == Qt::LeftButton && wasPressed && isEnabled() && rect().contains(e->position().toPoint()))
        emit clicked();
}

QFont InputFont(bool bold)
{
    // "MS Sans Serif" is drawn with Liberation Sans.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

void DrawSunkenFrame(QPainter& painter, const QRect& control)
{
    // Bars 15 twips wide, at least one pixel: one line a pixel at 96 dpi,
    // more on a denser screen.
    const int px = platform::TwipsPerPixel();
    // With 15 twips to a pixel this gives 1 line, with 5 it gives 3. For a pixel of 20 twips
    // std::max makes it 20 / 20 = 1, where 15 / 20 would give no line.
    const int lines = std::max(15, px) / px;
    const int left = control.left();
    const int top = control.top();
    const int right = control.left() + control.width() - 1;
    const int bottom = control.top() + control.height() - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen dark(QColor(128, 128, 128), 0);
    const QPen light(QColor(255, 255, 255), 0);
    // The side bars first, then the top and bottom bars over their ends.
    for (int s = 1; s <= lines; ++s) {
        painter.setPen(dark);
        painter.drawLine(left - s, top - s, left - s, bottom + s);
        painter.setPen(light);
        painter.drawLine(right + s, top - s, right + s, bottom + s);
    }
    // Drawn last, the top bar makes the upper right corner grey and the bottom bar makes the lower
    // left one white.
    for (int s = 1; s <= lines; ++s) {
        painter.setPen(dark);
        painter.drawLine(left - s, top - s, right + s, top - s);
        painter.setPen(light);
        painter.drawLine(left - s, bottom + s, right + s, bottom + s);
    }
    painter.restore();
}

QString BoxNumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Six decimals are more than any box needs; they also hide the binary
    // tails of single-precision option values (0.1f).
    double rounded = std::round(value * 1e6) / 1e6;
    // -0.0 compares equal to 0.0, so a tiny negative such as -0.0000001, which rounds to -0.0,
    // becomes plain zero here.
    if (rounded == 0.0)
        rounded = 0.0;   // never "-0"
    QString s = QString::number(rounded, 'f', 6);
    // The decimal point stops this loop, so zeros before it survive: 100 goes from "100.000000" to
    // "100." and then to "100".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Reads the number at the start and ignores what follows: "5.5h" gives 5.5, while "-" gives
// nothing.
std::optional<double> LeadingBoxNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);   // QString::toDouble reads "." whatever the locale
    if (!ok)
        return std::nullopt;
    return v;
}

namespace {
// Unlike LeadingBoxNumber, refuses text after the number: "3x" gives nothing, " 3 " gives 3.
// Digits too many for a double come back as infinity, which ApplyHourRule tests for.
std::optional<double> WholeBoxNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!re.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().toDouble();
}
} // namespace

// Called from textChanged, so a setText() or clear() here that alters the text runs the rule again
// before it returns. Typing 15 shows it: "1" is left alone, "15" selects P.M. and becomes "3", and
// the nested run on "3" changes nothing.
void ApplyHourRule(QLineEdit* hourBox, QRadioButton* pmButton, const QString& emptyMessage)
{
    const QString text = hourBox->text();
    if (text.isEmpty()) {
        platform::ShowMessage(emptyMessage, QStringLiteral("Warning!"), platform::MsgIcon::Information);
        return;
    }
    const auto value = WholeBoxNumber(text);
    if (!value) {
        platform::ShowMessage(QStringLiteral("You are typing too fast. Please slow down."),
                              QStringLiteral("Warning!"), platform::MsgIcon::Information);
        hourBox->selectAll();
        return;
    }
    if (!std::isfinite(*value)) {
        hourBox->clear();   // read as an empty box, with its message
        return;
    }
    // The A.M. button is not touched here; the methods that fill in a clock time set it
    // themselves.
    if (*value == 0) {
        hourBox->setText(QStringLiteral("12"));   // midnight is 12 A.M.
        return;
    }
    if (*value > 12) {
        pmButton->setChecked(true);
        // The result in one step; the rule runs once more on it and
        // leaves it as it is.
        hourBox->setText(BoxNumberText(platform::TwelveHourValue(*value)));
    }
}

void ApplyZoneSignRule(QLineEdit* zoneBox, bool east)
{
    const auto zone = LeadingBoxNumber(zoneBox->text());
    if (!zone)
        return;
    const double magnitude = std::fabs(*zone);
    // East turns both "5" and "-5" into "-5", West turns both into "5", so a second run gives the
    // same result as the first.
    zoneBox->setText(BoxNumberText(east ? -magnitude : magnitude));
}

void FocusMainWindow()
{
    if (!platform::IsLoaded(QStringLiteral("Kestrune")))
        return;
    QWidget* main = platform::Window(QStringLiteral("Kestrune"));
    if (!main)
        return;
    main->activateWindow();
    main->raise();
    main->setFocus(Qt::OtherFocusReason);
}

void KeepClicksOnControl(QWidget* control)
{
    // A plain QLabel ignores mouse events, and Qt then offers them to the parent; the attribute
    // stops them at the control.
    control->setAttribute(Qt::WA_NoMousePropagation, true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* lbl = new QLabel(parent);
    // By default QLabel guesses whether its text is rich text; this shows a caption literally.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setText(caption);
    lbl->setObjectName(QLatin1String(name));
    lbl->setFont(InputFont(false));
    lbl->setGeometry(platform::TwipsRect(l, t, w, h));
    return lbl;
}

InputLineEdit* MakeBox(QWidget* parent, const char* name, const QString& allowed, int l, int t,
                             int w, int h)
{
    auto* box = new InputLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(InputFont(true));
    box->SetAllowedCharacters(allowed);
    box->setGeometry(platform::TwipsRect(l, t, w, h));
    return box;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h,
                     const char* firstName, const QString& first, const char* secondName,
                     const QString& second, bool firstSelected, QRadioButton*& firstButton,
                     QRadioButton*& secondButton)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(InputFont(false));
    frame->setGeometry(platform::TwipsRect(l, t, w, h));
    // Both buttons are children of the frame because Qt makes radio buttons exclusive among
    // siblings. That keeps the AM/PM pair independent of the E/W and N/S pairs in the same window.
    firstButton = new QRadioButton(first, frame);
    firstButton->setObjectName(QLatin1String(firstName));
    secondButton = new QRadioButton(second, frame);
    secondButton->setObjectName(QLatin1String(secondName));
    for (QRadioButton* b : {firstButton, secondButton})
        b->setFont(InputFont(true));
    firstButton->setGeometry(platform::TwipsRect(120, 240, w - 240, 240));
    secondButton->setGeometry(platform::TwipsRect(120, 480, w - 240, 240));
    (firstSelected ? firstButton : secondButton)->setChecked(true);
    return frame;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(InputFont(true));
    b->setGeometry(platform::TwipsRect(l, t, w, h));
    return b;
}

LinkLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                         int h)
{
    auto* lbl = new LinkLabel(caption, parent);
    lbl->setObjectName(QLatin1String(name));
    lbl->setFont(InputFont(false));
    lbl->setGeometry(platform::TwipsRect(l, t, w, h));
    return lbl;
}

} // namespace core

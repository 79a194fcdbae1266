#pragma once
// Pieces shared by the natal and the diurnal input windows: the filtered
// text box, the link label, the sunken label frame, the hour-box and
// zone-sign rules and the way numbers are written into the boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <optional>

class QGroupBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QWidget;

namespace core {

// A text box of an input window. It keeps only the typed characters that
// its filter lets through (Backspace and other control keys always pass;
// an empty filter lets everything through), selects its whole text when it
// gets the focus, and moves the focus on Down/Up when targets are set.
class InputLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit InputLineEdit(QWidget* parent = nullptr);

    void SetAllowedCharacters(const QString& allowed) { allowed_ = allowed; }
    QString AllowedCharacters() const { return allowed_; }
    // Whether a typed character reaches the box.
    bool Accepts(QChar c) const;

    void SetArrowTargets(QWidget* down, QWidget* up)
    {
        down_ = down;
        up_ = up;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    QString allowed_;
    QPointer<QWidget> down_;
    QPointer<QWidget> up_;
};

// A label used as a link: red on light grey, centred; a left click on it
// emits clicked(). Disabled, it is greyed and does nothing.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

// "MS Sans Serif" 8.25, the font of the input windows' controls.
QFont InputFont(bool bold);

// The sunken frame drawn around a label: one grey line just outside its
// left and top edges and one white line just outside its right and
// bottom edges.
void DrawSunkenFrame(QPainter& painter, const QRect& control);

// A number as the program writes it into a box: "." as the decimal point
// whatever the locale, no leading blank, no trailing zeros, never "-0".
QString BoxNumberText(double value);

// The number a box holds, or nothing when the text is empty or does not
// start with a number.
std::optional<double> LeadingBoxNumber(const QString& text);

// The hour-box rule, run on every change of an hour box: an empty box
// shows emptyMessage; 0 becomes 12; a value above 12 selects P.M. and
// becomes the value minus 12; a text that is not a number is selected
// after a warning.
void ApplyHourRule(QLineEdit* hourBox, QRadioButton* pmButton, const QString& emptyMessage);

// The zone-sign rule: East leaves -|zone| in the box, West |zone|. A box
// that holds no number is left as it is.
void ApplyZoneSignRule(QLineEdit* zoneBox, bool east);

// Gives the focus to the main window when it is loaded.
void FocusMainWindow();

// Keeps mouse clicks on a child control from reaching the window's
// background handler.
void KeepClicksOnControl(QWidget* control);

// The digits, the base of the number boxes' filters.
inline const QString kDigits = QStringLiteral("0123456789");

// Controls of the input windows, placed in twips of the window's client
// area and named as everywhere else in the program.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int l, int t, int w = 1335,
                  int h = 255);
InputLineEdit* MakeBox(QWidget* parent, const char* name, const QString& allowed, int l, int t, int w,
                       int h = 360);
// A frame holding two option buttons at (120, 240) and (120, 480).
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h,
                     const char* firstName, const QString& first, const char* secondName,
                     const QString& second, bool firstSelected, QRadioButton*& firstButton,
                     QRadioButton*& secondButton);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                        int h);
// A link label ("TZ Help", "ACS Atlas").
LinkLabel* MakeLinkLabel(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                         int h);

} // namespace core

#include "reports/windows/MEANINGS.h"

#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "reports/ReportsState.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using platform::TwipsRect;
using reports::MeaningsButton;
using reports::Reports;

namespace reports {

void PlaceBesideDataWindow(QWidget* w)
{
    QPoint at = w->pos();
    if (QWidget* data = platform::LoadedWindow(QStringLiteral("OutputD1")))
        at = QPoint(data->x() + data->frameGeometry().width(), data->y());
    QScreen* screen = w->screen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        const QSize outer = w->frameGeometry().size().expandedTo(w->size());
        if (at.x() + outer.width() > avail.right() + 1)
            at.setX(std::max(avail.left(), avail.right() + 1 - outer.width()));
        if (at.y() + outer.height() > avail.bottom() + 1)
            at.setY(std::max(avail.top(), avail.bottom() + 1 - outer.height()));
    }
    w->move(at);
}

void mnuDataMeaningsNatal_Click()
{
    // Always a fresh window, so the selections return to their defaults.
    if (platform::IsLoaded(platform::FormName<MEANINGS>()))
        platform::Unload(platform::FormName<MEANINGS>());
    platform::Form<MEANINGS>();
}

} // namespace reports

namespace {

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption, const QStringList& captions,
                     QList<QRadioButton*>& buttons, QRect geometry, QObject* filter)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], frame);
        b->setObjectName(QStringLiteral("Option%1_%2").arg(QLatin1Char(name[5])).arg(i));
        b->setGeometry(TwipsRect(120, 240 + 240 * i, 1320, 240));
        b->installEventFilter(filter);
        group->addButton(b, i);
        buttons << b;
    }
    return frame;
}

} // namespace

MEANINGS::MEANINGS() : QDialog(platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("MEANINGS"));
    setWindowTitle(QStringLiteral("Natal Chart Meanings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(TwipsRect(0, 0, 4830, 6825).size());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Frame1 = MakeFrame(this, "Frame1", "Sign/Asc Sign", reports::MeaningsSignCaptions(), Option1,
                       TwipsRect(60, 60, 1500, 3240), this);
    Frame2 = MakeFrame(this, "Frame2", "Houses", reports::MeaningsHouseCaptions(), Option2,
                       TwipsRect(1620, 60, 1500, 3240), this);
    Frame4 = MakeFrame(this, "Frame4", "Aspects", reports::MeaningsAspectCaptions(), Option4,
                       TwipsRect(3180, 60, 1590, 1080), this);
    Frame3 = MakeFrame(this, "Frame3", "Planets", reports::MeaningsPlanetCaptions(), Option3,
                       TwipsRect(60, 3420, 1500, 3000), this);
    Frame5 = MakeFrame(this, "Frame5", "2nd Planet", reports::MeaningsPlanetCaptions(), Option5,
                       TwipsRect(1620, 3420, 1500, 3000), this);

    struct ButtonSpec {
        QPushButton** member;
        const char* name;
        const char* caption;
    };
    const ButtonSpec specs[] = {
        {&OKRisingSign, "OKRisingSign", "&Rising sign"}, {&OKHouses, "OKHouses", "Planet &house"},
        {&OKSigns, "OKSigns", "Planet in &sign"},        {&OKAspects, "OKAspects", "&Aspects"},
        {&Command1, "Command1", "Hel&p"},
    };
    int k = 0;
    for (const ButtonSpec& s : specs) {
        auto* b = new QPushButton(QString::fromLatin1(s.caption), this);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setAutoDefault(false);
        b->setGeometry(TwipsRect(3240, 1380 + 600 * k, 1470, 420));
        *s.member = b;
        ++k;
    }
    connect(OKRisingSign, &QPushButton::clicked, this, &MEANINGS::OKRisingSign_Click);
    connect(OKHouses, &QPushButton::clicked, this, &MEANINGS::OKHouses_Click);
    connect(OKSigns, &QPushButton::clicked, this, &MEANINGS::OKSigns_Click);
    connect(OKAspects, &QPushButton::clicked, this, &MEANINGS::OKAspects_Click);
    connect(Command1, &QPushButton::clicked, this, &MEANINGS::Command1_Click);
}

void MEANINGS::Form_Load()
{
    auto& s = Reports();
    s.SelectedSign = 6;
    s.SelectedHouse = 6;
    s.SelectedPlanet = 0;
    s.SelectedAspectKind = 2;
    s.SelectedSecondPlanet = 1;
    Option1[s.SelectedSign]->setChecked(true);
    Option2[s.SelectedHouse]->setChecked(true);
    Option3[s.SelectedPlanet]->setChecked(true);
    Option4[s.SelectedAspectKind]->setChecked(true);
    Option5[s.SelectedSecondPlanet]->setChecked(true);
    reports::PlaceBesideDataWindow(this);
    show();
    reports::PlaceBesideDataWindow(this);   // again, now that the frame is known
}

bool MEANINGS::Locate(QObject* o, int* array, int* index) const
{
    const QList<QRadioButton*>* arrays[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
    for (int a = 0; a < 5; ++a) {
        const int i = arrays[a]->indexOf(static_cast<QRadioButton*>(o));
        if (i >= 0) {
            *array = a + 1;
            *index = i;
            return true;
        }
    }
    return false;
}

bool MEANINGS::eventFilter(QObject* watched, QEvent* event)
{
    int array = 0;
    int index = 0;
    if (event->type() == QEvent::FocusIn && Locate(watched, &array, &index)) {
        // The focus the window gets when shown keeps the load's values;
        // the user's focus (mouse, keys) stores the choice.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason &&
            reason != Qt::PopupFocusReason)
            Option_GotFocus(array, index);
    } else if (event->type() == QEvent::MouseButtonPress && Locate(watched, &array, &index)) {
        Option_GotFocus(array, index);
    } else if (event->type() == QEvent::MouseButtonDblClick && Locate(watched, &array, &index)) {
        Option_GotFocus(array, index);
        static_cast<QRadioButton*>(watched)->setChecked(true);
        Option_DblClick(array, index);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MEANINGS::Option_GotFocus(int array, int index)
{
    auto& s = Reports();
    int* targets[] = {&s.SelectedSign, &s.SelectedHouse, &s.SelectedPlanet, &s.SelectedAspectKind,
                      &s.SelectedSecondPlanet};
    *targets[array - 1] = index;
}

void MEANINGS::Option_DblClick(int array, int)
{
    if (array == 1)
        OKRisingSign_Click();
    else if (array == 2)
        OKHouses_Click();
    else if (array == 4)
        OKAspects_Click();
}

void MEANINGS::OKRisingSign_Click()
{
    reports::RunMeaningsButton(MeaningsButton::RisingSign);
}

void MEANINGS::OKHouses_Click()
{
    reports::RunMeaningsButton(MeaningsButton::PlanetHouse);
}

void MEANINGS::OKSigns_Click()
{
    reports::RunMeaningsButton(MeaningsButton::PlanetInSign);
}

void MEANINGS::OKAspects_Click()
{
    reports::RunMeaningsButton(MeaningsButton::Aspects);
}

void MEANINGS::Command1_Click()
{
    platform::ShowMessage(reports::MeaningsHelpText(), QStringLiteral("Helpful Hints"), platform::MsgIcon::Information);
}

/*
 * Lets the user pick a sign, a house, an aspect and two planets and runs one of four
 * interpretations; it also holds the window placing that the two keyword windows use. The radio
 * buttons write indexes into Reports(), and the slots pass RunMeaningsButton only the kind of
 * button pressed, so the picks travel through that shared state. Form_Load sets the picks and
 * checks the matching radio buttons before the window is shown.
 */
#include "reports/windows/MEANINGS.h"

#include "core/Config.h"
#include "pages/windows/DataWindowWidth.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "reports/ReportsState.h"
#include "reports/windows/OptionFrames.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using platform::TwipsRect;
using reports::MeaningsButton;
using reports::Reports;

namespace reports {

// Puts w against the right edge of the Data window, or of the place where that window would open,
// then pulls it back inside the free area of its screen. It only moves w, so it can be called
// before w is shown.
void PlaceBesideDataWindow(QWidget* w)
{
    QPoint at = w->pos();
    if (QWidget* data = platform::LoadedWindow(QStringLiteral("OutputD1"))) {
        // x() and y() count the window frame, so adding the frame geometry's width gives the first
        // pixel column to the right of the Data window.
        at = QPoint(data->x() + data->frameGeometry().width(), data->y());
    } else {
        // Beside the spot where the Data window will open, so that it does
        // not open over this window.
        const core::ConfigState& c = core::Config();
        // The kept placement is in twips, in the order top, left, height, width. It is brought
        // back on screen before its fields are turned into pixels, so that w lines up with where
        // the window will really open.
        const platform::TwipsPlacement opens =
            platform::BringBackOnScreen(platform::TwipsPlacement{c.DataTop, c.DataLeft, c.DataHeight, c.DataWidth});
        QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"));
        // A visible main window already has a frame to measure; without one, w itself is measured.
        const QMargins frame = platform::WindowFrame(main && main->isVisible() ? main : w);
        int top = platform::TwipsToPixels(opens.Top);
        // The Data window opens below the main window, never over it.
        if (main && main->isVisible())
            top = std::max(top, platform::OuterRectForClient(main->geometry(), frame).bottom() + 1);
        // At its first placement the Data window opens wider than the kept
        // width, to hold the widest page line.
        const int width = pages::DataWindowOpeningWidth(platform::TwipsToPixels(opens.Width));
        // The opening width leaves out the frame, so both sides are added. With left 100, width
        // 600 and sides of 8, w goes to 717, one pixel clear of the outer edge.
        at = QPoint(platform::TwipsToPixels(opens.Left) + width + frame.left() +
                        frame.right() + 1,
                    top);
    }
    QScreen* screen = w->screen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        // Before the first show frameGeometry() has no frame in it, so the clamp below is exact
        // only on the call made after show().
        const QSize outer = w->frameGeometry().size().expandedTo(w->size());
        // right() is the last pixel inside the area, hence the + 1. In an area 1920 wide from 0, a
        // window 400 wide at 1700 would end at 2100 and is moved to 1520. One wider than the area
        // starts at its left edge, so its beginning stays in view.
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

MEANINGS::MEANINGS() : QDialog(platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("MEANINGS"));
    setWindowTitle(QStringLiteral("Natal Chart Meanings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(TwipsRect(0, 0, 4830, 6825).size());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // A double-click on a sign, house or aspect runs its button; on a planet
    // it only chooses.
    auto* frames = new reports::OptionFrames(this);
    Frame1 = frames->Add("Frame1", "Sign/Asc Sign", reports::MeaningsSignCaptions(), TwipsRect(60, 60, 1500, 3240),
                         120, 1320, Option1, [](int i) { Reports().SelectedSign = i; }, [this] { OKRisingSign_Click(); });
    Frame2 = frames->Add("Frame2", "Houses", reports::MeaningsHouseCaptions(), TwipsRect(1620, 60, 1500, 3240), 120,
                         1320, Option2, [](int i) { Reports().SelectedHouse = i; }, [this] { OKHouses_Click(); });
    Frame4 = frames->Add("Frame4", "Aspects", reports::MeaningsAspectCaptions(), TwipsRect(3180, 60, 1590, 1080),
                         120, 1320, Option4, [](int i) { Reports().SelectedAspectKind = i; }, [this] { OKAspects_Click(); });
    Frame3 = frames->Add("Frame3", "Planets", reports::MeaningsPlanetCaptions(), TwipsRect(60, 3420, 1500, 3000),
                         120, 1320, Option3, [](int i) { Reports().SelectedPlanet = i; });
    Frame5 = frames->Add("Frame5", "2nd Planet", reports::MeaningsPlanetCaptions(), TwipsRect(1620, 3420, 1500, 3000),
                         120, 1320, Option5, [](int i) { Reports().SelectedSecondPlanet = i; });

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
    // The tops run from 1380 to 3780 in steps of 600, below the Aspects frame, which ends at 1140.
    // The ampersands mark the Alt keys R, H, S, A and P, which must stay different from one
    // another.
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
    // The selections are stored first and then used as the list indexes, so the checked buttons
    // agree with them. Each number must lie within its list, because QList's operator[] needs a
    // valid index.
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

// Also runs on a double-click in the Sign/Asc Sign frame, after the choice is stored in Reports().
void MEANINGS::OKRisingSign_Click()
{
    reports::RunMeaningsButton(MeaningsButton::RisingSign);
}

void MEANINGS::OKHouses_Click()
{
    reports::RunMeaningsButton(MeaningsButton::PlanetHouse);
}

// No double-click leads here: the one on a sign goes to OKRisingSign_Click.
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

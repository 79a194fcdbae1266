// The meanings window: selections to key and file, the refusals, and the
// window as a user clicks it.
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/Meanings.h"
#include "reports/ReportsState.h"
#include "reports/TextReaders.h"
#include "reports/windows/MEANINGS.h"
#include "reports/ReportsTestSupport.h"

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace reports;
using reports_test::ReportsTest;

namespace {

// Tests how five selections become either a section key with its file or a refusal, first by
// calling MeaningsSection directly and then through the window's buttons. The selections live in
// the shared Reports() state, so Select has to run before each direct lookup. FileHoldsKey then
// confirms that an accepted key really occurs in the named file. The window tests read the outcome
// from TextSectionKey and TextFilePath, and clear the key first where an action must leave it
// alone.
const char* kInfo = "Information";

// Indexes from 0, as the window's option buttons number them. Sign and house run to 11. Planet and
// second run from the Sun at 0 to Pluto at 9, with the Ascendant at 10. Kind is 0 for blending, 1
// for harmonizing and 2 for discordant.
struct Selection {
    int sign, house, planet, kind, second;
};

// Overwrites all five selections, so nothing from the case before can leak into the next lookup.
void Select(const Selection& s)
{
    Reports().SelectedSign = s.sign;
    Reports().SelectedHouse = s.house;
    Reports().SelectedPlanet = s.planet;
    Reports().SelectedAspectKind = s.kind;
    Reports().SelectedSecondPlanet = s.second;
}

// True when the shipped file holds a key line for key.
bool FileHoldsKey(const QString& file, const QString& key)
{
    // A file that cannot be read counts as one without the key, so the caller's check fails with
    // its own message.
    const auto lines = platform::ReadTextLines(ProgramTextFile(file));
    if (!lines)
        return false;
    // Matching is left to IsKeyLine instead of plain equality, because a key such as "SUN in" is
    // only the start of a heading like "SUN in Gemini".
    for (const QString& line : *lines)
        if (IsKeyLine(line, key))
            return true;
    return false;
}

class MeaningsTest : public ReportsTest {};

} // namespace

TEST_F(MeaningsTest, SelectionsToKeyAndFileOrRefusal)
{
    struct Case {
        const char* what;
        MeaningsButton button;
        Selection sel;
        const char* key;
        const char* file;
        const char* refusal;
    };
    // Sign files take the first three letters of the sign, and house files the index plus one, so
    // house 11 reads HOUSE_12.TXT. An aspect reads the file of the planet on the left. Refusals
    // have an order: Mercury harmonizing with the Sun, {0, 0, 2, 1, 0}, is told about the wrong
    // order and not about the distance. Rows with a refusal expect both key and file to be empty.
    const Case cases[] = {
        {"load defaults, rising", MeaningsButton::RisingSign, {6, 6, 0, 2, 1}, "LIBRA rising", "RISING.TXT", ""},
        {"Pisces rising", MeaningsButton::RisingSign, {11, 0, 5, 0, 0}, "PISCES rising", "RISING.TXT", ""},
        {"Sun in Libra", MeaningsButton::PlanetInSign, {6, 6, 0, 2, 1}, "SUN in", "SIGN_Lib.TXT", ""},
        {"Capricorn reads SIGN_Cap", MeaningsButton::PlanetInSign, {9, 0, 4, 0, 0}, "MARS in", "SIGN_Cap.TXT", ""},
        {"Sagittarius: first three letters", MeaningsButton::PlanetInSign, {8, 0, 6, 0, 0}, "SATURN in",
         "SIGN_Sag.TXT", ""},
        {"Uranus in a sign the file delineates", MeaningsButton::PlanetInSign, {0, 0, 7, 0, 0}, "URANUS in",
         "SIGN_Ari.TXT", ""},
        {"Pluto in a sign the file delineates", MeaningsButton::PlanetInSign, {11, 0, 9, 0, 0}, "PLUTO in",
         "SIGN_Pis.TXT", ""},
        {"Ascendant in a sign is the rising sign", MeaningsButton::PlanetInSign, {3, 0, 10, 0, 0}, "CANCER rising",
         "RISING.TXT", ""},
        {"Moon in the 7th", MeaningsButton::PlanetHouse, {0, 6, 1, 0, 0}, "MOON in", "HOUSE_7.TXT", ""},
        {"12th house", MeaningsButton::PlanetHouse, {0, 11, 9, 0, 0}, "PLUTO in", "HOUSE_12.TXT", ""},
        {"Ascendant in a house", MeaningsButton::PlanetHouse, {0, 0, 10, 0, 0}, "", "",
         "The Ascendant is always the 1st house cusp. It cannot be in a house."},
        {"load defaults, aspect", MeaningsButton::Aspects, {6, 6, 0, 2, 1}, "Sun discordant to Moon", "Sun.TXT", ""},
        {"Sun harmonizing with Venus", MeaningsButton::Aspects, {0, 0, 0, 1, 3}, "Sun harmonizing with Venus",
         "Sun.TXT", ""},
        {"Sun discordant to Venus", MeaningsButton::Aspects, {0, 0, 0, 2, 3}, "", "",
         "Venus can never by far enough away from the Sun to have this kind of aspect."},
        {"Sun blending with Mercury", MeaningsButton::Aspects, {0, 0, 0, 0, 2}, "Sun blending with Mercury",
         "Sun.TXT", ""},
        {"Sun harmonizing with Mercury", MeaningsButton::Aspects, {0, 0, 0, 1, 2}, "", "",
         "Mercury can never by far enough away from the Sun to have this kind of aspect."},
        {"Mercury blending with Venus", MeaningsButton::Aspects, {0, 0, 2, 0, 3}, "Mercury blending with Venus",
         "Mercury.TXT", ""},
        {"Mercury discordant to Venus", MeaningsButton::Aspects, {0, 0, 2, 2, 3}, "", "",
         "Venus can never by far enough away from Mercury to have this kind of aspect."},
        {"Moon then Sun: check 1", MeaningsButton::Aspects, {0, 0, 1, 0, 0}, "", "",
         "Please select a higher planet on the left than on the right."},
        {"check 1 comes before the Sun-Mercury check", MeaningsButton::Aspects, {0, 0, 2, 1, 0}, "", "",
         "Please select a higher planet on the left than on the right."},
        {"a planet with itself", MeaningsButton::Aspects, {0, 0, 4, 1, 4}, "", "",
         "A planet cannot aspect itself. Select a different planet."},
        {"Ascendant with itself", MeaningsButton::Aspects, {0, 0, 10, 0, 10}, "", "",
         "A planet cannot aspect itself. Select a different planet."},
        {"Neptune discordant to the Ascendant", MeaningsButton::Aspects, {0, 0, 8, 2, 10},
         "Neptune discordant to Ascendant", "Neptune.TXT", ""},
        {"a selection out of range", MeaningsButton::RisingSign, {12, 0, 0, 0, 0}, "", "",
         "Please choose one button in each frame."},
    };
    for (const Case& c : cases) {
        Select(c.sel);
        const MeaningsLookup got = MeaningsSection(c.button);
        EXPECT_EQ(got.refusal, QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_EQ(got.key, QString::fromUtf8(c.key)) << c.what;
        EXPECT_EQ(got.file, QString::fromUtf8(c.file)) << c.what;
        // A refusal names no file, so only accepted selections are looked up in the shipped texts.
        if (got.refusal.isEmpty()) {
            EXPECT_TRUE(FileHoldsKey(got.file, got.key)) << c.what << ": no section in the shipped " << c.file;
        }
    }
}

TEST_F(MeaningsTest, AnOuterPlanetIsRefusedOnlyWhereItsSignTextIsAbsent)
{
    // A sign file of the user's own that writes up the Sun to Saturn only.
    QFile file(ProgramTextFile(QStringLiteral("SIGN_GEM.TXT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each section is a heading, its text and a line with a single star. Sun and Saturn have one
    // here, while Uranus, Neptune and Pluto do not.
    file.write("SUN in Gemini\r\nA quick and curious Sun. It talks.\r\n*\r\n\r\n"
               "SATURN in Gemini\r\nSaturn in Gemini learns slowly. It weighs words.\r\n*\r\n\r\n");
    // QFile buffers its writes, so the file is closed before the lookups below read it.
    file.close();
    // Uranus, Neptune and Pluto, with sign 2 for Gemini.
    for (int planet : {7, 8, 9}) {
        Select({2, 0, planet, 0, 0});
        const MeaningsLookup got = MeaningsSection(MeaningsButton::PlanetInSign);
        EXPECT_EQ(got.refusal, QStringLiteral("Uranus - Pluto sign positions are not delineated.")) << planet;
    }
    // Saturn, at index 6, has a section in the same file and must still be accepted.
    Select({2, 0, 6, 0, 0});
    EXPECT_EQ(MeaningsSection(MeaningsButton::PlanetInSign).key, QStringLiteral("SATURN in"));
    // The shipped files write up every planet in every sign.
    for (int sign = 0; sign < 12; ++sign)
        for (int planet : {7, 8, 9}) {
            // Gemini's file was replaced above and no longer holds these planets.
            if (sign == 2)
                continue;
            Select({sign, 0, planet, 0, 0});
            const MeaningsLookup got = MeaningsSection(MeaningsButton::PlanetInSign);
            EXPECT_TRUE(got.refusal.isEmpty()) << sign << " " << planet << ": " << got.refusal.toStdString();
            EXPECT_TRUE(FileHoldsKey(got.file, got.key)) << got.key.toStdString() << " in " << got.file.toStdString();
        }
}

TEST_F(MeaningsTest, EveryAcceptedSelectionFindsAShippedSection)
{
    const MeaningsButton buttons[] = {MeaningsButton::RisingSign, MeaningsButton::PlanetHouse,
                                      MeaningsButton::PlanetInSign, MeaningsButton::Aspects};
    // Counts accepted lookups, so that a run in which nearly everything was refused cannot pass as
    // a success.
    int looked = 0;
    for (int sign = 0; sign < 12; ++sign)
        for (int planet = 0; planet < 11; ++planet)
            for (int kind = 0; kind < 3; ++kind)
                for (int second = 0; second < 11; ++second) {
                    // The house runs with the sign's index; all twelve are met.
                    Select({sign, sign, planet, kind, second});
                    for (MeaningsButton b : buttons) {
                        // Aspect kind and second planet matter to the Aspects button alone. The
                        // other three are tried once for each sign and planet, when both are 0,
                        // instead of 33 times.
                        if (b != MeaningsButton::Aspects && (kind || second))
                            continue;
                        const MeaningsLookup m = MeaningsSection(b);
                        // A refusal is a valid answer here; the wording is checked in the tests
                        // above.
                        if (!m.refusal.isEmpty())
                            continue;
                        ++looked;
                        ASSERT_TRUE(FileHoldsKey(m.file, m.key)) << m.key.toStdString() << " in "
                                                                 << m.file.toStdString();
                    }
                }
    // The three other buttons can give at most 12 x 11 x 3 = 396 lookups, so passing 500 takes
    // accepted aspects as well.
    EXPECT_GT(looked, 500);
}

TEST_F(MeaningsTest, WindowClickedAsAUser)
{
    platform::MessageCapture boxes;
    // Any value other than 6 will do: it shows that opening the window sets the sign itself.
    Reports().SelectedSign = 0;
    ASSERT_TRUE(platform::HasService(QStringLiteral("Kestrune.mnuDataMeaningsNatal_Click")));
    platform::CallService(QStringLiteral("Kestrune.mnuDataMeaningsNatal_Click"));
    auto* w = platform::Form<MEANINGS>();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Natal Chart Meanings"));
    QCoreApplication::processEvents();
    // The load's selections, and the buttons that show them.
    const auto& s = Reports();
    // Libra, the 7th house, the Sun, discordant and the Moon, as indexes from 0. The checks that
    // follow see that the buttons agree with these stored values.
    EXPECT_EQ((std::vector<int>{s.SelectedSign, s.SelectedHouse, s.SelectedPlanet, s.SelectedAspectKind,
                                s.SelectedSecondPlanet}),
              (std::vector<int>{6, 6, 0, 2, 1}));
    EXPECT_TRUE(w->Option1[6]->isChecked());
    EXPECT_EQ(w->Option1[6]->text(), QStringLiteral("Libra"));
    EXPECT_TRUE(w->Option2[6]->isChecked());
    EXPECT_TRUE(w->Option3[0]->isChecked());
    EXPECT_TRUE(w->Option4[2]->isChecked());
    EXPECT_TRUE(w->Option5[1]->isChecked());
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("Sign/Asc Sign"));
    EXPECT_EQ(w->Frame5->title(), QStringLiteral("2nd Planet"));

    // The defaults: Sun discordant to Moon.
    w->OKAspects->click();
    EXPECT_EQ(Reports().TextSectionKey, QStringLiteral("Sun discordant to Moon"));
    EXPECT_TRUE(Reports().TextFilePath.endsWith(QStringLiteral("Sun.TXT")));

    // A click stores the choice; Venus discordant to the Sun is refused.
    QTest::mouseClick(w->Option5[3], Qt::LeftButton);
    EXPECT_EQ(Reports().SelectedSecondPlanet, 3);
    // The key still holds the Sun and Moon section from the click before. Cleared, it stays empty
    // only if the refused click stores nothing.
    Reports().TextSectionKey.clear();
    w->OKAspects->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text,
              QStringLiteral("Venus can never by far enough away from the Sun to have this kind of aspect."));
    EXPECT_EQ(boxes.messages[0].title, QString::fromLatin1(kInfo));
    EXPECT_EQ(boxes.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(Reports().TextSectionKey.isEmpty()) << "no page after a refusal";

    // Double-clicks: a sign runs Rising sign, a house Planet house, an aspect
    // Aspects; a planet does nothing.
    QTest::mouseDClick(w->Option1[9], Qt::LeftButton);
    EXPECT_EQ(Reports().TextSectionKey, QStringLiteral("CAPRICORN rising"));
    // The planet is still the Sun from the load, so the key is "SUN in" and only the file tells
    // which house was chosen.
    QTest::mouseDClick(w->Option2[11], Qt::LeftButton);
    EXPECT_EQ(Reports().TextSectionKey, QStringLiteral("SUN in"));
    EXPECT_TRUE(Reports().TextFilePath.endsWith(QStringLiteral("HOUSE_12.TXT")));
    // The second planet is still Venus from the click further up. Harmonizing is accepted for the
    // Sun and Venus where discordant was refused, so this double-click must both store kind 1 and
    // run the lookup.
    QTest::mouseDClick(w->Option4[1], Qt::LeftButton);
    EXPECT_EQ(Reports().TextSectionKey, QStringLiteral("Sun harmonizing with Venus"));
    // Emptied so that a lookup started by the planet's double-click would show. The selection
    // itself must still change to 4.
    Reports().TextSectionKey.clear();
    QTest::mouseDClick(w->Option3[4], Qt::LeftButton);
    EXPECT_EQ(Reports().SelectedPlanet, 4);
    EXPECT_TRUE(Reports().TextSectionKey.isEmpty());

    // Help.
    boxes.messages.clear();
    // The list was cleared just before, so the help box is the first and only entry.
    w->Command1->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Helpful Hints"));
    EXPECT_EQ(boxes.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxes.messages[0].text, QStringLiteral("1. Double-click on Sign/Asc Sign for interpretation.\r\n"
                                                     "2. Double-click on House for interpretation.\r\n"
                                                     "3. Double-click on Aspect for interpretation."));
    w->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("meanings_window.png")));

    // The menu rebuilds the window with fresh defaults.
    platform::CallService(QStringLiteral("Kestrune.mnuDataMeaningsNatal_Click"));
    // The window is asked for again, since the menu has built a new one and w belongs to the one
    // before. The planet goes from 4, set by the double-click, back to 0.
    auto* again = platform::Form<MEANINGS>();
    EXPECT_EQ(Reports().SelectedPlanet, 0);
    EXPECT_TRUE(again->Option3[0]->isChecked());
}

TEST_F(MeaningsTest, AMissingFileIsToldAndTheWindowStaysOnScreen)
{
    platform::MessageCapture boxes;
    // Removed before the window opens. The load selects Libra, so the Rising sign button gets past
    // the refusals and reaches the absent file.
    QFile::remove(ProgramTextFile(QStringLiteral("RISING.TXT")));
    platform::CallService(QStringLiteral("Kestrune.mnuDataMeaningsNatal_Click"));
    auto* w = platform::Form<MEANINGS>();
    w->OKRisingSign->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    // Only the start of the message is compared; what follows it is left open.
    EXPECT_TRUE(boxes.messages[0].text.startsWith(QStringLiteral("Cannot find the file called ")));
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    // screen() returns a pointer, so the position is checked only when there is a screen to
    // measure against.
    if (QScreen* screen = w->screen()) {
        // QRect::right() is the last column inside a rectangle on both sides of this comparison,
        // so equal values mean the window just touches the edge. The frame is used so that the
        // window's border counts too.
        EXPECT_LE(w->frameGeometry().right(), screen->availableGeometry().right());
        EXPECT_GE(w->x(), screen->availableGeometry().left());
    }
}

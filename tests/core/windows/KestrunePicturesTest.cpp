// Pictures of the main window and the splash for a person to look at.
#include "common/KestruneTestSupport.h"

#include "core/windows/About.h"
#include "core/windows/StatusDlg.h"
#include "core/windows/TipOfTheDay.h"
#include "core/windows/Title.h"

#include <QPushButton>
#include <gtest/gtest.h>

// Little is asserted about the look: the checks cover sizes and the saving of two pictures, and
// the files are left for the eye.
TEST(KestrunePictures, GrabsTheMainWindowAndTheSplash)
{
    const QString out = testing_support::TestOutputDir();
    {
        // The inner block ends the main window's run before the splash is registered and loaded on
        // its own.
        kestrune_test::MainWindowRun run;
        Kestrune* k = run.Start();
        k->Timer1_Timer();
        const QPixmap main = k->grab();
        EXPECT_GT(main.width(), 500);
        EXPECT_TRUE(main.save(out + "/main-window.png"));
        platform::Form<frmTip>()->grab().save(out + "/tip-of-the-day.png");
        platform::Form<About>()->grab().save(out + "/about.png");
        core::ShowProgress(5, 12);
        platform::LoadedWindow("StatusDlg")->grab().save(out + "/progress.png");
    }
    core::RegisterMainWindows();
    TITLE* t = platform::Form<TITLE>();
    t->cmdOK->setVisible(true);
    const QPixmap splash = t->grab();
    EXPECT_EQ(splash.size(), t->size());
    EXPECT_TRUE(splash.save(out + "/splash.png"));
    // The splash was loaded outside a MainWindowRun, so the test unloads it itself.
    platform::UnloadAll();
    kestrune_test::FlushDeletes();
}

// Long values in a message: a pasted value or a list line of thousands of
// characters must not make its box wider or taller than the screen.
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
const QChar kEllipsis(0x2026);
}

// Covers both limits: one on a run without spaces, one on a whole line. Each text is checked
// twice, straight from ShortenLongValues and as ShowMessage hands it on.
TEST(MessageShortening, LongRunsAndLinesKeepTheirEndsAroundAnEllipsis)
{
    const QString path = QStringLiteral("/home/ann/charts/") + QString(90, QLatin1Char('a')) + QStringLiteral(".FIL");
    // The brackets touch the run, so they count in it: 5405 characters become 80 (the bracket and
    // 79 of the run), the ellipsis and 39, which is 120.
    const QString run = QStringLiteral("0") + QString(5399, QLatin1Char('x')) + QStringLiteral("END");
    QString words;
    // No word here is long, so only the line limit can act: 4689 characters once trimmed become
    // 700 + 1 + 299 = 1000.
    for (int i = 0; i < 600; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    const struct {
        const char* what;
        QString text;
        QString expected;
    } cases[] = {
        {"an ordinary message", QStringLiteral("Error in natal input data section. Please correct."),
         QStringLiteral("Error in natal input data section. Please correct.")},
        {"a path of 111 characters", path, path},
        {"a run of 5403 characters", QStringLiteral("3 (") + run + QStringLiteral(")\nnext line"),
         QStringLiteral("3 (") + run.left(79) + kEllipsis + (run + QStringLiteral(")")).right(39)
             + QStringLiteral("\nnext line")},
        {"a line of words", words.trimmed(), words.trimmed().left(700) + kEllipsis + words.trimmed().right(299)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::ShortenLongValues(c.text), c.expected);
        // A new capture for each case, so that exactly one message is expected in it.
        platform::MessageCapture capture;
        platform::ShowMessage(c.text, QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0].text, c.expected);   // what the box shows
    }
}

TEST(MessageShortening, TheRealBoxOfALongListLineFitsTheScreen)
{
    const QString line = QStringLiteral("The ephemeris could not give these dial points:\n1 (")
        + QString(5400, QLatin1Char('9')) + QStringLiteral(")");
    platform::MessageCapture capture;
    capture.showForReal = true;
    // Stays invalid until a visible box is found, so the check after the message tells "no box"
    // from "a box that fits".
    QSize shown;
    // Has to be queued before ShowMessage, which returns only when the box is closed; the timer
    // fires inside the box's own event loop, takes its size and accepts it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown = box->size();
                box->accept();
            }
        }
    });
    platform::ShowMessage(line, QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(shown.isValid());
    EXPECT_LE(shown.width(), screen.width());
    EXPECT_LE(shown.height(), screen.height());
}

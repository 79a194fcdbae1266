/*
 * Shows the saved page text in an editable dialog and prints it in a fixed-pitch font. Loading
 * reads the file at PrintFilePath() into the edit box and leaves the font choice in the shared
 * page state, so it has to run before Print, which takes the choice from there. Print writes the
 * edited text back to that file, reads it again and hands those lines to PrintPages, which splits
 * them into pages and draws them. The window closes only after a successful print, a Cancel or its
 * close button; a failure or a declined printer choice leaves it open with the text.
 */
#include "pages/windows/PrntFile.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/OptionReaders.h"
#include "pages/PageState.h"
#include "pages/Printing.h"
#include "pages/windows/OutputD1.h"
#include "platform/BusyPointer.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PrintTarget.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace pages {
namespace {

// The type-writer hint makes Qt look for another fixed-pitch font where Courier New is not
// installed; a proportional one would break the columns of the text.
QFont PrintFont(int printFontChoice)
{
    QFont f = platform::MakeFont(QStringLiteral("Courier New"), PrintFontPoints(printFontChoice));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QFont SansBold()
{
    return platform::MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

} // namespace

void SetPrintTargetForTests(const QString& pdfPath)
{
    platform::SetPrintTargetForTests(pdfPath);
}

// The caller sets up the printer, margins included, before the call. Lines are drawn unwrapped and
// unclipped by this code, so their width has to be dealt with by the font choice.
bool PrintPages(QPrinter& printer, const QStringList& lines, int printFontChoice, int linesPerPage, QString* error)
{
    QPainter painter;
    const QFont font = PrintFont(printFontChoice);
    // The lines that fit on the paper decide as well as the page length.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Measuring against the printer gives the line spacing in the same device pixels as the area.
    // A paint area 6000 pixels high with a spacing of 100 takes 60 lines; screen metrics would
    // give a far larger count and lines would run off the paper.
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    const int fit = lineHeight > 0 ? static_cast<int>(area.height() / lineHeight) : 0;
    // The fit handed over is at least 1, even when the area is lower than one line or the spacing
    // is 0.
    const std::vector<QStringList> pages = PaginatePrintLines(lines, linesPerPage, std::max(fit, 1));
    // No pages count as success, and leaving before begin() means that no print job is started.
    if (pages.empty())
        return true;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    // The font is set after begin(), which resets the painter to the device's defaults.
    painter.setFont(font);
    for (size_t p = 0; p < pages.size(); ++p) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on; otherwise the job would start with a blank sheet.
        if (p > 0 && !printer.newPage()) {
            if (error)
                *error = QStringLiteral("The printer refused a new page.");
            painter.end();
            return false;
        }
        // drawText takes the baseline, not the top of the line. Starting one ascent down keeps the
        // first line whole: with an ascent of 80 and a spacing of 100 the baselines are 80, 180,
        // 280.
        double y = metrics.ascent();
        for (const QString& line : pages[p]) {
            painter.drawText(QPointF(0, y), line);
            y += lineHeight;
        }
    }
    return painter.end();
}

} // namespace pages

using namespace pages;

PrntFile::PrntFile()
{
    // Both buttons and closeEvent pass this object name to Unload, so it has to stay the name the
    // window is known by.
    setObjectName(QStringLiteral("PrntFile"));
    setWindowTitle(QStringLiteral("Data To Be Printed"));
    // CustomizeWindowHint drops the default title bar buttons, leaving just the title and the
    // close button named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::TwipsToPixels(9480), platform::TwipsToPixels(6795));
    move(platform::TwipsToPixels(45), platform::TwipsToPixels(345));

    QFont courier = platform::MakeFont(QStringLiteral("Courier New"), 9, true);
    courier.setStyleHint(QFont::TypeWriter);

    RichtxtContent = new QPlainTextEdit(this);
    RichtxtContent->setObjectName(QStringLiteral("RichtxtContent"));
    RichtxtContent->setGeometry(platform::TwipsRect(240, 240, 9015, 5535));
    RichtxtContent->setFont(courier);
    // Without wrapping, each line of the file stays one row and its columns stay aligned; long
    // lines scroll sideways.
    RichtxtContent->setLineWrapMode(QPlainTextEdit::NoWrap);

    btnPrint = new QPushButton(QStringLiteral("Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(platform::TwipsRect(2160, 5880, 972, 492));
    btnPrint->setFont(SansBold());

    Label1 = new QLabel(QStringLiteral("Ctrl-C to copy.  Ctrl-X to cut.  Ctrl-V to paste."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(platform::TwipsRect(3960, 5880, 1455, 615));
    Label1->setFont(SansBold());
    Label1->setWordWrap(true);
    // A label paints no background of its own, so the grey set below shows only with this on.
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(platform::TwipsRect(6360, 5880, 972, 492));
    btnCancel->setFont(SansBold());

    connect(btnPrint, &QPushButton::clicked, this, &PrntFile::btnPrint_Click);
    connect(btnCancel, &QPushButton::clicked, this, &PrntFile::btnCancel_Click);
}

void PrntFile::Form_Load()
{
    // The Data window writes the file just before it opens the preview;
    // a missing file opens an empty preview.
    const auto lines = platform::ReadTextLines(PrintFilePath());
    const QStringList content = lines.value_or(QStringList());
    // The choice is made once, from the lines as loaded. Lines made longer in the preview
    // afterwards do not change the size they are printed in.
    Page().PrintFontChoice = ChoosePrintFont(content, core::OptionInt(117),
                                             core::OptionInt(118));
    RichtxtContent->setPlainText(platform::JoinCrLf(content).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

// Each failing step returns before Unload, so the user can try again from the same window. The
// file is rewritten before the printer is chosen, so it keeps the edits even when that choice is
// declined.
void PrntFile::btnPrint_Click()
{
    platform::BusyPointer busy;
    const int choice = Page().PrintFontChoice;

    // The edited text replaces the file, which is then printed.
    QString text = RichtxtContent->toPlainText();
    QStringList lines = platform::SplitLines(text);
    const QString path = PrintFilePath();
    QString error;
    if (!platform::WriteTextFileSafely(path, platform::JoinCrLf(lines), &error)) {
        platform::ShowMessage(QStringLiteral("The text to print could not be written to %1 (%2). Nothing was "
                                             "printed.")
                                  .arg(QDir::toNativeSeparators(path), error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
        return;
    }
    // What gets printed is the file's content as stored, not the text still in the edit box.
    const auto readBack = platform::ReadTextLines(path, &error);
    if (!readBack) {
        platform::ShowMessage(QStringLiteral("The text to print could not be read from %1 (%2). Nothing was "
                                             "printed.")
                                  .arg(QDir::toNativeSeparators(path), error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    // With full page off, the painter's origin is the corner inside the margins, which is why
    // PrintPages can draw from x = 0 and measure with the paint rectangle alone.
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    if (!platform::ChoosePrinter(printer, this))
        return;
    if (!PrintPages(printer, *readBack, choice, core::OptionInt(30), &error)) {
        platform::ShowMessage(QStringLiteral("The text could not be printed: %1").arg(error),
                              QStringLiteral("Warning!"), platform::MsgIcon::Exclamation);
        return;   // the preview stays open with the text
    }
    platform::Unload(objectName());
}

// Edits made since the last Print are dropped; the file is not touched here.
void PrntFile::btnCancel_Click()
{
    platform::Unload(objectName());
}

// The title bar's close button ends the window by the same Unload as Cancel, without writing the
// edits.
void PrntFile::closeEvent(QCloseEvent* event)
{
    event->accept();
    platform::Unload(objectName());
}

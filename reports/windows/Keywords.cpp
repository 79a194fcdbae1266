/*
 * Shows a fixed card of topic words and, on a click, the text that belongs to the word. The
 * constructor lays out the grid and its labels; Form_Load fills the cells and sizes rows and
 * columns before showing the window. A click goes from the cell's text through KeywordTopicText
 * into Reports().KeywordText, where DisplayMsgBox reads it back, so the text must be stored before
 * the box is asked for. The cell's wording serves as both lookup key and box title.
 */
#include "reports/windows/Keywords.h"

#include "core/windows/Borders.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/QtSurface.h"
#include "platform/Twips.h"
#include "reports/KeywordGrid.h"
#include "reports/ReportsState.h"
#include "reports/windows/MEANINGS.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

using platform::TwipsRect;

namespace reports {

void mnuKeywordsGeneral_Click()
{
    if (platform::IsLoaded(platform::FormName<Keywords>()))
        platform::Unload(platform::FormName<Keywords>());
    platform::Form<Keywords>();
}

} // namespace reports

Keywords::Keywords() : QDialog(platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("Keywords"));
    setWindowTitle(QStringLiteral("Keywords"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(TwipsRect(0, 0, 5295, 4440).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    // One string heads all the columns, its words set apart by blanks, so a change of font or of
    // the 1200-twip column width shifts them off their columns.
    Label1 = new QLabel(QStringLiteral("    Planet          Sign             House         Quality"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::MakeFont(QStringLiteral("Verdana"), 9, true));
    Label1->setGeometry(TwipsRect(240, 120, 4815, 285));

    grdOutput = new QTableWidget(reports::kKeywordGridRows, reports::kKeywordGridColumns, this);
    grdOutput->setObjectName(QStringLiteral("grdOutput"));
    grdOutput->horizontalHeader()->hide();
    grdOutput->verticalHeader()->hide();
    // Qt holds header sections to a minimum size even when the headers are hidden; lowering it to
    // 1 lets the 250-twip rows of Form_Load stay that low.
    grdOutput->verticalHeader()->setMinimumSectionSize(1);
    grdOutput->horizontalHeader()->setMinimumSectionSize(1);
    grdOutput->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdOutput->setFrameShape(QFrame::NoFrame);
    // At 15 twips to a pixel these 3000 twips are 200 pixels, while twelve rows of 17 pixels take
    // 204. The height set here is therefore only the lower bound for the resize that follows; with
    // the scroll bars off, a row beyond it would be out of sight.
    grdOutput->setGeometry(TwipsRect(240, 450, 4800, 3000));
    // Twelve whole rows: 250 twips a row come to more than 3000 twips once
    // each is rounded to whole pixels, and the last row would be cut off.
    grdOutput->resize(grdOutput->width(),
                      std::max(grdOutput->height(), reports::kKeywordGridRows * platform::TwipsToPixels(250)));
    connect(grdOutput, &QTableWidget::cellClicked, this, &Keywords::grdOutput_Click);

    Label2 = new QLabel(QStringLiteral("NOTE: Click on a topic for information"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(platform::MakeFont(QStringLiteral("Verdana"), 9));
    Label2->setAlignment(Qt::AlignCenter);
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label2->setPalette(red);
    Label2->setGeometry(TwipsRect(240, 3600, 4800, 300));
}

void Keywords::Form_Load()
{
    for (int r = 0; r < reports::kKeywordGridRows; ++r) {
        grdOutput->setRowHeight(r, platform::TwipsToPixels(250));
        for (int c = 0; c < reports::kKeywordGridColumns; ++c) {
            // setItem hands the item over to the table, which deletes it, so nothing here frees
            // it.
            auto* item = new QTableWidgetItem(reports::KeywordGridCell(r, c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grdOutput->setItem(r, c, item);
        }
    }
    for (int c = 0; c < reports::kKeywordGridColumns; ++c)
        grdOutput->setColumnWidth(c, platform::TwipsToPixels(1200));
    reports::PlaceBesideDataWindow(this);
    show();
    reports::PlaceBesideDataWindow(this);
}

void Keywords::grdOutput_Click(int row, int column)
{
    // item() gives null for a cell that was never filled; the lookup then gets an empty string.
    const QTableWidgetItem* item = grdOutput->item(row, column);
    const QString cell = item ? item->text() : QString();
    const QString text = reports::KeywordTopicText(cell);
    if (text.isEmpty())
        return;   // an empty cell is no topic
    reports::Reports().KeywordText = text;
    DisplayMsgBox(cell);
}

// The title also picks the typeface: the comparison is exact, so the grid cell must read Aspects,
// capital included, for the fixed-pitch box to be used.
void Keywords::DisplayMsgBox(const QString& title)
{
    // The aspects' text stands in two columns, which only a fixed-pitch
    // face keeps straight.
    if (title == QLatin1String("Aspects"))
        platform::ShowFixedPitchMessage(reports::Reports().KeywordText, title, platform::MsgIcon::Information);
    else
        platform::ShowMessage(reports::Reports().KeywordText, title, platform::MsgIcon::Information);
}

// The borders belong to the dialog's own surface, around the two controls, and Qt lets a widget be
// painted on only during its paint event. The base class goes first so that it cannot paint over
// them.
void Keywords::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    platform::QtSurface surface(*this);
    surface.SetScaleTwips();
    core::DrawControlBorder(surface, *grdOutput);
    core::DrawControlBorder(surface, *Label2);
}

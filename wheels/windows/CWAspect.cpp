/*
 * Fills a small tool window with the aspect rows of the wheel on show. Loading reads the orbs,
 * then gathers longitudes, declinations and orbs into one input, has the rows built as symbol
 * codes and shows them translated for the symbol font. The untranslated codes are kept beside the
 * text. The list is a snapshot: a later change of the wheel does not reach it until it is built
 * again, which is why the Aspects service unloads the window before asking for it.
 */
#include "wheels/windows/CWAspect.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "pages/OrbFiles.h"
#include "pages/PageState.h"
#include "platform/BusyPointer.h"
#include "platform/Glyphs.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "wheels/AspectList.h"
#include "wheels/WheelState.h"

#include <QFontMetricsF>
#include <QTextEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <cmath>

namespace {

// Copies from index 1 up to the end of the shorter array; slot 0 and slots the source lacks keep
// their initial value.
template <class Array>
wheels::PointValues Points(const Array& a)
{
    wheels::PointValues v{};
    for (size_t p = 1; p < v.size() && p < a.size(); ++p)
        v[p] = a[p];
    return v;
}

} // namespace

CWAspect::CWAspect()
{
    setObjectName(QStringLiteral("CWAspect"));
    setWindowTitle(QStringLiteral("Aspects"));
    // No maximize or minimize button, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setGeometry(platform::TwipsRect(60, 1350, 1560, 5790));
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QTextEdit::NoWrap);
    Text1->setGeometry(rect());
}

void CWAspect::Form_Load()
{
    platform::BusyPointer busy;
    show();
    Text1->clear();
    Text1->setFont(platform::SymbolControlFont(12));
    // Comes before the build, which takes the orbs from the page state as it finds them.
    pages::LoadWheelOrbs();
    BuildWheelAspectList();
}

void CWAspect::BuildWheelAspectList()
{
    const core::CoreState& s = core::State();
    const wheels::WheelState& w = wheels::Wheel();
    wheels::WheelAspectListInputs in;
    in.dual = w.WheelChartCount == 2;
    in.outerLongitude = Points(w.OuterLongitude);
    in.innerLongitude = Points(w.WheelInnerLongitude);
    in.orbs = pages::Page().WheelOrb;
    in.option15 = core::Option(15);
    const wheels::PointValues natal = Points(s.NatalDeclination);
    const wheels::PointValues transit = Points(s.TransitDeclination);
    const wheels::PointValues prog = Points(s.ProgDeclination);
    wheels::WheelListDeclinations(in, {&natal, &transit, &prog}, w.WheelHeader1.value(1), w.WheelHeader2.value(6),
                                  w.DualWheelSwitched != 0);
    codes_ = wheels::BuildWheelAspectList(in);
    // The text box keeps paragraphs, not line ends: one per row.
    QString shown = codes_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A closing line end would become an empty last row: "A\nB\n" makes three paragraphs, not two.
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    Text1->setPlainText(platform::SymbolText(platform::SymbolFont::Kestro123, shown));
    // The symbols come from faces whose lines are far taller than a line
    // of letters; rows that high show only a handful of a list's rows.
    // Every row stands at the letters' line height instead.
    const QFontMetricsF letters(platform::GlyphFaceFont(platform::GlyphFace::Letters, Text1->font().pointSizeF()),
                                Text1);
    QTextBlockFormat row;
    // Rounded up to whole pixels, so a spacing of 14.2 gives rows 15 high.
    row.setLineHeight(std::ceil(letters.lineSpacing()), QTextBlockFormat::FixedHeight);
    QTextCursor all(Text1->document());
    all.select(QTextCursor::Document);
    // Has to follow setPlainText, which replaces the paragraphs and their format with them.
    all.mergeBlockFormat(row);
    Text1->moveCursor(QTextCursor::Start);
}

void CWAspect::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // No layout manages the text box, so it is fitted to the window by hand.
    Text1->setGeometry(rect());
}

namespace wheels {

void RegisterAspectListWindow()
{
    platform::RegisterForm<CWAspect>();
    platform::RegisterService(QStringLiteral("Wheels.mnuAspects_Click"), [] {
        pages::StartOrbUserAction();
        platform::Unload(platform::FormName<CWAspect>());
        platform::Window(platform::FormName<CWAspect>());
    });
}

} // namespace wheels

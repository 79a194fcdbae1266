// legibility_check: draws one chart as the legibility table does and prints
// what the table's rules find in the drawing, one line per finding (rule,
// point, what it met), then "total N". Exits 0 when nothing is found, 1
// when something is, 2 on bad arguments or a chart the program refuses.
#include "legibility/ColumnChecks.h"
#include "legibility/DrawingRecords.h"
#include "legibility/LegibilityCheck.h"
#include "legibility/LegibilityTestSupport.h"

#include "app/Registration.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "dial/DialTestSupport.h"
#include "dial/windows/wheels_90.h"
#include "pages/OrbFiles.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "wheels/KestLine.h"
#include "wheels/WheelPaint.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <cstdio>
#include <memory>
#include <optional>

using namespace legibility;

namespace {

// Turns a command line into one drawn chart and a list of findings. ParseArguments fills an
// Arguments value, main has the program compute the chart and then picks CheckWheelDrawing,
// CheckKestroLine or CheckDialDrawing. They paint onto a MeasuringSurface over a QImage, run the
// checks on the marks it recorded and pass the outcome through Describe, which yields the lines,
// the marked picture and the size that main reports. The chart has to be requested before any
// painting, because the painters use no moment from their arguments and rely on the state the
// request leaves in the program.
const char kUsage[] =
    "Usage: legibility_check --natal M/D/YYYY,H:MM,AM|PM,ZONE,LON,LAT [--diurnal (same form)]\n"
    "                        --drawing single|european|dual|switched|kestroline|dial|dualdial1\n"
    "                        (--screen WxH [--panel PX] | --size WxH) [--png FILE]\n"
    "  ZONE   hours west of Greenwich (east negative), as in the input window\n"
    "  LON    degrees, E or W, minutes: 0W10; LAT degrees, N or S, minutes: 51N30\n"
    "  --screen  the drawing's first placement on a screen of that size, below a\n"
    "            panel of PX pixels at the top (24; none on 1280x1024, as the table has it)\n"
    "  --size    the window's client area of that size\n"
    "  --png     writes the drawing with what was found outlined\n"
    "Example: legibility_check --natal 2/4/1962,12:00,PM,0,0W10,51N30 --drawing dual --screen 1280x1024\n";

// The order has to match the list of names in ParseArguments, which casts a name's index straight
// to a Kind: "kestroline" is at index 4 and so becomes KestroLine.
enum class Kind { Single, European, Dual, Switched, KestroLine, Dial, DualDial1 };

// Filled in main and afterwards passed by const reference. The chart case main builds copies the
// moments along with their zone pointers, so this value has to outlive the chart request.
struct Arguments {
    legibility_test::Moment natal, diurnal;
    QByteArray natalZone, diurnalZone;   // the moments' zones point into these
    Kind drawing = Kind::Single;
    // After a successful ParseArguments exactly one of the two is set, and the drawing functions
    // depend on that when they dereference them.
    std::optional<QSize> screen, size;
    // -1 means that no --panel was given and leaves the height to ScreenArea; 0 is a real value
    // and means no panel.
    int panel = -1;
    QString png;
};

// The whole text has to match, with two to five digits a side, so the conversions below cannot
// overflow. "1366x768" gives 1366 by 768; "5x768" gives nullopt.
std::optional<QSize> ParseSize(const QString& text)
{
    const QRegularExpression form(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QSize(m.captured(1).toInt(), m.captured(2).toInt());
}

// One moment and place: M/D/YYYY,H:MM,AM|PM,ZONE,LON,LAT.
bool ParseMoment(const QString& text, legibility_test::Moment& m, QByteArray& zone, QString& error)
{
    // The groups are read by number below. The zone's decimal part is a non-capturing group, which
    // keeps the longitude's degrees at group 8; adding a capturing group would shift all those
    // after it.
    const QRegularExpression form(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{1,4}),(\\d{1,2}):(\\d{2}),(AM|PM),(-?\\d{1,2}(?:\\.\\d+)?),"
        "(\\d{1,3})([EW])(\\d{1,2}),(\\d{1,2})([NS])(\\d{1,2})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch x = form.match(text.trimmed());
    if (!x.hasMatch()) {
        error = QStringLiteral("\"%1\" is not a moment and place of the form M/D/YYYY,H:MM,AM|PM,ZONE,LON,LAT "
                               "(for example 2/4/1962,12:00,PM,0,0W10,51N30)")
                    .arg(text);
        return false;
    }
    // The pattern limits each numeric group read here to four digits at most, so toInt cannot fail
    // on a matched text.
    auto n = [&](int i) { return x.captured(i).toInt(); };
    m.month = n(1);
    m.day = n(2);
    m.year = n(3);
    m.hour = n(4);
    m.minute = n(5);
    // The pattern ignores case, so "pm", "e" and "s" get this far; the letters are raised to
    // capitals before they are compared.
    m.pm = x.captured(6).toUpper() == QLatin1String("PM");
    // The zone text is stored in the caller's array first and the pointer taken from there. A
    // pointer into a local array would dangle once this function returned.
    zone = x.captured(7).toLatin1();
    m.zone = zone.constData();
    m.longDeg = n(8);
    m.east = x.captured(9).toUpper() == QLatin1String("E");
    m.longMin = n(10);
    m.latDeg = n(11);
    m.south = x.captured(12).toUpper() == QLatin1String("S");
    m.latMin = n(13);
    // The pattern limits the number of digits but not their value, so month 13 or minute 75 is
    // caught here. The degree limits count the minutes too: 180W00 passes and 180W01 does not.
    const struct {
        bool bad;
        const char* what;
    } checks[] = {
        {m.month < 1 || m.month > 12, "the month must be 1 to 12"},
        {m.day < 1 || m.day > 31, "the day must be 1 to 31"},
        {m.hour < 1 || m.hour > 12, "the hour must be 1 to 12 (with AM or PM)"},
        {m.minute > 59, "the minutes must be 0 to 59"},
        {std::abs(zone.toDouble()) > 13, "the zone must be -13 to 13 hours"},
        {m.longDeg > 180 || m.longMin > 59 || (m.longDeg == 180 && m.longMin > 0), "the longitude must be 0 to 180 degrees"},
        {m.latDeg > 90 || m.latMin > 59 || (m.latDeg == 90 && m.latMin > 0), "the latitude must be 0 to 90 degrees"},
    };
    // The first bad row in table order gives the message: 13/40/1962 is refused for its month, and
    // the day is not mentioned.
    for (const auto& c : checks) {
        if (c.bad) {
            error = QStringLiteral("\"%1\": %2").arg(text, QLatin1String(c.what));
            return false;
        }
    }
    return true;
}

bool ParseArguments(const QStringList& args, Arguments& a, QString& error)
{
    bool natal = false, diurnal = false, drawing = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& key = args[i];
        // All options take a value, and this is tested before the key is looked at. An unknown key
        // at the end of the line is therefore reported as needing a value.
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(key);
            return false;
        }
        // Steps past the value, so the loop's own increment lands on the next key. A value that
        // itself starts with "--" is taken as it stands.
        const QString value = args[++i];
        if (key == QLatin1String("--natal")) {
            natal = true;
            if (!ParseMoment(value, a.natal, a.natalZone, error))
                return false;
        } else if (key == QLatin1String("--diurnal")) {
            diurnal = true;
            if (!ParseMoment(value, a.diurnal, a.diurnalZone, error))
                return false;
        } else if (key == QLatin1String("--drawing")) {
            const QStringList names = {QStringLiteral("single"), QStringLiteral("european"), QStringLiteral("dual"),
                                       QStringLiteral("switched"), QStringLiteral("kestroline"), QStringLiteral("dial"),
                                       QStringLiteral("dualdial1")};
            // The match is exact, capitals included, and the index found is the Kind's number.
            const qsizetype k = names.indexOf(value);
            if (k < 0) {
                error = QStringLiteral("unknown drawing \"%1\" (one of %2)").arg(value, names.join(QLatin1Char('|')));
                return false;
            }
            a.drawing = static_cast<Kind>(k);
            drawing = true;
        } else if (key == QLatin1String("--screen") || key == QLatin1String("--size")) {
            const std::optional<QSize> s = ParseSize(value);
            // ParseSize accepts two digits a side, so "50x80" is well formed but still refused
            // here for being under 100.
            if (!s || s->width() < 100 || s->height() < 100) {
                error = QStringLiteral("%1 takes a size such as 1366x768, not \"%2\"").arg(key, value);
                return false;
            }
            (key == QLatin1String("--screen") ? a.screen : a.size) = s;
        } else if (key == QLatin1String("--panel")) {
            bool ok = false;
            a.panel = value.toInt(&ok);
            if (!ok || a.panel < 0 || a.panel > 200) {
                error = QStringLiteral("--panel takes a height of 0 to 200 pixels, not \"%1\"").arg(value);
                return false;
            }
        } else if (key == QLatin1String("--png")) {
            a.png = value;
        } else {
            error = QStringLiteral("unknown argument \"%1\"").arg(key);
            return false;
        }
    }
    if (!natal || !drawing) {
        error = QStringLiteral("--natal and --drawing are needed");
        return false;
    }
    // Equal answers mean that both or neither were given, and both cases are refused.
    if (a.screen.has_value() == a.size.has_value()) {
        error = QStringLiteral("give one of --screen and --size");
        return false;
    }
    // Without a diurnal moment the natal one serves for both. The structure copy brings along a
    // pointer into natalZone, so the zone is set again to point into the array that belongs to the
    // diurnal moment.
    if (!diurnal) {
        a.diurnal = a.natal;
        a.diurnalZone = a.natalZone;
        a.diurnal.zone = a.diurnalZone.constData();
    }
    return true;
}

// The screen's available area as the table has it: below a 24-pixel panel
// at the top, but the whole of a 1280 x 1024 screen.
QRect ScreenArea(const Arguments& a)
{
    // Needs a.screen to be set. The callers come here only when a.size is empty or after testing
    // a.screen, and ParseArguments has made sure that one of them is there.
    const QSize s = *a.screen;
    // A given --panel goes before the table's rule. 1366x768 without one gives an area 744 high
    // starting at 24; 1280x1024 gives the full screen, but with --panel 30 it starts at 30 and is
    // 994 high.
    const int panel = a.panel >= 0 ? a.panel : s == QSize(1280, 1024) ? 0 : 24;
    return QRect(0, panel, s.width(), s.height() - panel);
}

// What the checks found on one drawing, in words.
struct Found {
    // One entry for each output line. An empty list is what makes the program exit with 0, so a
    // dial that fails to open is entered here as a line too.
    QStringList lines;
    QImage picture;
    QSize client;
};

// A text named by its column where it belongs to one.
QString Who(const ColumnRecord& record, const TextMark& t)
{
    // A text belongs to a column when its ink box is the same as one of the column's boxes, and
    // the first such column names it. Texts outside the columns are told apart by their position.
    const QString text = QStringLiteral("\"%1\"").arg(Readable(t));
    for (const ColumnMark& c : record.columns)
        for (const QRectF& b : c.ink)
            if (SameBox(b, t.ink))
                return QStringLiteral("%1 %2").arg(c.name, text);
    return QStringLiteral("%1 at %2,%3").arg(text).arg(t.ink.left(), 0, 'f', 0).arg(t.ink.top(), 0, 'f', 0);
}

// The report has to come from this same surface, since its findings hold indices into the
// surface's texts, circles and lines. Which of these lists f.other points into depends on the
// finding's kind; for Outside and BelowFloor it is not read.
Found Describe(const MeasuringSurface& s, const QImage& image, const Report& report, const ColumnRecord& record)
{
    const ColumnReport columns = CheckColumns(record, s);
    Found out;
    for (const Finding& f : report.findings) {
        const QString a = Who(record, s.texts[f.text]);
        switch (f.kind) {
        case Finding::Overlap:
            out.lines << QStringLiteral("text on text: %1: meets %2").arg(a, Who(record, s.texts[f.other]));
            break;
        case Finding::Outside:
            out.lines << QStringLiteral("cut off: %1: leaves the drawing area").arg(a);
            break;
        case Finding::BelowFloor:
            out.lines << QStringLiteral("below the floor: %1: written at %2 pt").arg(a).arg(s.texts[f.text].pointSize);
            break;
        case Finding::CrossesCircle:
            out.lines << QStringLiteral("line through a text: %1: the circle of radius %2 px")
                             .arg(a)
                             .arg(s.circles[f.other].radius, 0, 'f', 1);
            break;
        case Finding::CrossesLine: {
            const LineMark& l = s.lines[f.other];
            out.lines << QStringLiteral("line through a text: %1: the line %2,%3-%4,%5")
                             .arg(a)
                             .arg(l.a.x(), 0, 'f', 1)
                             .arg(l.a.y(), 0, 'f', 1)
                             .arg(l.b.x(), 0, 'f', 1)
                             .arg(l.b.y(), 0, 'f', 1);
            break;
        }
        }
    }
    // The column findings follow the general ones, and they are marked on top of the picture that
    // already carries the general marks, so both show in the PNG.
    out.lines << columns.Lines(record);
    out.picture = MarkColumnFindings(MarkFindings(image, s, report), record, columns);
    out.client = image.size();
    return out;
}

Found CheckWheelDrawing(const Arguments& a)
{
    // Single has no branch of its own and falls through to American. The dial kinds and KestroLine
    // would do so too, but main sends them elsewhere.
    const legibility_test::WheelDrawing d = a.drawing == Kind::European ? legibility_test::WheelDrawing::European
                                            : a.drawing == Kind::Dual   ? legibility_test::WheelDrawing::Dual
                                            : a.drawing == Kind::Switched ? legibility_test::WheelDrawing::Switched
                                                                          : legibility_test::WheelDrawing::American;
    const QSize client = a.size ? *a.size : legibility_test::WheelFirstPlacementClient(ScreenArea(a));
    legibility_test::SetUpWheelDrawing(d);
    // The scale comes from the client size about to be drawn. It is set after the drawing's set-up
    // and before both paint calls, so these work with the scale for this size.
    core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
    wheels::PreparePaint();
    QImage image(client, QImage::Format_RGB32);
    MeasuringSurface s(image);
    wheels::PaintWheel(s, wheels::WheelTarget::Screen);
    return Describe(s, image, Check(s, WheelRules(s)), WheelColumns(s));
}

// Paints the line straight onto a surface without opening a window. With --screen 1366x768 the
// width is 1161, as 1161.1 is cut to a whole number. No wheel rules apply, and an empty
// ColumnRecord tells Describe that there are no columns to name.
Found CheckKestroLine(const Arguments& a)
{
    const wheels::KestLineInputs in = legibility_test::SynastryInputs();
    // The synastry window is 85 % of the screen wide; its height is fixed.
    const QSize client =
        a.size ? *a.size : QSize(int(ScreenArea(a).width() * 0.85), platform::TwipsToPixels(4000));
    QImage image(client, QImage::Format_RGB32);
    MeasuringSurface s(image);
    // The scale is set to twips before the drawing starts, in keeping with the height above, which
    // is also converted from twips.
    s.SetScaleTwips();
    wheels::DrawKestLine(s, in);
    return Describe(s, image, Check(s), ColumnRecord{});
}

// Works the real dial window through key presses, then paints it once onto a surface that checks
// itself. The result comes back through found, which the surface's destructor fills while
// Form_Paint runs.
Found CheckDialDrawing(const Arguments& a, kestrune_test::MainWindowRun& run)
{
    // The remembered placement is dropped and the screen area set before the window opens, so that
    // its placement does not hang on an earlier one. With --size a 1280x1024 area is used, and the
    // drawing area is resized later.
    legibility_test::ForgetDialPlacement();
    platform::SetAvailableScreenAreaForTests(a.screen ? ScreenArea(a) : QRect(0, 0, 1280, 1024));
    const bool natal = a.drawing == Kind::Dial;
    legibility_test::Press(run.window, run.window,
                           QKeyCombination(Qt::ControlModifier, natal ? Qt::Key_F7 : Qt::Key_F8));
    wheels_90* w = dial_test::DialWindowNow();
    if (!w)
        return {{QStringLiteral("no dial: the dial window did not open")}, {}, {}};
    legibility_test::Press(w, w->DrawingArea(), QKeyCombination(natal ? Qt::Key_F2 : Qt::Key_F1));
    // The key press may have closed or replaced the window, so the pointer is fetched again
    // instead of using the old one.
    w = dial_test::DialWindowNow();
    if (!w)
        return {{QStringLiteral("no dial: the dial window closed on choosing its list")}, {}, {}};
    if (a.size)
        dial_test::SizeDrawingArea(w, *a.size);
    // Declared before the factory is set because the factory and the surface hold references to
    // it.
    Found found;
    // The paint's surface is checked as the paint ends, before it goes.
    struct Checking : MeasuringSurface {
        Checking(QImage& image, Found& out) : MeasuringSurface(image), image_(image), out_(out) {}
        ~Checking() override
        {
            // The window has kept what its paint drew by now.
            const wheels_90* w = dial_test::DialWindowNow();
            // An empty record stands in when the dial window is gone, so that the checks still
            // have something to work on.
            const dial::DialDrawnRecord none;
            const dial::DialDrawnRecord& drawn = w ? w->LastDrawn() : none;
            const Report r = legibility::CheckDial(*this, drawn);
            const ColumnRecord record = DialColumns(*this, drawn);
            // The painting is ended before the image is copied. The marks can still be read at
            // this point, because the base class is destroyed only after this body has run.
            End();
            // The image belongs to the paint, so the findings are described on a copy of it.
            out_ = Describe(*this, image_.copy(), r, record);
        }
        QImage& image_;
        Found& out_;
    };
    dial::SetDialSurfaceFactoryForTests(
        [&found](QImage& image) { return std::unique_ptr<platform::Surface>(new Checking(image, found)); });
    // Called directly, so the paint and the check at its end are over when the call returns; no
    // event loop is needed.
    w->Form_Paint();
    // Takes the factory off again. A later paint through it would write into found after this
    // function had returned.
    dial::SetDialSurfaceFactoryForTests({});
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when it is built. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::RegisterStateHooks();
    Arguments a;
    QString error;
    if (!ParseArguments(app.arguments(), a, error)) {
        std::fprintf(stderr, "legibility_check: %s\n%s", qPrintable(error), kUsage);
        return 2;
    }
    const bool dial = a.drawing == Kind::Dial || a.drawing == Kind::DualDial1;
    kestrune_test::ShippedOptions options;
    if (dial) {
        // The options go into the run's constructor, so the dial's have to be complete before run
        // is built.
        options = dial_test::DialWindowOptions();
        options.changes[50] = 1;   // with the dial's face
    }
    kestrune_test::MainWindowRun run(options);
    app::RegisterAllWindowsAndServices();
    run.Start();
    core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
    const legibility_test::ChartCase chart{"check", "Legibility Check", a.natal, a.diurnal};
    legibility_test::RequestChart(run, chart);
    // The Wheels menu being visible is taken as the sign that the chart was computed. Otherwise
    // the texts of the message boxes raised meanwhile are printed as the reason, and the exit code
    // is 2.
    QAction* wheelsMenu = run.Item(QStringLiteral("mnuWheels"));
    if (!wheelsMenu || !wheelsMenu->isVisible()) {
        std::fprintf(stderr, "legibility_check: the program did not compute the chart: %s\n",
                     qPrintable(run.boxes.texts().join(QStringLiteral("; "))));
        return 2;
    }
    run.boxes.clear();
    const Found found = dial ? CheckDialDrawing(a, run) : a.drawing == Kind::KestroLine ? CheckKestroLine(a) : CheckWheelDrawing(a);
    // The size goes to stderr, which leaves stdout with the findings and the total for a script to
    // read.
    std::fprintf(stderr, "legibility_check: the drawing is %d x %d\n", found.client.width(), found.client.height());
    for (const QString& line : found.lines)
        std::printf("%s\n", qPrintable(line));
    std::printf("total %d\n", int(found.lines.size()));
    // A picture that cannot be written gives 2 whatever was found, though the findings have been
    // printed by then. This includes a dial that did not open, whose picture is null.
    if (!a.png.isEmpty() && !found.picture.save(a.png)) {
        std::fprintf(stderr, "legibility_check: could not write %s\n", qPrintable(a.png));
        return 2;
    }
    // The windows are unloaded and their pending deletions carried out while run and the
    // application still exist.
    platform::UnloadAll();
    kestrune_test::FlushDeletes();
    return found.lines.isEmpty() ? 0 : 1;
}

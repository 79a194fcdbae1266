/*
 * Converts atlas answers between their raw form, the shared state and the texts of a place window.
 * LookupDosAtlas runs the DOS atlas, then follows two text files to its answer: one in the atlas
 * folder names the work folder, and one there holds latitude, longitude and zone. It leaves those
 * in the shared state together with the user's yes or no. AtlasAnswerToFill splits such coordinate
 * texts at their direction letter, the same layout that AtlasCoordinateText produces. The zone,
 * hour and ini-file helpers keep no state of their own.
 */
#include "core/AtlasLookup.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NumberReader.h"
#include "platform/ChildProcess.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace core {

QString AtlasCoordinateText(qint64 arcSeconds, QChar positiveLetter, QChar negativeLetter)
{
    // Unsigned, so that even the most negative value has a magnitude.
    const quint64 a = arcSeconds < 0 ? 0 - static_cast<quint64>(arcSeconds) : static_cast<quint64>(arcSeconds);
    // 269985 arc seconds are 74 degrees, 59 minutes and 45 seconds; the minute rounds up to 60 and
    // carries, which gives 75W0. At exactly 30 seconds an odd minute goes up and an even one
    // stays.
    quint64 degrees = a / 3600;
    const quint64 rest = a % 3600;
    quint64 minutes = rest / 60;
    const quint64 seconds = rest % 60;
    if (seconds > 30 || (seconds == 30 && minutes % 2 == 1))
        ++minutes;
    if (minutes == 60) {
        minutes = 0;
        ++degrees;
    }
    // The letter comes from the input's sign, so zero takes the positive letter. Minutes are not
    // padded: 5 minutes read "40N5".
    return QString::number(degrees) + (arcSeconds >= 0 ? positiveLetter : negativeLetter) + QString::number(minutes);
}

AtlasZoneAnswer AtlasZoneFromClockCode(int zoneUnits, int clockCode)
{
    AtlasZoneAnswer a;
    // Dividing by 900.0 keeps fractions of an hour: 4500 units give 5, and 4950 give 5.5. As west
    // is positive, daylight time lowers the zone, so 4500 with code 1 gives 4.
    a.zone = static_cast<float>(zoneUnits / 900.0);
    switch (clockCode) {
    case 0: break;
    case 1:
    case 2: a.zone -= 1; break;
    case 3: a.zone -= 2; break;
    default: a.localMeanTime = true; break;
    }
    return a;
}

int AtlasHour24(int hour12, bool am)
{
    // Twelve is the exception in both halves of the day: 12 P.M. stays 12 and 12 A.M. becomes 0,
    // while 7 P.M. becomes 19.
    if (!am)
        return hour12 == 12 ? 12 : hour12 + 12;
    return hour12 == 12 ? 0 : hour12;
}

QString AtlasIniPath()
{
    return platform::ResolvePath(State().AppPath, QStringLiteral("acsatlas.ini"));
}

bool AtlasIniPresent()
{
    return QFileInfo(AtlasIniPath()).isFile();
}

QString AtlasDataPathFromIni()
{
    const auto lines = platform::ReadTextLines(AtlasIniPath());
    if (!lines || lines->size() < 2)
        return QString();
    // A line of five characters or fewer leaves an empty text here, and the caller then gets ""
    // instead of the program folder itself.
    const QString path = lines->at(1).mid(5).trimmed();
    if (path.isEmpty())
        return QString();
    const QString native = platform::ToNativeSeparators(path);
    if (QDir::isAbsolutePath(native))
        return platform::ResolvePath(native);
    return platform::ResolvePath(State().AppPath, native);
}

QString PlainNumberText(double value)
{
    // Negative zero compares equal to 0, so this test is what keeps "-0" out. NaN also prints as
    // "0".
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    // Seven significant digits hide the noise of a float widened to double, so 0.1f prints as 0.1.
    // Values from ten million up would switch to exponent form.
    return QString::number(value, 'g', 7);
}

namespace {

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The atlas program of the folder, as one absolute path; "" when there is
// no such file.
QString AtlasProgramPath(const QString& atlasDir)
{
    if (atlasDir.trimmed().isEmpty())
        return QString();
    const QFileInfo fi(platform::ResolvePath(atlasDir, QStringLiteral("ATLAS.EXE")));
    return fi.isFile() ? fi.absoluteFilePath() : QString();
}

} // namespace

// Blocks until the atlas program has ended and the user has answered. AtlasResultOk is written
// only on cancel or failure, so its value before the call decides what a caller reads after a
// success.
void LookupDosAtlas()
{
    CoreState& s = State();
    ConfigState& c = Config();

    // Start the atlas program; while it cannot be started, ask for its folder.
    for (;;) {
        const QString program = AtlasProgramPath(c.AtlasDir);
        s.ProcessStarted = !program.isEmpty() && platform::RunProgramAndWait(program, {}) ? 1 : 0;
        if (s.ProcessStarted != 0)
            break;
        // The folder is forgotten before the question, so after a cancel the next lookup finds it
        // empty and asks again.
        c.AtlasDir.clear();
        const QString answer = platform::ShowInputBox(
            QStringLiteral("Enter the complete path for where your DOS version of the ACS atlas (ATLAS.EXE) resides: ")
                + s.CrLf + s.CrLf
                + QStringLiteral("(Example: /opt/atlas OR /home/you/charts/atlas OR /usr/local/atlas/)"),
            QStringLiteral("Where do I find ATLAS.EXE?"), QString());
        const QString folder = answer.trimmed();
        if (folder.isEmpty()) {
            s.AtlasResultOk = 0;
            return;
        }
        // A relative answer is tied to the current directory now, so the stored folder still holds
        // if that directory changes later. The loop then tries the new folder.
        c.AtlasDir = WithSeparator(QDir(QDir::currentPath()).absoluteFilePath(platform::ToNativeSeparators(folder)));
    }

    const auto pcat = platform::ReadTextLines(platform::ResolvePath(c.AtlasDir, QStringLiteral("PCATPATH.TXT")));
    if (!pcat || pcat->isEmpty()) {
        platform::ShowMessage(QStringLiteral("Cannot find the file called PCATPATH in the ") + c.AtlasDir
                                  + QStringLiteral(" directory."),
                              QStringLiteral("Warning!"), platform::MsgIcon::Stop);
        s.AtlasResultOk = 0;
        return;
    }
    s.AcsDataDir = pcat->at(0).trimmed();

    // A relative work folder lies in the atlas folder.
    QString dataDir = platform::ToNativeSeparators(s.AcsDataDir);
    if (!QDir::isAbsolutePath(dataDir))
        dataDir = platform::ResolvePath(c.AtlasDir, dataDir);
    // An empty work folder counts as a missing file, which leads to the same warning. Five lines
    // are required because the zone is read from the fifth.
    const auto tsr = s.AcsDataDir.isEmpty()
                         ? std::nullopt
                         : platform::ReadTextLines(platform::ResolvePath(dataDir, QStringLiteral("TSRTEMP.TXT")));
    if (!tsr || tsr->size() < 5) {
        platform::ShowMessage(QStringLiteral("Cannot find the file called TSRTEMP.TXT in the ") + s.AcsDataDir
                                  + QStringLiteral(" directory."),
                              QStringLiteral("Warning!"), platform::MsgIcon::Stop);
        s.AtlasResultOk = 0;
        return;
    }
    s.AtlasLatitudeText = tsr->at(1).trimmed();
    s.AtlasLongitudeText = tsr->at(2).trimmed();
    s.AtlasZone = static_cast<float>(ReadNumber(tsr->at(4), NumberRule::Leading));

    // The leading space stands where a minus sign would be, which keeps the digits lined up.
    const QString zoneText = (s.AtlasZone >= 0 ? QStringLiteral(" ") : QString()) + PlainNumberText(s.AtlasZone);
    const platform::MsgResult r = platform::ShowMessage(
        QStringLiteral("Accept following data? ") + s.CrLf + s.CrLf + QStringLiteral("Longitude = ")
            + s.AtlasLongitudeText + s.CrLf + QStringLiteral("Latitude  = ") + s.AtlasLatitudeText + s.CrLf
            + QStringLiteral("Time zone = ") + zoneText,
        QStringLiteral("Accept or Reject data"), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    s.AtlasAnswer = r == platform::MsgResult::Yes ? 6 : 7;
}

// Tests everything before filling anything, so a refused answer returns the defaults with ok
// false. "74W0" and "40N43" with zone 5 give 74, 0, west, 40, 43, north and "5".
AtlasPlaceFill AtlasAnswerToFill(const QString& longitudeText, const QString& latitudeText, float zone)
{
    AtlasPlaceFill f;
    const QString lon = longitudeText.trimmed();
    const QString lat = latitudeText.trimmed();
    if (lon.isEmpty())
        return f;
    qsizetype b = lon.indexOf(QLatin1Char('W'));
    if (b < 0)
        b = lon.indexOf(QLatin1Char('E'));
    if (b < 0)
        return f;
    // With a point in place of the letter, degrees and minutes compare as one number: 180W0
    // becomes 180.0 and passes, 180W5 becomes 180.5 and is refused.
    QString copy = lon;
    copy[b] = QLatin1Char('.');
    if (ReadNumber(copy, NumberRule::Leading) > 180)
        return f;

    qsizetype c = -1;
    for (qsizetype i = 0; i < lat.size(); ++i) {
        if (lat[i] == QLatin1Char('N') || lat[i] == QLatin1Char('S')) {
            c = i;
            break;
        }
    }
    if (c < 0)
        return f;

    f.zone = PlainNumberText(zone);
    f.longDeg = PlainNumberText(ReadNumber(lon.left(b), NumberRule::Leading));
    // At most two characters after the letter are taken, so anything behind the minutes is
    // ignored.
    f.longMin = PlainNumberText(ReadNumber(lon.mid(b + 1, 2), NumberRule::Leading));
    f.west = lon.contains(QLatin1Char('W'));
    f.latDeg = PlainNumberText(ReadNumber(lat.left(c), NumberRule::Leading));
    f.latMin = PlainNumberText(ReadNumber(lat.mid(c + 1, 2), NumberRule::Leading));
    f.north = lat.contains(QLatin1Char('N'));
    f.ok = true;
    return f;
}

} // namespace core

/*
 * Lets the user choose a file in a modal window with lists of drives, folders and matching files.
 * PickFile() loads the window, sets folder and pattern, preselects a row and runs it. The lists
 * are views of folder_: a new folder refills the folder and file lists, a new pattern only the
 * files. The answer travels through State().SelectedFilePath, which holds the preset at first, is
 * replaced by Select and emptied by Cancel.
 */
#include "core/windows/SelectFIle.h"
#include "core/windows/Names.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace {

// Names that differ only in case compare equal, and std::sort leaves the order of equal names
// open.
void SortWithoutCase(QStringList& names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

} // namespace

// Owned by the main window when it is there: centred on it, not in the task bar.
SelectFIle::SelectFIle(QWidget* parent) : QDialog(parent ? parent : platform::LoadedWindow(QStringLiteral("Kestrune")))
{
    setObjectName(QStringLiteral("SelectFIle"));
    setWindowTitle(QStringLiteral("Select a File"));
    // No close box: the window closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(platform::TwipsToPixels(5715), platform::TwipsToPixels(2595));

    filList = new QListWidget(this);
    filList->setObjectName(QStringLiteral("filList"));
    filList->setGeometry(platform::TwipsRect(120, 240, 1935, 1650));
    filList->setSelectionMode(QAbstractItemView::SingleSelection);

    dirList = new QListWidget(this);
    dirList->setObjectName(QStringLiteral("dirList"));
    dirList->setGeometry(platform::TwipsRect(2280, 240, 2055, 1665));

    drvList = new QComboBox(this);
    drvList->setObjectName(QStringLiteral("drvList"));
    drvList->setGeometry(platform::TwipsRect(2280, 2160, 2055, 315));

    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setGeometry(platform::TwipsRect(4560, 480, 972, 492));
    cmdSelect->setDefault(true);
    cmdSelect->setAutoDefault(true);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(platform::TwipsRect(4560, 1320, 972, 492));
    // Without auto-default, giving Cancel the focus does not make it the default button, so Select
    // keeps that role.
    cmdCancel->setAutoDefault(false);

    connect(cmdSelect, &QPushButton::clicked, this, &SelectFIle::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SelectFIle::cmdCancel_Click);
    connect(filList, &QListWidget::itemDoubleClicked, this, [this] { filList_DblClick(); });
    connect(dirList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The list is refilled for the new folder once this signal is done
        // with the item.
        if (item) {
            // The path is copied out of the item because fillFolders() clears the list, which
            // deletes the item.
            const QString path = item->data(Qt::UserRole).toString();
            QMetaObject::invokeMethod(this, [this, path] { setFolder(path); }, Qt::QueuedConnection);
        }
    });
    // activated comes only from a choice by the user, so the setCurrentIndex() in fillDrives()
    // does not change the folder.
    connect(drvList, &QComboBox::activated, this, [this] { drvList_Change(); });
}

void SelectFIle::Form_Load()
{
    // folder_ must be set before the three fill calls, as each of them reads it. An empty AppPath
    // falls back to the current directory.
    const QString app = core::State().AppPath;
    folder_ = QDir(app.isEmpty() ? QDir::currentPath() : app).absolutePath();
    fillDrives();
    fillFolders();
    fillFiles();
}

void SelectFIle::fillDrives()
{
    // The root is put in first, so roots is never empty and index 0 is a valid start for the
    // search below.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        // Volumes on devices (disks, sticks, network shares mounted by the
        // user), not the system's own in-memory file systems.
        if (!v.device().startsWith("/dev/") && !v.rootPath().startsWith(QLatin1String("/media"))
            && !v.rootPath().startsWith(QLatin1String("/mnt")))
            continue;
        if (!roots.contains(v.rootPath()))
            roots << v.rootPath();
    }
    // The folder's own volume is offered even when the filter above dropped it, so the box can
    // show where the folder lies.
    const QString own = QStorageInfo(folder_).rootPath();
    if (!own.isEmpty() && !roots.contains(own))
        roots << own;
    drvList->clear();
    drvList->addItems(roots);
    // The volume that holds the folder: the longest root it lies under.
    int best = 0;
    for (int i = 0; i < roots.size(); ++i) {
        const QString r = roots[i];
        // The added slash keeps /mnt/a from counting as the holder of /mnt/ab.
        const bool under = r == QLatin1String("/") || folder_ == r || folder_.startsWith(r + QLatin1Char('/'));
        // With folder_ at /mnt/usb/charts, both "/" (1 character) and "/mnt/usb" (8) hold it, and
        // the longer one wins.
        if (under && r.size() >= roots[best].size())
            best = i;
    }
    drvList->setCurrentIndex(best);
}

void SelectFIle::fillFolders()
{
    dirList->setUpdatesEnabled(false);
    dirList->clear();
    // The folder's ancestors from the root down, then its subfolders.
    QStringList chain;
    QDir d(folder_);
    for (;;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    // Each level indents by two spaces: for /data/charts the rows "/", "data" and "charts" get 0,
    // 2 and 4, and the subfolders all get 6.
    int level = 0;
    for (const QString& p : chain) {
        // fileName() is empty for the root, so its path serves as the text.
        const QString name = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + name, dirList);
        // The full path is kept beside the indented text, and a later activation reads it from
        // here.
        item->setData(Qt::UserRole, p);
        if (p == folder_)
            dirList->setCurrentItem(item);
        ++level;
    }
    QStringList subs = QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    SortWithoutCase(subs);
    for (const QString& s : subs) {
        auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + s, dirList);
        item->setData(Qt::UserRole, QDir(folder_).filePath(s));
    }
    dirList->setUpdatesEnabled(true);
    dirList->viewport()->update();
}

void SelectFIle::fillFiles()
{
    QList<QRegularExpression> patterns;
    // Patterns are separated by semicolons, and spaces around them are dropped. An empty pattern_
    // yields no expressions, so no file is listed.
    for (const QString& p : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        patterns << QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    QStringList names;
    for (const QString& n : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
        if (platform::IsStrayTemporaryFile(folder_, n))
            continue;   // left by a save that was cut off
        for (const QRegularExpression& re : patterns) {
            if (re.match(n).hasMatch()) {
                names << n;
                // One match is enough; going on would list a file twice when two patterns fit it.
                break;
            }
        }
    }
    SortWithoutCase(names);
    filList->setUpdatesEnabled(false);
    filList->clear();
    filList->addItems(names);
    // After a refill no file is selected, so Select without a choice leaves SelectedFilePath as it
    // was.
    filList->setCurrentRow(-1);
    filList->clearSelection();
    filList->setUpdatesEnabled(true);
    filList->viewport()->update();
}

void SelectFIle::setFolder(const QString& path)
{
    // absolutePath() also removes "." and ".." parts, which lets fillFolders() find the current
    // folder by comparing strings. A path that is not a directory leaves folder_ and the lists
    // unchanged.
    const QString p = QDir(path).absolutePath();
    if (!QFileInfo(p).isDir())
        return;
    folder_ = p;
    fillFolders();
    dirList_Change();
}

void SelectFIle::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    fillFiles();
}

QStringList SelectFIle::fileNames() const
{
    QStringList out;
    for (int i = 0; i < filList->count(); ++i)
        out << filList->item(i)->text();
    return out;
}

void SelectFIle::drvList_Change()
{
    const QString root = drvList->currentText();
    // QDir would take an empty path as the current directory.
    if (!root.isEmpty())
        setFolder(root);
}

void SelectFIle::dirList_Change()
{
    fillFiles();
}

void SelectFIle::filList_DblClick()
{
    cmdSelect_Click();
}

void SelectFIle::cmdSelect_Click()
{
    // The list windows are not touched here: each caller reloads the list
    // it shows, so nothing typed into the input windows is overwritten.
    const QListWidgetItem* item = filList->currentItem();
    // A list can have a current item that is not selected, so both are tested before the path is
    // replaced.
    if (item && item->isSelected())
        core::State().SelectedFilePath = QDir(folder_).filePath(item->text());
    platform::Unload(QStringLiteral("SelectFIle"));
}

void SelectFIle::cmdCancel_Click()
{
    // The empty path is how PickFile() reports Cancel to its caller; it also discards the preset.
    core::State().SelectedFilePath.clear();
    platform::Unload(QStringLiteral("SelectFIle"));
}

void SelectFIle::reject()
{
    cmdCancel_Click();
}

// A close request that reaches the window counts as Cancel; the event is ignored and the removal
// left to Unload().
void SelectFIle::closeEvent(QCloseEvent* e)
{
    e->ignore();
    cmdCancel_Click();
}

namespace core {

QString PickFile(const QString& pattern, const QString& presetPath)
{
    platform::Unload(QStringLiteral("SelectFIle"));
    QPointer<SelectFIle> w = platform::Form<SelectFIle>();
    // The selector opens in the current file's folder, so that the file
    // preselected is that file, not one of the same name elsewhere.
    const QFileInfo preset(platform::ResolvePath(presetPath));
    // A preset without an existing folder leaves the window in the folder that Form_Load() chose.
    if (preset.isAbsolute() && preset.absoluteDir().exists())
        w->setFolder(preset.absolutePath());
    // This refills the file list, so it has to come before the preselection, which would otherwise
    // be lost.
    w->setPattern(pattern);
    State().SelectedFilePath = presetPath;
    const QString wanted = preset.fileName().toUpper();
    if (w->filList->count() > 0) {
        // The first file is the fallback when the preset is not in the list. Case is ignored in
        // the search, so a preset NAMES.FIL finds names.fil.
        w->filList->setCurrentRow(0);
        for (int i = 0; i < w->filList->count(); ++i) {
            const QString name = w->filList->item(i)->text().toUpper();
            if (wanted == name) {
                w->filList->setCurrentRow(i);
                break;
            }
        }
    }
    w->exec();
    // The result is read from State() and not from the window, which both buttons unload before
    // exec() returns.
    return State().SelectedFilePath;
}

QString PickNamesFile(const QString& pattern)
{
    // Without a current names file the preset is the default one, so that
    // Select without a choice names the file that will be created.
    return PickFile(pattern, DefaultNamesFilePath());
}

// The configured cities file is the preset, so Select returns it unchanged when no file matches
// the pattern.
QString PickCitiesFile(const QString& pattern)
{
    return PickFile(pattern, Config().CityFilePath);
}

} // namespace core

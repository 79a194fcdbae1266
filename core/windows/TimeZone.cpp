/*
 * Turns the zone table into a list to pick from and passes the chosen zone on to an input window.
 * Form_Load reads the records into zones_ and fills the list with one text per record; a choice is
 * traced back to its record by the item's text, not by its row. Mouse and keyboard choices arrive
 * through different signals, and filling_ and mouseDown_ are the shared flags that keep the two
 * apart.
 */
#include "core/windows/TimeZone.h"

#include <QCloseEvent>

#include "core/CoreState.h"
#include "core/NamesFile.h"
#include "core/NumberReader.h"
#include "core/windows/InputBoxes.h"
#include "core/windows/InputTargets.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>

using core::InputField;

namespace {
void ShowCorrupt()
{
    platform::ShowMessage(core::ZoneTableCorruptText(), QStringLiteral("Error!"), platform::MsgIcon::Stop);
}
} // namespace

TimeZone::TimeZone()
{
    setObjectName(QStringLiteral("TimeZone"));
    core::SetUpListWindow(this, QStringLiteral("Time Zones"), 3960, 345, 5610, 4185);

    lstTimeZones = new QListWidget(this);
    lstTimeZones->setObjectName(QStringLiteral("lstTimeZones"));
    lstTimeZones->setGeometry(platform::TwipsRect(120, 240, 5415, 2985));
    QFont f;
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setPointSize(9);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    lstTimeZones->setFont(f);
    lstTimeZones->viewport()->installEventFilter(this);
    lstTimeZones->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("Quit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::TwipsRect(1920, 3600, 1695, 375));
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &TimeZone::Command1_Click);
    connect(lstTimeZones, &QListWidget::itemClicked, this, [this] { lstTimeZones_Click(); });
    // Arrow keys choose a zone as they move through the list. A mouse press also changes the row,
    // but before the click is complete, so mouseDown_ leaves that choice to itemClicked and the
    // zone is not applied twice. Row -1 means that nothing is current.
    connect(lstTimeZones, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && !mouseDown_ && row >= 0)
            lstTimeZones_Click();
    });
}

bool TimeZone::eventFilter(QObject* watched, QEvent* event)
{
    core::KeepFocusFromChoosing(lstTimeZones, watched, event, &filling_);
    if (watched == lstTimeZones->viewport()) {
        // Qt sends the second press of a double click as MouseButtonDblClick, so both types must
        // set the flag.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            mouseDown_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseDown_ = false;
    }
    return QDialog::eventFilter(watched, event);
}

void TimeZone::Form_Load()
{
    const core::ZoneTable table =
        core::ReadZoneTable(platform::ResolvePath(core::State().AppPath, QStringLiteral("TZ.DAT")));
    zones_ = table.zones;
    ZoneNames.clear();
    ZoneAbbreviations.clear();
    ZoneOffsets.clear();
    QStringList items;
    for (const core::ZoneRecord& z : zones_) {
        ZoneNames << z.name;
        ZoneAbbreviations << z.abbreviation;
        ZoneOffsets << z.offset;
        items << core::ZoneListItem(z);
    }
    // The three public lists end with one blank entry that zones_ lacks: with 3 zones read they
    // hold 4 elements, and element 3 is empty.
    ZoneNames << QString();
    ZoneAbbreviations << QString();
    ZoneOffsets << QString();
    // Row changes made while the list is being filled must not count as choices, or they would
    // write into the input window.
    filling_ = true;
    core::FillSortedList(lstTimeZones, items);
    filling_ = false;
    // The messages come after the fill, so any zones that were read are already listed. A file
    // that did not open gives the first message only.
    if (!table.opened)
        platform::ShowMessage(QStringLiteral("The file TZ.DAT could not be opened in the program folder."),
                              QStringLiteral("Error!"), platform::MsgIcon::Stop);
    else if (table.corrupt)
        ShowCorrupt();
}

bool TimeZone::lstTimeZones_Click()
{
    QListWidgetItem* item = lstTimeZones->currentItem();
    if (!item)
        return false;
    const int i = core::FindZone(zones_, core::ZoneKeyFromItem(item->text()));
    if (i < 0) {
        ShowCorrupt();
        return false;
    }
    const bool diurnal = core::State().ZoneTargetForm != 0;
    const double offset = core::ReadNumber(zones_[static_cast<size_t>(i)].offset);
    // The sign picks the side: 5 and 0 select West, -5.5 selects East. The offset then goes to the
    // zone box with its sign still on.
    core::SelectInputOption(diurnal, offset >= 0 ? InputField::West : InputField::East);
    core::SetInputText(diurnal, InputField::Zone, core::BoxNumberText(offset));
    return true;
}

void TimeZone::Command1_Click()
{
    platform::Unload(QStringLiteral("TimeZone"));
}

void TimeZone::closeEvent(QCloseEvent* e)
{
    e->accept();
    platform::Unload(QStringLiteral("TimeZone"));
}

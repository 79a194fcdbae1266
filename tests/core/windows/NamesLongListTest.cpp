// The names list as a long list: typed starts reach the rows a list widget
// of the same names reaches, names equal but for capitals copy the first
// record of exactly that name, and a row chosen with the mouse after a
// scroll copies its own record.
#include "ListWindowFixture.h"
#include "LongListSupport.h"

#include "core/Config.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

using inputs::Text;

namespace {
const QString kNatal = QStringLiteral("InputD");

// Keys typed in one case count as typed in quick succession, however
// slowly the machine runs; the interval is given back afterwards.
class LongKeyboardInterval {
public:
    LongKeyboardInterval() : was_(QApplication::keyboardInputInterval()) { QApplication::setKeyboardInputInterval(3600000); }
    ~LongKeyboardInterval() { QApplication::setKeyboardInputInterval(was_); }

private:
    int was_;
};
} // namespace

class NamesLongList : public ListWindowTest {
protected:
    Names* Load(const QByteArray& bytes)
    {
        core::Config().NamesFilePath = folder->write(QStringLiteral("NAMES.FIL"), bytes);
        platform::Unload(QStringLiteral("Names"));
        return platform::Form<Names>();
    }
    static QByteArray Record(const QByteArray& name, const QByteArray& email)
    {
        return name + ",12 May 1959,1.00,A,0,1.00,1.00," + email + "\r\n";
    }
};

TEST_F(NamesLongList, TypedStartsReachTheRowsAListWidgetReaches)
{
    QByteArray bytes;
    for (const char* name : {"Grace", "ann", "Gregor", "Bea", "grace", "Anna", "Zoe", "Greta", "bob", "Aaron"})
        bytes += Record(name, QByteArray(name).toLower() + "@example.com");
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;   // before the typing
        const char* typed;
    };
    const Case cases[] = {
        {"a letter", {}, "g"},
        {"a start of two letters", {}, "gre"},
        {"capitals ignored", {}, "ANN"},
        {"the same letter again", {}, "ggg"},
        {"a letter round the end to the first name with it", {Qt::Key_End}, "g"},
        {"a letter twice round the end", {Qt::Key_End}, "gg"},
        {"a doubled letter that names start with", {}, "aa"},
        {"a start after the arrows", {Qt::Key_Down, Qt::Key_Down}, "b"},
        {"a start no name has", {Qt::Key_Down}, "x"},
        {"a start that stops matching", {}, "grx"},
    };
    const LongKeyboardInterval interval;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Names* w = Load(bytes);
        w->show();
        QListWidget widget;
        widget.addItems(long_list::Texts(w->NamesOnFile));
        widget.show();
        QApplication::processEvents();
        for (QWidget* list : {static_cast<QWidget*>(w->NamesOnFile), static_cast<QWidget*>(&widget)}) {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(list, &focusIn);
            for (const Qt::Key key : c.keys)
                QTest::keyClick(list, key);
            QTest::keyClicks(list, QString::fromLatin1(c.typed));
        }
        ASSERT_GE(widget.currentRow(), 0);
        EXPECT_EQ(w->NamesOnFile->currentRow(), widget.currentRow());
        EXPECT_EQ(Text(kNatal, "txtName"), widget.currentItem()->text());
        EXPECT_EQ(Text(kNatal, "txtEmail"), widget.currentItem()->text().toLower() + QStringLiteral("@example.com"));
    }
}

// smith, SMITH, Smith, smith, SMITH in the file: the rows keep that order,
// and each copies the first record of exactly its name.
TEST_F(NamesLongList, NamesEqualButForCapitalsCopyTheFirstRecordOfExactlyThatName)
{
    QByteArray bytes = Record("Adam", "adam@x");
    int n = 0;
    for (const char* name : {"smith", "SMITH", "Smith", "smith", "SMITH"})
        bytes += Record(name, "smith" + QByteArray::number(n++) + "@x");
    Names* w = Load(bytes);
    ASSERT_EQ(long_list::Texts(w->NamesOnFile), (QStringList{"Adam", "smith", "SMITH", "Smith", "smith", "SMITH"}));
    const char* const copied[] = {"adam@x", "smith0@x", "smith1@x", "smith2@x", "smith0@x", "smith1@x"};
    for (int row = 0; row < w->NamesOnFile->count(); ++row) {
        SCOPED_TRACE(row);
        w->NamesOnFile->setCurrentRow(row);
        EXPECT_EQ(Text(kNatal, "txtName"), w->NamesOnFile->text(row));
        EXPECT_EQ(Text(kNatal, "txtEmail"), QString::fromLatin1(copied[row]));
    }
    EXPECT_TRUE(capture.messages.empty());
}

TEST_F(NamesLongList, ARowClickedAfterAScrollCopiesItsRecord)
{
    // Person 0000 to Person 2999, each with its number in its e-mail
    // address and, as minutes, in its latitude, in reverse order in the file.
    QByteArray bytes;
    for (int i = 2999; i >= 0; --i) {
        const QByteArray number = QByteArray::number(i).rightJustified(4, '0');
        bytes += "Person " + number + ",12 May 1959,1.00,A,0,1.00,1." + QByteArray::number(i % 60).rightJustified(2, '0') +
                 ",p" + number + "@example.com\r\n";
    }
    Names* w = Load(bytes);
    w->show();
    QApplication::processEvents();
    QScrollBar* bar = w->NamesOnFile->verticalScrollBar();
    for (const int to : {bar->maximum(), bar->maximum() / 2}) {
        SCOPED_TRACE(to);
        bar->setValue(to);
        QApplication::processEvents();
        const QPoint middle = w->NamesOnFile->viewport()->rect().center();
        const int row = w->NamesOnFile->indexAt(middle).row();
        ASSERT_GT(row, 0);
        QTest::mouseClick(w->NamesOnFile->viewport(), Qt::LeftButton, {}, long_list::RowRect(w->NamesOnFile, row).center());
        EXPECT_EQ(w->NamesOnFile->currentRow(), row);
        const QString number = QString::number(row).rightJustified(4, QLatin1Char('0'));
        EXPECT_EQ(w->NamesOnFile->text(row), QStringLiteral("Person ") + number);
        EXPECT_EQ(Text(kNatal, "txtName"), QStringLiteral("Person ") + number);
        EXPECT_EQ(Text(kNatal, "txtEmail"), QStringLiteral("p") + number + QStringLiteral("@example.com"));
        EXPECT_EQ(Text(kNatal, "txtLatMin"), QString::number(row % 60));
    }
}

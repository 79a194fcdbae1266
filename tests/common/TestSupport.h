#pragma once
// Shared test helpers: a throw-away program folder and fresh shared state.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

// A temporary program folder holding a copy of what the build's program
// folder ships (data files, fonts), with AppPath pointing at it and the
// shared state reset. The folder is removed with the object.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool copyShippedFiles = true);
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    // Writes a file (bytes as given) into the folder; returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// How long a test waits for something that is to happen (a timer, a
// window manager's frame, a child process): long enough for a checked
// (sanitizer) build on a busy machine. A test waits for the condition
// itself (QTest::qWaitFor(condition, kPatientMs)), so one that passes
// never waits this long; only a condition never met runs into it.
inline constexpr int kPatientMs = 60000;

// Resets every subsystem's shared state that the tests touch.
void ResetAllState();

// Folder under the build tree for pictures and files a person may look at.
QString TestOutputDir();

// The source tree and the program folder the build assembled. They are
// compiled into one file only, so that the other test files do not depend
// on where the tree stands (the compiler cache serves them in any clone).
QString SourceDir();
QString ProgramDir();

// size bytes of random text without a digit, a NUL or a line end of its
// own, cut into CR LF lines of some tens of bytes (the same text for the
// same seed): a hand-edited file in which no line holds a number.
QByteArray RandomTextWithoutDigits(qsizetype size, quint32 seed);

} // namespace testing_support

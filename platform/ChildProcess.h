#pragma once
// Child processes. A program is started by its own path with its argument
// list, never through a shell or a command line to be split.
#include <QString>
#include <QStringList>

namespace platform {

// Starts program (a path to an executable file) and waits without a time
// limit until it has ended; the program inherits our environment, current
// folder and standard channels. false when it could not be started.
bool RunProgramAndWait(const QString& program, const QStringList& arguments = {});

} // namespace platform

/*
 * Runs a program through QProcess and blocks until it has ended. The result tells only whether it
 * started; its exit code is not reported.
 */
#include "platform/ChildProcess.h"

#include <QProcess>

namespace platform {

bool RunProgramAndWait(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    p.setProgram(program);
    p.setArguments(arguments);
    p.start();
    if (!p.waitForStarted(-1))
        return false;
    p.waitForFinished(-1);
    return true;
}

} // namespace platform

#include "FuzzSupport.h"

#include "app/Registration.h"
#include "core/CoreState.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// The sanitizer's defaults for the fuzz targets (ASAN_OPTIONS still sets
// what it names): allocation stacks of 5 frames and a quarantine of 32 MB
// instead of 30 frames and 256 MB. Every fault is still found and named
// with where it happened; the readers allocate so often that the longer
// stacks and the larger quarantine halved the inputs searched a second.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=5:quarantine_size_mb=32";
}

namespace fuzzing {
namespace {

QTemporaryDir* g_folder = nullptr;
platform::MessageCapture* g_capture = nullptr;

} // namespace

void Init(bool widgets)
{
    if (g_folder)
        return;
    // Qt's warnings about odd input ("Broken filename passed to function")
    // are expected here and would only slow the run down.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (widgets)
            new QApplication(argc, argv);
        else
            new QCoreApplication(argc, argv);
    }
    // Files in memory where the system offers it: the readers run millions
    // of times.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_folder = new QTemporaryDir(base + QStringLiteral("/kestrune-fuzz-XXXXXX"));
    if (!g_folder->isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::abort();
    }
    core::State().AppPath = g_folder->path();
    app::RegisterStateHooks();   // as the program has them
    g_capture = new platform::MessageCapture;
    std::atexit([] {
        delete g_capture;
        g_capture = nullptr;
        delete g_folder;   // removes the folder
        g_folder = nullptr;
    });
}

QString Folder()
{
    return g_folder->path();
}

QString WriteInput(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = QDir(g_folder->path()).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    g_capture->messages.clear();
    return path;
}

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzzing

// Without libFuzzer (a compiler other than clang) a fuzz target replays
// the inputs it is given: files, or every file in the given folders.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target that doesn't define it still links; the address is then null, which main tests
// before calling.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    // Runs before the arguments are read, since it may change argc and argv through the pointers.
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1Char('-')))
            continue;   // libFuzzer flags
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            QStringList inDir;
            while (it.hasNext())
                inDir << it.next();
            // QDirIterator promises no order; sorting each folder's files makes a replay
            // repeatable, while the arguments keep their command-line order.
            inDir.sort();
            files << inDir;
        } else {
            // A path that doesn't exist also lands here and ends the run with 1 when it fails to
            // open.
            files << arg;
        }
    }
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
    // Reached only if no input aborted the process; with no inputs it prints 0 and still succeeds.
    std::printf("replayed %lld inputs\n", static_cast<long long>(files.size()));
    return 0;
}

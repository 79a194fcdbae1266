#include "core/EphemerisFolderWatch.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

namespace core {
namespace {

// Entries added, removed, renamed or written in a folder, and the folder
// itself going. The library opens its files for reading only, so its own
// opens tell nothing.
constexpr quint32 kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// A folder above a missing one: the missing one arriving.
constexpr quint32 kAwaitingEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

EphemerisFolderWatch::~EphemerisFolderWatch()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void EphemerisFolderWatch::Watch(const QStringList& folders)
{
    // A fresh instance: nothing of the old watches is left to read.
    if (fd_ >= 0)
        ::close(fd_);
    watches_.clear();
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    blind_ = fd_ < 0;
    for (const QString& folder : folders) {
        if (blind_)
            break;
        int wd = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kFolderEvents);
        if (wd >= 0) {
            watches_[wd] = QByteArray();
            continue;
        }
        const QFileInfo info(folder);
        wd = inotify_add_watch(fd_, QFile::encodeName(info.absolutePath()).constData(), kAwaitingEvents);
        if (wd >= 0)
            watches_[wd] = QFile::encodeName(info.fileName());
        else
            blind_ = true;
    }
}

EphemerisFolderWatch::News EphemerisFolderWatch::Look()
{
    if (blind_)
        return News::Unknown;
    News news = News::None;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;   // nothing more (EAGAIN)
        for (const char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // The name is padded with NULs to its length.
            const QByteArray name = e->len ? QByteArray(e->name) : QByteArray();
            if (Matters(e->wd, e->mask, name))
                news = News::EphemerisFiles;
            p += sizeof(inotify_event) + e->len;
        }
    }
    return news;
}

bool EphemerisFolderWatch::Matters(int wd, quint32 mask, const QByteArray& name) const
{
    // Lost news, or a watched folder gone (its watch ends with it).
    if (mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
        return true;
    const auto it = watches_.find(wd);
    if (it == watches_.end())
        return false;
    return it->second.isEmpty() ? name.endsWith(".se1") : name == it->second;
}

} // namespace core

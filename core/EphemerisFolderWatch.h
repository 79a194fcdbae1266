#pragma once
// Watches the folders of the ephemeris path for the changes that matter to
// it: an ephemeris file (*.se1) added, removed, renamed or written, or a
// folder itself created, moved or removed. The kernel keeps the news
// (inotify), so a look costs one read. A folder that cannot be watched
// (neither it nor the folder above it is there, or the system grants no
// watch) makes every look answer Unknown.
#include <QByteArray>
#include <QStringList>

#include <map>

namespace core {

class EphemerisFolderWatch {
public:
    enum class News { None, EphemerisFiles, Unknown };

    EphemerisFolderWatch() = default;
    ~EphemerisFolderWatch();
    EphemerisFolderWatch(const EphemerisFolderWatch&) = delete;
    EphemerisFolderWatch& operator=(const EphemerisFolderWatch&) = delete;

    // Watches these folders from now on, in place of the ones before; news
    // of those is dropped.
    void Watch(const QStringList& folders);
    // What changed since the last Watch or Look.
    News Look();

private:
    bool Matters(int wd, quint32 mask, const QByteArray& name) const;

    int fd_ = -1;
    // Each watch: "" for a watched folder, or the name of the missing
    // folder that the watched folder above it awaits.
    std::map<int, QByteArray> watches_;
    bool blind_ = true;
};

} // namespace core

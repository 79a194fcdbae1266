#pragma once
// What the program read from a file, kept while the file is unchanged: the
// same path, size, modification time and change time (a file written
// again, or replaced by another, changes at least one of them). The next
// request for an unchanged file gets the kept content without reading the
// file; a changed one is read again. Only content the reader says may be
// kept is (a file that could not be read is tried again every time), and a
// file that changed while it was read is not kept.
//
// File times advance in steps (a few milliseconds on most disks, two
// seconds on some), so a file written again within the step of its last
// write, at the same size, would keep its stamp. A file is therefore kept
// only once its stamp is kSettledMs older than the program's clock at the
// moment it is read: any later write is then told by its time.
#include "platform/Clock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace core {

constexpr qint64 kSettledMs = 3000;

struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    static std::optional<FileStamp> Of(const QString& path)
    {
        const QFileInfo fi(path);
        if (!fi.exists() || !fi.isFile())
            return std::nullopt;
        return FileStamp{fi.size(), fi.fileTime(QFileDevice::FileModificationTime),
                         fi.fileTime(QFileDevice::FileMetadataChangeTime)};
    }
    // Old enough that a further write cannot share its times.
    bool SettledBy(const QDateTime& now) const
    {
        return modified.msecsTo(now) >= kSettledMs && changed.msecsTo(now) >= kSettledMs;
    }
    bool operator==(const FileStamp& o) const
    {
        return size == o.size && modified == o.modified && changed == o.changed;
    }
};

template <class Content>
class KeptFile {
public:
    using Reader = std::function<Content(const QString& path)>;
    using MayKeep = std::function<bool(const Content&)>;

    std::shared_ptr<const Content> Get(const QString& path, const Reader& read, const MayKeep& mayKeep)
    {
        const std::optional<FileStamp> before = FileStamp::Of(path);
        if (content_ && before && path == path_ && *before == stamp_)
            return content_;
        Forget();
        const QDateTime now = platform::Now();
        auto content = std::make_shared<const Content>(read(path));
        const std::optional<FileStamp> after = FileStamp::Of(path);
        if (before && after && *before == *after && before->SettledBy(now) && mayKeep(*content)) {
            path_ = path;
            stamp_ = *after;
            content_ = content;
        }
        return content;
    }

    // The next request reads the file again (the program itself wrote it).
    void Forget()
    {
        content_.reset();
        path_.clear();
    }

private:
    QString path_;
    FileStamp stamp_;
    std::shared_ptr<const Content> content_;
};

} // namespace core

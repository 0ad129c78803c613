// Reading a whole file safely: regular files only, never more than a given size.
#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <new>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace pageloom {

namespace {

// Reads up to limit + 1 bytes, so a file longer than the limit shows.
template <typename ReadSome>
bool readUpTo(qint64 limit, QByteArray& bytes, ReadSome readSome) {
    bytes.resize(qsizetype(limit) + 1);
    qint64 done = 0;
    while (done < limit + 1) {
        const qint64 n = readSome(bytes.data() + done, limit + 1 - done);
        if (n < 0) return false;
        if (n == 0) break;
        done += n;
    }
    bytes.resize(qsizetype(done));
    return true;
}

FileRead finish(bool ok, QByteArray& bytes, qint64 maxBytes, qint64 size) {
    if (!ok) return {ReadStatus::Unreadable, {}};
    if (maxBytes == kNoSizeLimit) {
        // More than the size at the open: the file is being written as we read.
        if (bytes.size() > size) return {ReadStatus::Unreadable, {}};
    } else if (bytes.size() > maxBytes) {
        return {ReadStatus::TooBig, {}};
    }
    return {ReadStatus::Read, std::move(bytes)};
}

}  // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes, Links links) {
    try {
        const QFileInfo info(path);  // follows links
        if (links == Links::Refuse && info.isSymLink()) return {ReadStatus::NotRegular, {}};
        if (!info.exists()) return {ReadStatus::Missing, {}};
        if (!info.isFile()) return {ReadStatus::NotRegular, {}};
#ifdef Q_OS_UNIX
        // The name may be swapped for a FIFO between the look and the open: O_NONBLOCK
        // keeps the open from waiting for a writer, fstat judges what was really opened.
        const QByteArray name = QFile::encodeName(path);
        // A link swapped in after the look is refused by the open itself.
        const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                          (links == Links::Refuse ? O_NOFOLLOW : 0);
        int fd;
        do {
            fd = ::open(name.constData(), flags);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == ELOOP && links == Links::Refuse) return {ReadStatus::NotRegular, {}};
            return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
        }
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        struct stat st {};
        if (::fstat(fd, &st) != 0) return {ReadStatus::Unreadable, {}};
        if (!S_ISREG(st.st_mode)) return {ReadStatus::NotRegular, {}};
        const qint64 size = st.st_size;
        if (maxBytes != kNoSizeLimit && size > maxBytes) return {ReadStatus::TooBig, {}};
        const qint64 limit = maxBytes == kNoSizeLimit ? size : maxBytes;
        QByteArray bytes;
        const bool ok = readUpTo(limit, bytes, [fd](char* to, qint64 room) -> qint64 {
            for (;;) {
                const ssize_t n = ::read(fd, to, size_t(room));
                if (n >= 0 || errno != EINTR) return n;
            }
        });
        return finish(ok, bytes, maxBytes, size);
#else
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {ReadStatus::Unreadable, {}};
        if (file.isSequential()) return {ReadStatus::NotRegular, {}};
        const qint64 size = file.size();
        if (maxBytes != kNoSizeLimit && size > maxBytes) return {ReadStatus::TooBig, {}};
        const qint64 limit = maxBytes == kNoSizeLimit ? size : maxBytes;
        QByteArray bytes;
        const bool ok =
            readUpTo(limit, bytes, [&file](char* to, qint64 room) { return file.read(to, room); });
        return finish(ok, bytes, maxBytes, size);
#endif
    } catch (const std::bad_alloc&) {
        // A file larger than memory is refused like any other unreadable one.
        return {ReadStatus::Unreadable, {}};
    }
}

}  // namespace pageloom

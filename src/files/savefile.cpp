// The one writer for every file the editor writes: all or nothing.
#include "files/savefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#endif

namespace pageloom {

namespace {

// The file a link stands for: the link itself stays a link.
QString resolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops) info.setFile(info.symLinkTarget());
    return info.filePath();
}

#ifdef Q_OS_UNIX
// After the rename the folder entry must reach the disk too.
void syncFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

}  // namespace

QString temporaryNamePattern(const QString& path) {
    const QFileInfo info(path);
    return QDir(info.path())
        .filePath(QLatin1Char('.') + info.fileName() + QLatin1String(".pageloom-XXXXXX"));
}

#ifdef Q_OS_UNIX

namespace {

// Every byte at offset, or false.
bool writeAllAt(int fd, const QByteArray& bytes, off_t offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                   offset + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

QString lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// For a file whose folder cannot be written, that has more than one link, or whose owner
// could not be kept by a new file: the file itself is rewritten. The old content is held
// until the new is whole, and put back when it cannot be.
bool writeInPlace(const QString& target, const QByteArray& bytes, QString& cause,
                  const char*& step) {
    const QByteArray name = QFile::encodeName(target);
    step = "open";
    constexpr int kFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | kFlags);
    const bool readable = fd >= 0;
    // A file that may be written but not read: nothing to put back, but still written.
    if (fd < 0 && errno == EACCES) fd = ::open(name.constData(), O_WRONLY | kFlags);
    if (fd < 0) {
        cause = lastError();
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        cause = QStringLiteral("not a file");
        return false;
    }
    QByteArray old;
    if (readable) {
        try {
            old.resize(qsizetype(st.st_size));
        } catch (const std::bad_alloc&) {
            cause = QStringLiteral("no memory to hold the old content");
            return false;
        }
        qsizetype done = 0;
        while (done < old.size()) {
            const ssize_t n =
                ::pread(fd, old.data() + done, size_t(old.size() - done), off_t(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
        // Without the whole old content nothing could be put back: write nothing.
        if (done != old.size()) {
            cause = QStringLiteral("the old content could not be read");
            return false;
        }
    }
#ifdef __linux__
    // The room first, where the file system can give it: a full disk then fails here,
    // before a byte of the old content is touched.
    step = "reserve";
    if (!bytes.isEmpty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        cause = lastError();
        return false;
    }
#endif
    step = "write";
    bool ok = writeAllAt(fd, bytes, 0) && ::ftruncate(fd, off_t(bytes.size())) == 0;
    if (ok) {
        step = "sync";
        ok = ::fsync(fd) == 0;
    }
    if (ok) return true;
    cause = lastError();
    if (readable && writeAllAt(fd, old, 0) && ::ftruncate(fd, off_t(old.size())) == 0) ::fsync(fd);
    return false;
}

// A temporary of this file left by a save that was killed: nobody holds its lock.
void removeStaleTemporaries(const QString& target) {
    const QFileInfo info(target);
    const QString prefix = QLatin1Char('.') + info.fileName() + QLatin1String(".pageloom-");
    QDirIterator it(info.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) continue;
        const QByteArray path = QFile::encodeName(it.filePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool folderWritable(const QString& target) {
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QString target = resolvedTarget(path);
    // The user sees the behaviour's own message; the cause goes to the log.
    auto fail = [&](const char* step, const QString& cause) {
        qWarning("writing %s failed at %s: %s", qPrintable(path), step, qPrintable(cause));
        return false;
    };
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile()) return fail("open", QStringLiteral("not a file"));
    if (existing.exists() && !existing.isWritable())
        return fail("open", QStringLiteral("the file is not writable"));

    struct stat old {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    auto inPlace = [&] {
        QString cause;
        const char* step = "open";
        return writeInPlace(target, bytes, cause, step) || fail(step, cause);
    };
    // A new name in the folder would split a hard link and needs a writable folder.
    if (exists && (old.st_nlink > 1 || !folderWritable(target))) return inPlace();
    removeStaleTemporaries(target);

    QTemporaryFile file(temporaryNamePattern(target));
    if (!file.open()) return fail("open", file.errorString());
    // Held while it is written, so a later save tells it from one a killed save left.
    ::flock(file.handle(), LOCK_EX | LOCK_NB);
    mode_t mode = 0666;
    if (exists) {
        // The file keeps its owner and group (root saving another's file); when that
        // cannot be, the file is rewritten rather than given away.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(file.handle(), old.st_uid, old.st_gid) != 0) {
            file.remove();
            return inPlace();
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    ::fchmod(file.handle(), mode);
    // A full disk can show as a short count without an error: never rename after one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString cause = file.errorString();
        file.remove();
        return fail("write", cause);
    }
    if (::fsync(file.handle()) != 0) {
        const QString cause = lastError();
        file.remove();
        return fail("sync", cause);
    }
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (::rename(from.constData(), to.constData()) != 0) {
        const QString cause = lastError();
        file.remove();
        return fail("rename", cause);
    }
    file.setAutoRemove(false);  // it has the file's name now
    syncFolder(target);
    return true;
}

void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

#else

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(resolvedTarget(path));
    auto fail = [&](const char* step) {
        qWarning("writing %s failed at %s: %s", qPrintable(path), step,
                 qPrintable(file.errorString()));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail("open");
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return fail("write");
    }
    if (!file.commit()) return fail("commit");
    return true;
}

void ignoreFileSizeSignal() {}

#endif

}  // namespace pageloom

// The one writer for every file the editor writes: all or nothing.
#include "files/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pageloom {

namespace {

// The file a link stands for: the link itself stays a link.
QString resolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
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
    return QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() +
                                      QLatin1String(".pageloom-XXXXXX"));
}

#ifdef Q_OS_UNIX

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

    QTemporaryFile file(temporaryNamePattern(target));
    if (!file.open()) return fail("open", file.errorString());
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    mode_t mode = 0666;
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(file.handle(), mode);
    // A full disk can show as a short count without an error: never rename after one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString cause = file.errorString();
        file.remove();
        return fail("write", cause);
    }
    if (::fsync(file.handle()) != 0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
        file.remove();
        return fail("sync", cause);
    }
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (::rename(from.constData(), to.constData()) != 0) {
        const QString cause = QString::fromLocal8Bit(std::strerror(errno));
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

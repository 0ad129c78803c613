// The one writer for every file the editor writes: all or nothing.
#include "files/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pageloom {

namespace {

// After the rename the folder entry must reach the disk too.
void syncFolder(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The user sees the behaviour's own message; the cause goes to the log.
    auto fail = [&](const char* step) {
        qWarning("writing %s failed at %s: %s", qPrintable(path), step,
                 qPrintable(file.errorString()));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail("open");
    // A full disk shows as a short count without an error: never commit after one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return fail("write");
    }
    if (!file.commit()) return fail("commit");
    syncFolder(path);
    return true;
}

}  // namespace pageloom

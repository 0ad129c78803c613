// What the editor last read from or wrote to a document's file, to notice another program's changes.
#include "files/filestamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace pageloom {

namespace {

// Any change of content must show, no one is attacking it: BLAKE2b is five times quicker
// than SHA-256 here, and an Open pays it on every file.
constexpr auto kStampHash = QCryptographicHash::Blake2b_256;

QByteArray hashOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(kStampHash);
    // Streamed: another program may have left a file of any size.
    if (!hash.addData(&file)) return {};
    return hash.result();
}

}  // namespace

FileStamp stampOfBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    return {true, bytes.size(), info.lastModified().toMSecsSinceEpoch(),
            QCryptographicHash::hash(bytes, kStampHash)};
}

DiskState compareWithDisk(const QString& path, const FileStamp& stamp, bool quick,
                          QByteArray* currentHash) {
    if (currentHash) currentHash->clear();
    const QFileInfo info(path);
    if (!info.exists()) return stamp.exists ? DiskState::Gone : DiskState::Unchanged;
    if (!stamp.exists || !info.isFile()) return DiskState::Changed;
    if (quick && info.size() == stamp.size &&
        info.lastModified().toMSecsSinceEpoch() == stamp.modifiedMs)
        return DiskState::Unchanged;
    const QByteArray now = hashOfFile(path);
    if (currentHash) *currentHash = now;
    return now == stamp.hash ? DiskState::Unchanged : DiskState::Changed;
}

}  // namespace pageloom

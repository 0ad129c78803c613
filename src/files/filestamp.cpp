// What the editor last read from or wrote to a document's file, to notice another program's
// changes.
#include "files/filestamp.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "files/regularfile.h"

namespace pageloom {

namespace {

// Any change of content must show, no one is attacking it: BLAKE2b is five times quicker
// than SHA-256 here, and an Open pays it on every file.
constexpr auto kStampHash = QCryptographicHash::Blake2b_256;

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
    // Bounded and never blocking: a FIFO swapped in or a huge file must not hang a Save.
    const FileRead read = readRegularFile(path, kLargestComparedFile);
    switch (read.status) {
        case ReadStatus::Read:
            break;
        case ReadStatus::Missing:
            return stamp.exists ? DiskState::Gone : DiskState::Unchanged;
        case ReadStatus::Unreadable:
            return DiskState::Unreadable;
        case ReadStatus::NotRegular:
        case ReadStatus::TooBig:
            return DiskState::Changed;
    }
    const QByteArray now = QCryptographicHash::hash(read.bytes, kStampHash);
    if (currentHash) *currentHash = now;
    return now == stamp.hash ? DiskState::Unchanged : DiskState::Changed;
}

}  // namespace pageloom

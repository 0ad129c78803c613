// What the editor last read from or wrote to a document's file, to notice another program's
// changes.
#pragma once

#include <QByteArray>
#include <QString>

namespace pageloom {

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;  // milliseconds since the epoch
    QByteArray hash;        // BLAKE2b-256 of the bytes

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of bytes just read from or written to path (its time taken from the file).
FileStamp stampOfBytes(const QString& path, const QByteArray& bytes);
// The stamp of a file that is not there.
inline FileStamp absentFile() { return {}; }

// Files larger than this are not hashed to be compared: they are taken as changed.
inline constexpr qint64 kLargestComparedFile = 64 * 1024 * 1024;

enum class DiskState {
    Unchanged,
    Changed,
    Gone,
    Unreadable,  // it is there, but its content cannot be read to compare
};

// How the file at path stands against the stamp. Quick trusts an equal size and time;
// otherwise the content is read as readRegularFile reads and hashed. A file that is there
// but not a regular one, or larger than kLargestComparedFile, counts as changed.
// currentHash, when given, receives the hash of what is there now (empty when nothing
// was hashed).
DiskState compareWithDisk(const QString& path, const FileStamp& stamp, bool quick,
                          QByteArray* currentHash = nullptr);

}  // namespace pageloom

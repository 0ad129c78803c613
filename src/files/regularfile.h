// Reading a whole file safely: regular files only, never more than a given size.
#pragma once

#include <QByteArray>
#include <QString>

namespace pageloom {

enum class ReadStatus {
    Read,
    Missing,     // no such file, or a link to nothing: the size cannot be determined
    NotRegular,  // a folder, FIFO, device or socket: reading it could block or never end
    TooBig,      // more than the limit
    Unreadable,  // it could not be opened or read, or it changed while it was read
};

struct FileRead {
    ReadStatus status = ReadStatus::Unreadable;
    QByteArray bytes;  // the whole content when status is Read
};

inline constexpr qint64 kNoSizeLimit = -1;

enum class Links {
    Follow,
    Refuse,  // a link, even to a regular file, is NotRegular: the name must be the file
};

// Reads the file whole, following links unless told not to. The open never blocks and
// the size is checked on what was opened before a byte is read; with kNoSizeLimit the
// file's own size at the open is the limit, so nothing reads an endless stream.
FileRead readRegularFile(const QString& path, qint64 maxBytes, Links links = Links::Follow);

}  // namespace pageloom

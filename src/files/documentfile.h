// Reading a document file whole and writing a document back to its file.
#pragma once

#include <QString>

#include "files/filestamp.h"
#include "files/regularfile.h"
#include "files/textcodec.h"
#include "host/documentwindows.h"

namespace pageloom {

// Files above this size are refused by Open.
inline constexpr qint64 kLargestOpenedFile = 63999;

struct DocumentRead {
    ReadStatus status = ReadStatus::Unreadable;
    DecodedText content;  // when status is Read
    FileStamp stamp;      // what was read, when status is Read
};

// The whole content decoded, read as readRegularFile reads.
DocumentRead readDocumentFile(const QString& path, qint64 maxBytes);

// The text as it is written: one CR LF appended unless it already ends with a line break.
QString textWithFinalLineBreak(const QString& text);

// The size of the file the text is written as (UTF-8 when the encoding cannot hold it).
qint64 writtenSize(const QString& text, TextEncoding encoding);

// Whether the window's own encoding can hold the text it would write.
bool fitsOwnEncoding(DocumentWindow& window);

// Writes the text (with its final line break) in the given encoding, which the window
// takes once the file is written. Never re-encodes on its own: false when the encoding
// cannot hold the text or the write fails; the old file is then whole.
// The stamp, when given, receives what was written.
bool writeDocumentFile(const QString& path, DocumentWindow& window, TextEncoding encoding,
                       FileStamp* stamp = nullptr);

}  // namespace pageloom

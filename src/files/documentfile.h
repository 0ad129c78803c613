// Reading a document file whole and writing a document back to its file.
#pragma once

#include <QString>
#include <optional>

#include "files/filestamp.h"
#include "files/textcodec.h"

namespace pageloom {

// The whole content decoded; nothing when the file cannot be opened or read. The stamp,
// when given, receives what was read.
std::optional<DecodedText> readDocumentFile(const QString& path, FileStamp* stamp = nullptr);

// The text as it is written: one CR LF appended unless it already ends with a line break.
QString textWithFinalLineBreak(const QString& text);

// Writes the text (with its final line break) in the window's encoding, switching the
// window to UTF-8 when its encoding cannot hold the text. False on failure; the old
// file is then whole. The stamp, when given, receives what was written.
bool writeDocumentFile(const QString& path, DocumentWindow& window, FileStamp* stamp = nullptr);

}  // namespace pageloom

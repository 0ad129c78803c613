// Bytes to text and back: UTF-16 after its byte-order mark, UTF-8 when the bytes are valid
// UTF-8, Windows-1252 otherwise.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/textencoding.h"

namespace pageloom {

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Every byte sequence decodes, and encodes back to the same bytes in the encoding found;
// a BOM stays in the text as U+FEFF.
DecodedText decodeText(const QByteArray& bytes);
// Nothing when a character cannot be held by the encoding (Windows-1252 only). UTF-16 is
// written with its byte-order mark, also when the text has lost it.
std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding);
// For the program's own files: encodes in the given encoding, or in UTF-8 when that
// cannot hold the text; the encoding used is written back. Documents never take this.
QByteArray encodeTextLosslessly(const QString& text, TextEncoding& encoding);

// The lines of a text: CR LF, LF and CR all end a line; a final line end adds no empty line.
QStringList splitLines(const QString& text);

}  // namespace pageloom

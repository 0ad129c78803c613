// Reading a document file whole and writing a document back to its file.
#include "files/documentfile.h"

#include <QFileInfo>

#include "core/markup.h"
#include "files/savefile.h"

namespace pageloom {

// Loads and saves a document's bytes, stamping them so that a later change on disk can be noticed.
// writtenSize, fitsOwnEncoding and writeDocumentFile all work on the text with its final line
// break, so the size and encoding checks match what a save would write.
DocumentRead readDocumentFile(const QString& path, qint64 maxBytes) {
    // The time is taken before reading: a write in between then shows as a change.
    const qint64 modifiedMs = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    FileRead file = readRegularFile(path, maxBytes);
    if (file.status != ReadStatus::Read) return {file.status, {}, {}};
    FileStamp stamp = stampOfBytes(path, file.bytes);
    // stampOfBytes looked the time up after the read, so the earlier one replaces it.
    stamp.modifiedMs = modifiedMs;
    return {ReadStatus::Read, decodeText(file.bytes), stamp};
}

QString textWithFinalLineBreak(const QString& text) {
    // Empty text ends with neither, so it becomes a lone line break.
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) return text;
    return text + kLineBreak;
}

qint64 writtenSize(const QString& text, TextEncoding encoding) {
    const QString written = textWithFinalLineBreak(text);
    if (const std::optional<QByteArray> bytes = encodeText(written, encoding)) return bytes->size();
    return written.toUtf8().size();
}

bool fitsOwnEncoding(DocumentWindow& window) {
    return encodeText(textWithFinalLineBreak(window.textArea().text()), window.encoding())
        .has_value();
}

bool writeDocumentFile(const QString& path, DocumentWindow& window, TextEncoding encoding,
                       FileStamp* stamp) {
    const std::optional<QByteArray> bytes =
        encodeText(textWithFinalLineBreak(window.textArea().text()), encoding);
    if (!bytes || !writeFileAtomically(path, *bytes)) return false;
    // Reached only once the file is written, so a failed save leaves the window's encoding and the
    // caller's stamp as they were.
    window.setEncoding(encoding);
    if (stamp) *stamp = stampOfBytes(path, *bytes);
    return true;
}

}  // namespace pageloom

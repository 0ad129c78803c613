// Reading a document file whole and writing a document back to its file.
#include "files/documentfile.h"

#include "files/savefile.h"

namespace pageloom {

DocumentRead readDocumentFile(const QString& path, qint64 maxBytes) {
    FileRead file = readRegularFile(path, maxBytes);
    if (file.status != ReadStatus::Read) return {file.status, {}};
    return {ReadStatus::Read, decodeText(file.bytes)};
}

QString textWithFinalLineBreak(const QString& text) {
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) return text;
    return text + kLineBreak;
}

bool fitsOwnEncoding(DocumentWindow& window) {
    return encodeText(textWithFinalLineBreak(window.textArea().text()), window.encoding())
        .has_value();
}

bool writeDocumentFile(const QString& path, DocumentWindow& window, TextEncoding encoding) {
    const std::optional<QByteArray> bytes =
        encodeText(textWithFinalLineBreak(window.textArea().text()), encoding);
    if (!bytes || !writeFileAtomically(path, *bytes)) return false;
    window.setEncoding(encoding);
    return true;
}

}  // namespace pageloom

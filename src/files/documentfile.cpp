// Reading a document file whole and writing a document back to its file.
#include "files/documentfile.h"

#include <QFile>
#include <QFileInfo>

#include "files/savefile.h"

namespace pageloom {

std::optional<DecodedText> readDocumentFile(const QString& path, FileStamp* stamp) {
    // The time is taken before reading: a write in between then shows as a change.
    const qint64 modifiedMs = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    if (stamp) {
        *stamp = stampOfBytes(path, bytes);
        stamp->modifiedMs = modifiedMs;
    }
    return decodeText(bytes);
}

QString textWithFinalLineBreak(const QString& text) {
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) return text;
    return text + kLineBreak;
}

bool writeDocumentFile(const QString& path, DocumentWindow& window, FileStamp* stamp) {
    TextEncoding encoding = window.encoding();
    const QByteArray bytes =
        encodeTextLosslessly(textWithFinalLineBreak(window.textArea().text()), encoding);
    if (!writeFileAtomically(path, bytes)) return false;
    window.setEncoding(encoding);
    if (stamp) *stamp = stampOfBytes(path, bytes);
    return true;
}

}  // namespace pageloom

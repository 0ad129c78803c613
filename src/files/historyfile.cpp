// The history files (URLs, image sources): one entry per line, read bounded, rewritten
// whole or appended to line by line.
#include "files/historyfile.h"

#include "files/regularfile.h"
#include "files/savefile.h"

namespace pageloom {

namespace {

int g_openAppenders = 0;

const QChar kByteOrderMark(0xFEFF);

// A Windows-1252 file may hold lines appended in UTF-8 (entries its encoding could not
// store): such a line is read as UTF-8, the others as the file's own encoding.
void readAppendedUtf8Lines(QStringList& lines) {
    for (QString& line : lines) {
        const QByteArray bytes = *encodeText(line, TextEncoding::Windows1252);  // as on disk
        if (QByteArrayView(bytes).isValidUtf8()) line = QString::fromUtf8(bytes);
    }
}

}  // namespace

HistoryFile historyFromBytes(const QByteArray& bytes) {
    HistoryFile history;
    DecodedText decoded = decodeText(bytes);
    if (decoded.text.startsWith(kByteOrderMark)) {
        history.byteOrderMark = true;
        decoded.text.remove(0, 1);
    }
    history.lines = splitLines(decoded.text);
    if (decoded.encoding == TextEncoding::Windows1252) readAppendedUtf8Lines(history.lines);
    history.encoding = decoded.encoding;
    history.endsWithLineBreak = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    history.status = HistoryFile::Status::Read;
    return history;
}

HistoryFile readHistoryFile(const QString& path) {
    const FileRead read = readRegularFile(path, kHistoryFileLimit);
    HistoryFile history;
    if (read.status == ReadStatus::Read) {
        history = historyFromBytes(read.bytes);
    } else if (read.status != ReadStatus::Missing) {
        // A folder, a pipe, a device or a huge file is no history: kept, never written over.
        history.status = HistoryFile::Status::Unreadable;
    }
    history.path = path;
    return history;
}

QByteArray historyBytes(const QStringList& entries, TextEncoding& encoding, bool byteOrderMark) {
    QString text;
    if (byteOrderMark) text += kByteOrderMark;
    for (const QString& entry : entries)
        if (!entry.isEmpty()) text += entry + kLineBreak;
    return encodeTextLosslessly(text, encoding);
}

bool rewriteHistoryFile(HistoryFile& file, const QStringList& entries) {
    if (file.status == HistoryFile::Status::Unreadable) return false;
    TextEncoding encoding = file.encoding;
    if (!writeFileAtomically(file.path, historyBytes(entries, encoding, file.byteOrderMark)))
        return false;
    file.encoding = encoding;
    file.status = HistoryFile::Status::Read;
    file.endsWithLineBreak = true;
    return true;
}

HistoryAppender::~HistoryAppender() { close(); }

bool HistoryAppender::open(const HistoryFile& file) {
    close();
    if (file.status == HistoryFile::Status::Unreadable) return false;
    m_file.setFileName(file.path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    ++g_openAppenders;
    m_encoding = file.encoding;
    // A last line without its line end would otherwise run into the first appended one.
    m_needsLineBreak = file.status == HistoryFile::Status::Read && !file.endsWithLineBreak;
    return true;
}

bool HistoryAppender::append(const QString& entry) {
    if (!m_file.isOpen()) return false;
    QString line = entry + kLineBreak;
    if (m_needsLineBreak) line.prepend(kLineBreak);
    // The lines before stay as they are: an entry the file's encoding cannot hold goes
    // in as UTF-8 rather than being lost.
    const QByteArray bytes =
        encodeText(line, m_encoding).value_or(*encodeText(line, TextEncoding::Utf8));
    const qint64 written = m_file.write(bytes);
    if (written != bytes.size() || !m_file.flush()) {
        // Part of a line may be on disk; the next entry starts a line of its own.
        m_needsLineBreak = m_needsLineBreak || written > 0;
        return false;
    }
    m_needsLineBreak = false;
    return true;
}

void HistoryAppender::close() {
    if (!m_file.isOpen()) return;
    m_file.close();
    --g_openAppenders;
}

int HistoryAppender::openCount() { return g_openAppenders; }

}  // namespace pageloom

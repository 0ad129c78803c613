// The history files (URLs, image sources): one entry per line, read bounded, rewritten
// whole or appended to line by line.
#include "files/historyfile.h"

#include <QDir>
#include <QFileInfo>

#include "core/markup.h"
#include "files/regularfile.h"
#include "files/savefile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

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

QByteArray entriesBytes(const QStringList& entries, TextEncoding& encoding, bool byteOrderMark) {
    QString text;
    if (byteOrderMark) text += kByteOrderMark;
    for (const QString& entry : entries) text += entry + kLineBreak;
    return encodeTextLosslessly(text, encoding);
}

// The bytes of one entry and its line break in an encoding that holds it.
qsizetype entrySize(const QString& entry, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1252:
            return entry.size() + kLineBreak.size();
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            return 2 * (entry.size() + kLineBreak.size());
        case TextEncoding::Utf8:
            break;
    }
    return entry.toUtf8().size() + kLineBreak.size();
}

// The first entries that fit beside the mark; one that could never fit is left out.
QStringList fitted(const QStringList& entries, TextEncoding encoding, bool byteOrderMark) {
    TextEncoding same = encoding;
    qsizetype room = kHistoryFileLimit - entriesBytes({}, same, byteOrderMark).size();
    const qsizetype largest = room;
    QStringList kept;
    for (const QString& entry : entries) {
        const qsizetype size = entrySize(entry, encoding);
        if (size > largest) continue;
        if (size > room) break;
        kept << entry;
        room -= size;
    }
    return kept;
}

// Windows-1252 bytes that begin like UTF-16 (FF FE or FE FF).
bool beginsLikeUtf16(const HistoryFile& file) {
    if (file.encoding != TextEncoding::Windows1252 || file.lines.isEmpty()) return false;
    const QString& first = file.lines.first();
    return first.startsWith(QStringLiteral("\u00FF\u00FE")) ||
           first.startsWith(QStringLiteral("\u00FE\u00FF"));
}

}  // namespace

bool storableInHistory(const QString& entry) {
    return !entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r'));
}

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
        // A write through a link would rewrite whatever file it names.
        if (QFileInfo(path).isSymLink()) history.status = HistoryFile::Status::Linked;
    } else if (read.status != ReadStatus::Missing) {
        // A folder, a pipe, a device or a huge file is no history: kept, never written over.
        history.status = HistoryFile::Status::Unreadable;
    }
    history.path = path;
    return history;
}

HistoryFile readHistoryFile(const QString& path, const QString& besideProgram) {
    HistoryFile history = readHistoryFile(path);
    if (history.status != HistoryFile::Status::Missing || besideProgram.isEmpty()) return history;
    const QString other = QDir(besideProgram).filePath(QFileInfo(path).fileName());
    if (QFileInfo(other).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) return history;
    HistoryFile beside = readHistoryFile(other);
    if (beside.status != HistoryFile::Status::Read && beside.status != HistoryFile::Status::Linked)
        return history;
    // Only read there: every write goes to the program's directory.
    beside.status = HistoryFile::Status::Read;
    beside.path = path;
    return beside;
}

QByteArray historyBytes(const QStringList& entries, TextEncoding& encoding, bool byteOrderMark) {
    QStringList kept;
    for (const QString& entry : entries)
        if (!entry.isEmpty() && storableInHistory(entry)) kept << entry;
    TextEncoding used = encoding;
    QByteArray bytes;
    for (;;) {
        bytes = entriesBytes(kept, used, byteOrderMark);
        // The reader refuses a larger file, which would cost every entry.
        if (bytes.size() > kHistoryFileLimit) {
            kept = fitted(kept, used, byteOrderMark);
            bytes = entriesBytes(kept, used, byteOrderMark);
        }
        // Windows-1252 bytes can read back as other text (UTF-16 after "ÿþ", UTF-8 lines):
        // UTF-8 reads back as written.
        if (used == TextEncoding::Utf8 || historyFromBytes(bytes).lines == kept) break;
        used = TextEncoding::Utf8;
    }
    encoding = used;
    return bytes;
}

bool rewriteHistoryFile(HistoryFile& file, const QStringList& entries) {
    if (file.status != HistoryFile::Status::Missing && file.status != HistoryFile::Status::Read)
        return false;
    // The name may have become a link since it was read.
    if (QFileInfo(file.path).isSymLink()) return false;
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
    if (file.status != HistoryFile::Status::Missing && file.status != HistoryFile::Status::Read)
        return false;
    m_path = file.path;
    HistoryFile start = file;
    // Entries read from beside the program go into the program's own file first, or the
    // next showing would find only what was appended in this one.
    const QFileInfo info(m_path);
    if (!start.lines.isEmpty() && !info.exists() && !info.isSymLink())
        rewriteHistoryFile(start, start.lines);
    if (!openHandle()) return false;
    m_open = true;
    ++g_openAppenders;
    take(start);
    return true;
}

#ifdef Q_OS_UNIX

bool HistoryAppender::openHandle() {
    const QByteArray name = QFile::encodeName(m_path);
    int fd;
    do {
        // O_NONBLOCK: a FIFO put in its place must not keep the open waiting for a reader.
        fd = ::open(name.constData(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !m_file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool HistoryAppender::replaced() const {
    struct stat held {
    }, named{};
    if (!m_file.isOpen() || ::fstat(m_file.handle(), &held) != 0) return true;
    if (::lstat(QFile::encodeName(m_path).constData(), &named) != 0) return true;
    return held.st_dev != named.st_dev || held.st_ino != named.st_ino;
}

#else

bool HistoryAppender::openHandle() {
    if (QFileInfo(m_path).isSymLink()) return false;
    m_file.setFileName(m_path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Without a file's identity to compare, the name is read again before every line.
bool HistoryAppender::replaced() const { return true; }

#endif

void HistoryAppender::take(const HistoryFile& file) {
    m_encoding = file.encoding;
    // A last line without its line end would otherwise run into the first appended one.
    m_needsLineBreak = file.status == HistoryFile::Status::Read && !file.endsWithLineBreak;
    m_rewriteOnly = beginsLikeUtf16(file);
}

bool HistoryAppender::rewriteWith(const QString& entry) {
    HistoryFile now = readHistoryFile(m_path);
    QStringList entries = now.lines;
    entries.prepend(entry);
    if (!rewriteHistoryFile(now, entries)) return false;
    // The rewrite put a new file in the old one's place.
    m_file.close();
    const bool reopened = openHandle();
    now.lines = entries;
    take(now);
    return reopened;
}

bool HistoryAppender::append(const QString& entry) {
    if (!m_open || entry.isEmpty() || !storableInHistory(entry)) return false;
    if (replaced()) {
        // Another instance rewrote the file by a rename, or removed it: the line goes to
        // the file the name stands for now, in that file's encoding.
        const HistoryFile now = readHistoryFile(m_path);
        if (now.status != HistoryFile::Status::Missing && now.status != HistoryFile::Status::Read)
            return false;
        m_file.close();
        if (!openHandle()) return false;
        take(now);
    }
    QString line = entry + kLineBreak;
    if (m_needsLineBreak) line.prepend(kLineBreak);
    const bool utf16 = m_encoding == TextEncoding::Utf16LE || m_encoding == TextEncoding::Utf16BE;
    if (utf16) line.prepend(kByteOrderMark);
    // The lines before stay as they are: an entry the file's encoding cannot hold goes
    // in as UTF-8 rather than being lost, and so does one whose Windows-1252 bytes would
    // read back as UTF-8.
    std::optional<QByteArray> encoded = encodeText(line, m_encoding);
    if (m_encoding == TextEncoding::Windows1252 && encoded &&
        QByteArrayView(*encoded).isValidUtf8())
        encoded.reset();
    QByteArray bytes = encoded.value_or(*encodeText(line, TextEncoding::Utf8));
    if (utf16) bytes.remove(0, 2);  // the file's own mark stands at its start only
    if (m_rewriteOnly || m_file.size() + bytes.size() > kHistoryFileLimit)
        return rewriteWith(entry);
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
    if (!m_open) return;
    m_file.close();
    m_open = false;
    --g_openAppenders;
}

int HistoryAppender::openCount() { return g_openAppenders; }

}  // namespace pageloom

// The crash journal on disk: one folder per running instance, held under a lock file.
#include "files/journalfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>

#include "files/regularfile.h"
#include "files/savefile.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace pageloom {

namespace {

const QByteArray kMagic = "pageloom-journal 1";
const QString kLockName = QStringLiteral("instance.lock");
const QString kEntrySuffix = QStringLiteral(".entry");
// An entry is one document's text: well under this unless the folder was tampered with.
constexpr qint64 kLargestEntry = qint64(1) << 30;

// The names the journal gives what it makes; nothing else is ever taken or removed.
bool isFolderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+-[0-9a-f]{8}$"));
    return pattern.match(name).hasMatch();
}
bool isEntryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+\\.entry$"));
    return pattern.match(name).hasMatch();
}
// What the writer leaves of an entry when the process dies during the write.
bool isEntryTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\.[0-9]+\\.entry\\.pageloom-.{6}$"));
    return pattern.match(name).hasMatch();
}

QByteArray field(const QString& value) { return QUrl::toPercentEncoding(value); }
QString unfield(const QByteArray& value) { return QUrl::fromPercentEncoding(value); }

}  // namespace

QByteArray encodeJournalEntry(const JournalEntry& e) {
    QByteArray text = e.text.toUtf8();
    QByteArray textForm = "utf-8";
    // UTF-8 cannot carry a lone surrogate; the raw UTF-16 can.
    if (QString::fromUtf8(text) != e.text) {
        text = QByteArray(reinterpret_cast<const char*>(e.text.utf16()), e.text.size() * 2);
        textForm = "utf-16le";
    }
    QByteArray out = kMagic + '\n';
    out += "caption " + field(e.caption) + '\n';
    out += "file " + field(e.fileName) + '\n';
    out += "base " + field(e.baseDirectory) + '\n';
    out += QByteArray("encoding ") +
           (e.encoding == TextEncoding::Windows1252 ? "windows-1252" : "utf-8") + '\n';
    out += "disk " + QByteArray::number(e.disk.exists ? 1 : 0) + ' ' +
           QByteArray::number(e.disk.size) + ' ' + QByteArray::number(e.disk.modifiedMs) + ' ' +
           (e.disk.hash.isEmpty() ? QByteArray("-") : e.disk.hash.toHex()) + '\n';
    out += QByteArray("met ") + (e.readOrWritten ? '1' : '0') + '\n';
    out += "text " + textForm + ' ' + QByteArray::number(text.size()) + '\n';
    out += text;
    return out;
}

std::optional<JournalEntry> decodeJournalEntry(const QByteArray& bytes) {
    JournalEntry e;
    qsizetype at = 0;
    auto nextLine = [&](QByteArray& line) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) return false;
        line = bytes.mid(at, end - at);
        at = end + 1;
        return true;
    };
    QByteArray line;
    if (!nextLine(line) || line != kMagic) return std::nullopt;
    bool haveText = false;
    while (!haveText && nextLine(line)) {
        const qsizetype space = line.indexOf(' ');
        if (space < 0) return std::nullopt;
        const QByteArray key = line.left(space);
        const QByteArray value = line.mid(space + 1);
        if (key == "caption")
            e.caption = unfield(value);
        else if (key == "file")
            e.fileName = unfield(value);
        else if (key == "base")
            e.baseDirectory = unfield(value);
        else if (key == "encoding")
            e.encoding = value == "windows-1252" ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        else if (key == "disk") {
            const QList<QByteArray> parts = value.split(' ');
            if (parts.size() != 4) return std::nullopt;
            e.disk.exists = parts[0] == "1";
            e.disk.size = parts[1].toLongLong();
            e.disk.modifiedMs = parts[2].toLongLong();
            e.disk.hash = parts[3] == "-" ? QByteArray() : QByteArray::fromHex(parts[3]);
        } else if (key == "met") {
            e.readOrWritten = value != "0";
        } else if (key == "text") {
            const QList<QByteArray> parts = value.split(' ');
            bool ok = false;
            const qsizetype length = parts.size() == 2 ? parts[1].toLongLong(&ok) : -1;
            // A short or long tail is not the entry that was written.
            if (!ok || length != bytes.size() - at) return std::nullopt;
            const QByteArray text = bytes.mid(at);
            if (parts[0] == "utf-8")
                e.text = QString::fromUtf8(text);
            else if (parts[0] == "utf-16le" && text.size() % 2 == 0)
                e.text = QString(reinterpret_cast<const QChar*>(text.constData()), text.size() / 2);
            else
                return std::nullopt;
            haveText = true;
        }
    }
    if (!haveText) return std::nullopt;
    return e;
}

// A lock that only a process that is gone leaves behind: never stale by age, since a
// running instance may sit idle for days.
class FolderLock {
  public:
    static std::unique_ptr<FolderLock> tryTake(const QString& folder) {
        const QString path = QDir(folder).filePath(kLockName);
#ifdef Q_OS_UNIX
        // The system drops the lock however the process ends, and taking it writes
        // nothing, so no sync to disk stands in the way of start-up.
        // A link put in its place is never followed, nor anything but a file opened.
        const int fd =
            ::open(QFile::encodeName(path).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd < 0) return nullptr;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<FolderLock>(new FolderLock(path, fd));
#else
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) return nullptr;
        return std::unique_ptr<FolderLock>(new FolderLock(std::move(lock)));
#endif
    }

    // The lock file goes while still held, so nobody takes a folder on its way out.
    ~FolderLock() {
#ifdef Q_OS_UNIX
        QFile::remove(m_path);
        ::close(m_fd);
#else
        m_lock->unlock();
#endif
    }

  private:
#ifdef Q_OS_UNIX
    FolderLock(QString path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    QString m_path;
    int m_fd;
#else
    explicit FolderLock(std::unique_ptr<QLockFile> lock) : m_lock(std::move(lock)) {}
    std::unique_ptr<QLockFile> m_lock;
#endif
};

JournalFolder::JournalFolder(QString path, std::unique_ptr<FolderLock> lock)
    : m_path(std::move(path)), m_lock(std::move(lock)) {}

JournalFolder::~JournalFolder() = default;

std::unique_ptr<JournalFolder> JournalFolder::claim(const QString& root) {
    if (root.isEmpty() || !QDir().mkpath(root)) return nullptr;
    // A starting instance may lock a folder made a moment ago and not yet locked: a
    // folder whose lock is taken is simply given up and another name tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString folder = QDir(root).filePath(name);
        if (!QDir(root).mkdir(name)) continue;
        if (auto lock = FolderLock::tryTake(folder))
            return std::unique_ptr<JournalFolder>(new JournalFolder(folder, std::move(lock)));
    }
    return nullptr;
}

std::vector<std::unique_ptr<JournalFolder>> JournalFolder::takeAbandoned(const QString& root) {
    std::vector<std::unique_ptr<JournalFolder>> found;
    if (root.isEmpty()) return found;
    // A link is never followed: the folders are the journal's own, made by claim.
    const QFileInfoList folders = QDir(root).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : folders) {
        if (info.isSymLink() || !isFolderName(info.fileName())) continue;
        const QString folder = info.absoluteFilePath();
        if (auto lock = FolderLock::tryTake(folder))
            found.push_back(
                std::unique_ptr<JournalFolder>(new JournalFolder(folder, std::move(lock))));
    }
    return found;
}

QString JournalFolder::entryPath(quint64 key) const {
    return QDir(m_path).filePath(QString::number(key) + kEntrySuffix);
}

bool JournalFolder::write(quint64 key, const JournalEntry& entry) {
    return writeFileAtomically(entryPath(key), encodeJournalEntry(entry));
}

void JournalFolder::remove(quint64 key) { QFile::remove(entryPath(key)); }

QList<quint64> JournalFolder::keys() const {
    QList<quint64> keys;
    // Whatever stands under an entry's name, a link or a FIFO too, so a bad one is seen
    // and removed; only a real folder is left alone.
    const QFileInfoList names =
        QDir(m_path).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : names) {
        if (!isEntryName(info.fileName()) || (info.isDir() && !info.isSymLink())) continue;
        bool ok = false;
        const quint64 key = info.fileName().chopped(kEntrySuffix.size()).toULongLong(&ok);
        if (ok) keys << key;
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<JournalEntry> JournalFolder::read(quint64 key) const {
    // Never a link, never a blocking open, never more than an entry can hold.
    const FileRead file = readRegularFile(entryPath(key), kLargestEntry, Links::Refuse);
    if (file.status != ReadStatus::Read) return std::nullopt;
    return decodeJournalEntry(file.bytes);
}

void JournalFolder::removeAll() {
    for (quint64 key : keys()) remove(key);
    // A writer's temporary goes too; the lock goes last. Anything else is not the
    // journal's, so it stays, and the folder with it.
    QDir dir(m_path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden))
        if (isEntryTemporaryName(name)) dir.remove(name);
    release();
    QDir().rmdir(m_path);
}

void JournalFolder::release() { m_lock.reset(); }

}  // namespace pageloom

// The crash journal on disk: one folder per running instance, held under a lock file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "files/filestamp.h"
#include "host/documentwindows.h"

namespace pageloom {

class FolderLock;

// What brings an unsaved document back.
struct JournalEntry {
    QString caption;
    QString fileName;       // the file the caption names, as a full path
    QString baseDirectory;  // the current directory the window was created in
    TextEncoding encoding = TextEncoding::Utf8;
    QString text;
    FileStamp disk;             // what the document last read from or wrote to its file
    bool readOrWritten = true;  // false when the document never met its file

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// The bytes of an entry file; the text comes back exactly, lone surrogates included.
QByteArray encodeJournalEntry(const JournalEntry& entry);
// Nothing when the bytes are not a whole entry.
std::optional<JournalEntry> decodeJournalEntry(const QByteArray& bytes);

class JournalFolder {
  public:
    ~JournalFolder();  // lets go of the lock; the entries stay
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

    // A fresh folder for this instance under root (created on demand); nothing when
    // root cannot be written.
    static std::unique_ptr<JournalFolder> claim(const QString& root);
    // The folders under root of instances that are no longer running, each now locked
    // by this process, oldest first. A running instance's folder is never among them.
    static std::vector<std::unique_ptr<JournalFolder>> takeAbandoned(const QString& root);

    QString path() const { return m_path; }

    // Entries by key, written through the atomic writer.
    bool write(quint64 key, const JournalEntry& entry);
    void remove(quint64 key);
    // The keys of the entry files, in ascending order.
    QList<quint64> keys() const;
    std::optional<JournalEntry> read(quint64 key) const;

    // Deletes every entry and the folder itself.
    void removeAll();
    // Lets go of the lock at once, keeping the entries for a later start.
    void release();

  private:
    JournalFolder(QString path, std::unique_ptr<FolderLock> lock);
    QString entryPath(quint64 key) const;

    QString m_path;
    std::unique_ptr<FolderLock> m_lock;
};

}  // namespace pageloom

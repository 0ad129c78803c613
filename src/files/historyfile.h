// The history files (URLs, image sources): one entry per line, read bounded, rewritten
// whole or appended to line by line.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "files/textcodec.h"

namespace pageloom {

// Larger files are not history files; they are left alone rather than cut short.
constexpr qint64 kHistoryFileLimit = 16 * 1024 * 1024;

struct HistoryFile {
    enum class Status {
        Missing,     // no file yet: the first write creates it
        Read,        // every line is in lines
        Unreadable,  // exists but could not be read whole: never written over or appended to
    };
    QString path;
    Status status = Status::Missing;
    QStringList lines;  // without their line ends; an empty line is an empty entry
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;  // kept out of the first entry, written back in front
    bool endsWithLineBreak = true;
};

HistoryFile readHistoryFile(const QString& path);
// The entries the bytes of a history file hold (no path; status Read).
HistoryFile historyFromBytes(const QByteArray& bytes);

// The file's bytes for these entries: every non-empty entry in order, each ended by CR LF.
// The encoding may switch to UTF-8 when the file's own cannot hold an entry.
QByteArray historyBytes(const QStringList& entries, TextEncoding& encoding, bool byteOrderMark);

// Rewrites the file with the non-empty entries through the atomic writer. False when the
// write failed (the old file is then whole) or the file is one that must not be written over.
bool rewriteHistoryFile(HistoryFile& file, const QStringList& entries);

// A history file kept open for appending while a dialog is shown.
class HistoryAppender {
public:
    HistoryAppender() = default;
    ~HistoryAppender();
    HistoryAppender(const HistoryAppender&) = delete;
    HistoryAppender& operator=(const HistoryAppender&) = delete;

    // Opens the file read before for appending; a missing file is created empty. Does nothing
    // for an unreadable file. False when it is not open afterwards.
    bool open(const HistoryFile& file);
    // Appends the entry as a new last line and flushes it to the file at once.
    bool append(const QString& entry);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    // Appenders open in this process; a test checks that every showing closed its own.
    static int openCount();

private:
    QFile m_file;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_needsLineBreak = false;
};

}  // namespace pageloom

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
        Linked,      // a link: its entries are offered, but nothing is written through it
    };
    QString path;
    Status status = Status::Missing;
    QStringList lines;  // without their line ends; an empty line is an empty entry
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;  // kept out of the first entry, written back in front
    bool endsWithLineBreak = true;
};

HistoryFile readHistoryFile(const QString& path);
// The history of a dialog in the program's directory; while that has none and the folder
// beside the program is another, the one there (the program's folder was read-only), whose
// entries then go to the program's directory at the first write.
HistoryFile readHistoryFile(const QString& path, const QString& besideProgram);
// The entries the bytes of a history file hold (no path; status Read).
HistoryFile historyFromBytes(const QByteArray& bytes);

// A value holding a line break would come back as two entries: it is used, never stored.
bool storableInHistory(const QString& entry);

// The file's bytes for these entries: every non-empty storable entry in order, each ended by
// CR LF, and never more than kHistoryFileLimit bytes: the entries at the end of the list,
// the oldest, make room. The encoding switches to UTF-8 when the file's own cannot hold an
// entry or its bytes would read back as other entries.
QByteArray historyBytes(const QStringList& entries, TextEncoding& encoding, bool byteOrderMark);

// Rewrites the file with historyBytes through the atomic writer. False when the write
// failed (the old file is then whole) or the file is one that must not be written over.
bool rewriteHistoryFile(HistoryFile& file, const QStringList& entries);

// A history file kept open for appending while a dialog is shown.
class HistoryAppender {
  public:
    HistoryAppender() = default;
    ~HistoryAppender();
    HistoryAppender(const HistoryAppender&) = delete;
    HistoryAppender& operator=(const HistoryAppender&) = delete;

    // Opens the file read before for appending; a missing file is created empty (with the
    // entries read from beside the program, if any). Does nothing for an unreadable file or
    // a link. False when it is not open afterwards.
    bool open(const HistoryFile& file);
    // Appends the entry as a new last line and flushes it to the file at once. When another
    // program has put a new file in its place since, the entry goes to that one. When the
    // line would take the file past kHistoryFileLimit or change how its bytes read, the
    // file is rewritten instead, with the entry first and the oldest entries left out.
    bool append(const QString& entry);
    void close();
    bool isOpen() const { return m_open; }

    // Appenders open in this process; a test checks that every showing closed its own.
    static int openCount();

  private:
    // Opens path for appending, never through a link and never anything but a regular file.
    bool openHandle();
    // Whether the name stands for another file than the one held open.
    bool replaced() const;
    // Takes what the next line depends on from the file as read.
    void take(const HistoryFile& file);
    bool rewriteWith(const QString& entry);

    QFile m_file;
    QString m_path;
    bool m_open = false;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_needsLineBreak = false;
    // Windows-1252 bytes that begin like UTF-16: a line more could make them read as UTF-16.
    bool m_rewriteOnly = false;
};

}  // namespace pageloom

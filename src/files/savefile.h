// The one writer for every file the editor writes: all or nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace pageloom {

// Writes bytes to path through a temporary file that replaces the old one only when
// every byte is on disk. On failure the old file is left whole and false comes back.
// The temporary file is hidden beside the file and named after it
// (".page.html.pageloom-XXXXXX"), so one left by a crash tells what it is; the next write
// of that file removes it. A file whose folder cannot be written, that has more than one
// link, or whose owner and group could not be kept is rewritten in place instead, its
// old content put back when the new cannot be written whole.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// The temporary name's pattern for a file, the Xs replaced when it is made.
QString temporaryNamePattern(const QString& path);

// Called once at start-up: a write past the process's file-size limit then fails with
// EFBIG, which the writer reports, instead of a signal ending the whole program.
void ignoreFileSizeSignal();

}  // namespace pageloom

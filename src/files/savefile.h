// The one writer for every file the editor writes: all or nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace pageloom {

// Writes bytes to path through a temporary file that replaces the old one only when
// every byte is on disk. On failure the old file is left whole and false comes back.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace pageloom

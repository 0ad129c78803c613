// The pieces of markup text every layer writes: line break, quote mark, indent.
#pragma once

#include <QString>

namespace pageloom {

// The line break the editor writes.
inline const QString kLineBreak = QStringLiteral("\r\n");
// Around attribute values in markup.
inline const QString kQuoteMark = QStringLiteral("\"");
// The indent of list and table lines.
inline const QString kListIndent = QStringLiteral("   ");
inline const QString kHashMark = QStringLiteral("#");

}  // namespace pageloom

// The text control's search rules over a QString.
#pragma once

#include <QString>

#include "host/textarea.h"

namespace pageloom {

// The start of the match TextArea::find selects for the selection [selStart, selEnd);
// -1 for none. A match is as long as what.
qsizetype findInText(const QString& text, const QString& what, qsizetype selStart, qsizetype selEnd,
                     const FindOptions& options);

// Every match from the start, each search going on after the one before.
QList<TextMatch> findAllInText(const QString& text, const QString& what,
                               const FindOptions& options);

// Whether what holds a letter beyond ASCII, whose other case Scintilla's own search
// does not match.
bool foldsBeyondAscii(const QString& what);

}  // namespace pageloom

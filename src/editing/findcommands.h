// Find and Replace: the commands of the Edit menu and the actions of the modeless dialog.
#pragma once

#include "dialogs/finddialog.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// mnuFind and mnuReplace: show the one Find dialog (kept hidden between showings), with or
// without its replace row. Nothing happens while no document is open.
void openFind(EditorState& state, Host& host);
void openReplace(EditorState& state, Host& host);
// mnuFindNext: the next match of the dialog's query; the Find dialog when nothing has
// been looked for yet.
void findNextMatch(EditorState& state, Host& host);

// The dialog's actions, on whichever document is active when they run. Each says how it
// went in the status strip's hint, never in a message box.
// Selects the next (or previous) match.
void findInDocument(EditorState& state, Host& host, const FindQuery& query, bool forward);
// Replaces the selection when it is a match, through the one insertion path, then selects
// the next match.
void replaceMatch(EditorState& state, Host& host, const FindQuery& query);
// Replaces every match as one change: the span from the first match to the last is
// captured and replaced at once, so one Undo gives it back whole. A text grown past what
// Open takes is said in the same hint.
void replaceAllMatches(EditorState& state, Host& host, const FindQuery& query);

// The hints.
QString notFoundHint(const QString& text);
QString replacedHint(qsizetype count);
QString tooLargeToOpenHint(qint64 bytes);
extern const QString kWrappedToStartHint;
extern const QString kWrappedToEndHint;
extern const QString kNoDocumentHint;

}  // namespace pageloom

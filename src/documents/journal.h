// The crash journal: unsaved documents written aside as they change, dropped when saved
// or closed, and offered back at the next start after the program did not end normally.
#pragma once

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// The folder below the host's data directory that holds one journal per instance.
QString journalRoot(Host& host);

// Said once in the status strip when the journal cannot be written.
extern const QString kJournalFailedHint;

// Claims this instance's journal; without a writable data folder there is none.
void startJournal(EditorState& state, Host& host);
// True while some entry may not hold what the windows hold: an unsaved document, or an
// entry still on disk. The caller arms its timer on it.
bool journalMayBeBehind(const EditorState& state);
// Writes the entry of every unsaved document that changed since its last entry, and
// removes the entries of documents no longer unsaved.
void writeJournal(EditorState& state, Host& host);
void forgetJournalEntry(EditorState& state, quint64 windowId);
// A normal exit: the whole journal goes.
void endJournal(EditorState& state);
// The program ends at once (a signal): the entries stay for the next start; a journal
// with none goes.
void releaseJournal(EditorState& state);

// At start-up: offers the journals of instances that are no longer running in one
// question. Yes opens each as an "Unsaved" window with its caption while a window is
// free; the rest stay for the next start. No asks once more before deleting them.
void offerRecovery(EditorState& state, Host& host);

}  // namespace pageloom

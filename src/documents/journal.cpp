// The crash journal: unsaved documents written aside as they change, dropped when saved
// or closed, and offered back at the next start after the program did not end normally.
#include "documents/journal.h"

#include <QDir>
#include <QFileInfo>

#include "documents/filechanges.h"
#include "files/journalfolder.h"
#include "state/commonoperations.h"

namespace pageloom {

namespace {

// Keeps one entry per unsaved window, keyed by window id, in the folder held by
// state.journal.folder. state.journal.written maps those ids to a hash of the entry last written,
// so writeJournal can skip unchanged documents and find entries to remove. startJournal has to run
// before offerRecovery, which reopens entries from abandoned folders as unsaved windows and
// carries them over through writeJournal. With a null folder nothing is written or offered. At the
// end, endJournal deletes the entries, while releaseJournal leaves them on disk.
const QString kRecoverTitle = QStringLiteral("Recover documents");

// The slot is found by caption, not by id; a window whose caption has no slot counts as not
// unsaved and so gets no entry.
bool isUnsaved(const EditorState& state, const DocumentWindow& window) {
    const std::optional<int> n = state.documents.findSlot(window.caption());
    return n && state.documents.slot(*n).saveStatus == SaveStatus::Unsaved;
}

JournalEntry entryOf(const EditorState& state, DocumentWindow& window) {
    const KnownFile known = state.knownFiles.value(window.id());
    return {window.caption(),   documentPath(window),     window.baseDirectory(),
            window.encoding(),  window.textArea().text(), known.stamp,
            known.readOrWritten};
}

// The folder pointer does not own: it points into offerRecovery's abandoned list and dangles once
// tidy() clears that list.
struct Found {
    JournalFolder* folder;
    quint64 key;
    JournalEntry entry;
};

// With first set, the singular is capitalised to begin a sentence: 1 gives "One document", 3 gives
// "3 documents" either way.
QString countOf(qsizetype n, bool first = false) {
    if (n != 1) return QStringLiteral("%1 documents").arg(n);
    return first ? QStringLiteral("One document") : QStringLiteral("one document");
}

// Opens the entry as an unsaved window; its base directory is the one it had.
DocumentWindow& reopen(EditorState& state, Host& host, const JournalEntry& entry) {
    const QString current = host.currentDirectory();
    // A base directory that is empty, gone or cannot be entered leaves moved false, and the window
    // is created in the current directory. Otherwise the switch lasts only for create().
    const bool moved = !entry.baseDirectory.isEmpty() && QFileInfo(entry.baseDirectory).isDir() &&
                       host.setCurrentDirectory(entry.baseDirectory);
    state.activeMarker = ActiveMarker::Active;
    DocumentWindow& window = *host.windows().create();
    if (moved) host.setCurrentDirectory(current);
    window.setCaption(entry.caption);
    window.setEncoding(entry.encoding);
    window.textArea().setText(entry.text);
    window.textArea().setSelStart(0);
    // Save then knows whether the file changed since the document last met it.
    if (entry.readOrWritten)
        rememberFile(state, window, entry.disk);
    else
        rememberNoFile(state, window);
    // The Unsaved status is what makes the next writeJournal pick this window up and give it an
    // entry of its own.
    registerWindow(state, entry.caption, SaveStatus::Unsaved);
    state.view.saveStatus = SaveStatus::Unsaved;
    return window;
}

}  // namespace

QString journalRoot(Host& host) {
    const QString data = host.dataDirectory();
    // An empty data directory must stay empty here, because QDir takes an empty path as the
    // current directory.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("journal"));
}

const QString kJournalFailedHint =
    QStringLiteral("Unsaved changes are not kept for recovery: the journal cannot be written.");

namespace {

void tellJournalFailed(EditorState& state) {
    if (state.journal.failureShown) return;
    state.journal.failureShown = true;
    state.view.hint = kJournalFailedHint;
}

}  // namespace

void startJournal(EditorState& state, Host& host) {
    state.journal.folder = JournalFolder::claim(journalRoot(host));
    // The hashes describe entries in one particular folder, so they must not outlive a change of
    // folder.
    state.journal.written.clear();
    if (!state.journal.folder) {
        qWarning("no crash journal: the data folder cannot be written");
        tellJournalFailed(state);
    }
}

bool journalMayBeBehind(const EditorState& state) {
    if (!state.journal.folder) return false;
    // A document saved since the last write still has its entry here, so writeJournal has to run
    // once more to remove it.
    if (!state.journal.written.isEmpty()) return true;
    for (int n = 1; n <= state.openCount(); ++n)
        if (state.documents.slot(n).saveStatus == SaveStatus::Unsaved) return true;
    return false;
}

void writeJournal(EditorState& state, Host& host) {
    JournalFolder* folder = state.journal.folder.get();
    if (!folder) return;
    // Collects the ids whose entries stay; whatever is in written but not in here is removed
    // below.
    QHash<quint64, size_t> kept;
    for (DocumentWindow* window : host.windows().all()) {
        if (!isUnsaved(state, *window)) continue;
        const quint64 id = window->id();
        const JournalEntry entry = entryOf(state, *window);
        // The whole encoded entry is hashed, so a new caption, encoding or file stamp causes a
        // write just as new text does.
        const size_t hash = qHash(encodeJournalEntry(entry));
        const auto before = state.journal.written.constFind(id);
        if (before != state.journal.written.constEnd() && *before == hash) {
            kept.insert(id, hash);
        } else if (folder->write(id, entry)) {
            kept.insert(id, hash);
        } else {
            // A document that had no entry before is left out of kept, so the next call tries it
            // again.
            tellJournalFailed(state);
            // The older entry is still better than none; try again after the next change.
            if (before != state.journal.written.constEnd()) kept.insert(id, 0);
        }
    }
    // If written holds 1 and 2 and window 2 was saved or closed, kept holds only 1 and entry 2 is
    // removed. The old map is replaced only after this loop has read it.
    for (auto it = state.journal.written.constBegin(); it != state.journal.written.constEnd(); ++it)
        if (!kept.contains(it.key())) folder->remove(it.key());
    state.journal.written = kept;
}

void forgetJournalEntry(EditorState& state, quint64 windowId) {
    if (!state.journal.folder) return;
    state.journal.folder->remove(windowId);
    // Were the hash left behind, a document that became unsaved again with the same content would
    // match it, and writeJournal would write no entry.
    state.journal.written.remove(windowId);
}

void endJournal(EditorState& state) {
    if (state.journal.folder) state.journal.folder->removeAll();
    // Dropping the folder makes later calls to writeJournal and forgetJournalEntry do nothing.
    state.journal.folder.reset();
    state.journal.written.clear();
}

void releaseJournal(EditorState& state) {
    if (!state.journal.folder) return;
    // Nothing to bring back: the folder need not wait for the next start.
    if (state.journal.folder->keys().isEmpty())
        state.journal.folder->removeAll();
    else
        state.journal.folder->release();
}

void offerRecovery(EditorState& state, Host& host) {
    // Only an instance with its own journal may take those of others.
    if (!state.journal.folder) return;
    // This vector owns the folders until tidy() runs, so each use of a Found's folder has to come
    // before that.
    std::vector<std::unique_ptr<JournalFolder>> abandoned =
        JournalFolder::takeAbandoned(journalRoot(host));
    QList<Found> found;
    qsizetype bad = 0;
    for (const auto& folder : abandoned) {
        for (quint64 key : folder->keys()) {
            if (std::optional<JournalEntry> entry = folder->read(key)) {
                found.append({folder.get(), key, *entry});
            } else {
                // Said once, below, and gone: it would be said at every start.
                folder->remove(key);
                ++bad;
            }
        }
    }
    // Folders left empty (their instance had nothing unsaved) go without a word.
    auto tidy = [&] {
        // Folders that still hold entries are only let go as objects; their entries remain for the
        // next start.
        for (const auto& folder : abandoned)
            if (folder->keys().isEmpty()) folder->removeAll();
        abandoned.clear();
    };
    // "The journal of one more document ..." beside documents that come back.
    auto unreadable = [bad](const QString& more) {
        // bad is captured by value, so this lambda has to be defined after the loop that counts.
        return bad == 1 ? QStringLiteral(
                              "The journal of one%1 document could not be read; it "
                              "has been removed.")
                              .arg(more)
                        : QStringLiteral(
                              "The journals of %1%2 documents could not be read; "
                              "they have been removed.")
                              .arg(bad)
                              .arg(more);
    };
    if (found.isEmpty()) {
        if (bad > 0)
            host.messageBox(QStringLiteral("Pageloom did not end normally.\r\r") + unreadable({}),
                            MessageStyle::Warning, kRecoverTitle);
        return tidy();
    }

    const QString them = found.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
    const Answer answer = host.messageBox(
        QStringLiteral("Pageloom did not end normally, and the changes of ") +
            countOf(found.size()) + QStringLiteral(" were not saved.\r\r") +
            (bad == 0 ? QString() : unreadable(QStringLiteral(" more")) + QStringLiteral("\r\r")) +
            QStringLiteral("Do you want to recover ") + them + QStringLiteral(" ?"),
        MessageStyle::QuestionYesNo, kRecoverTitle);
    // Anything but Yes leads to a second question, and only a Yes there deletes. Otherwise tidy()
    // removes just the empty folders.
    if (answer != Answer::Yes) {
        if (host.messageBox(QStringLiteral("The unsaved changes will be lost for good.\r\r"
                                           "Delete them now ? (No keeps them for the next start.)"),
                            MessageStyle::WarningYesNo, kRecoverTitle) == Answer::Yes)
            for (const auto& folder : abandoned) folder->removeAll();
        return tidy();
    }

    // Holds pointers into found, which must not grow from here on.
    QList<std::pair<const Found*, quint64>> reopened;
    qsizetype left = 0;
    for (const Found& f : found) {
        // Checked before each window, since every reopened one takes a slot: with 14 open and 3
        // found, one is reopened and left becomes 2. Skipped entries stay untouched in their
        // folders.
        if (state.documents.isFull()) {
            ++left;
            continue;
        }
        reopened.append({&f, reopen(state, host, f.entry).id()});
    }
    // An old entry goes only once this instance's journal holds its text.
    writeJournal(state, host);
    for (const auto& [f, id] : reopened)
        if (state.journal.written.contains(id)) f->folder->remove(f->key);
    tidy();
    if (left > 0)
        host.messageBox(countOf(left, true) +
                            QStringLiteral(" could not be opened: no more than 15 windows can be "
                                           "open at once.\r\r") +
                            (left == 1 ? QStringLiteral("It") : QStringLiteral("They")) +
                            QStringLiteral(" will be offered again at the next start."),
                        MessageStyle::Warning, kRecoverTitle);
}

}  // namespace pageloom

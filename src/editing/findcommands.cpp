// Find and Replace: the commands of the Edit menu and the actions of the modeless dialog.
#include "editing/findcommands.h"

#include <QList>
#include <utility>

#include "editing/undo.h"
#include "files/documentfile.h"
#include "state/commonoperations.h"

namespace pageloom {

// The Find dialog hands its action and query to runAction, which passes them to the function for
// that action. These look up the active text area anew each time, because the modeless dialog can
// outlast the document it was opened over, and report through state.view.hint. Replacements go
// through captureUndo and insertSnippet, always with the range to be replaced selected first.
const QString kWrappedToStartHint =
    QStringLiteral("Passed the end of the document; went on from the top.");
const QString kWrappedToEndHint =
    QStringLiteral("Passed the top of the document; went on from the end.");
const QString kNoDocumentHint = QStringLiteral("No document is open to search.");

QString notFoundHint(const QString& text) {
    return QStringLiteral("\"%1\" was not found.").arg(text);
}

QString replacedHint(qsizetype count) {
    return count == 1 ? QStringLiteral("Replaced 1 match.")
                      : QStringLiteral("Replaced %1 matches.").arg(count);
}

QString tooLargeToOpenHint(qint64 bytes) {
    return QStringLiteral("The document is now %1 bytes; Open takes files of up to %2 bytes.")
        .arg(bytes)
        .arg(kLargestOpenedFile);
}

namespace {

FindOptions optionsOf(const FindQuery& query, bool forward, bool wrap) {
    // The result lists wrap before forward, the reverse of the parameters; both are bool, so a
    // mix-up would still compile.
    return {query.matchCase, query.wholeWord, wrap, forward};
}

void runAction(EditorState& state, Host& host, FindAction action, const FindQuery& query) {
    switch (action) {
        case FindAction::Next:
            return findInDocument(state, host, query, true);
        case FindAction::Previous:
            return findInDocument(state, host, query, false);
        case FindAction::Replace:
            return replaceMatch(state, host, query);
        case FindAction::ReplaceAll:
            return replaceAllMatches(state, host, query);
    }
}

void showFindDialog(EditorState& state, Host& host, FindMode mode) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
    // The dialog is owned by state and not by this function, since a modeless window is still in
    // use after the call returns.
    std::unique_ptr<FindDialog>& dialog = state.dialogs.find;
    // Bound again at every showing, so it always acts through the state that keeps it.
    FindDialog::Handler handler = [&state, &host](FindAction action, const FindQuery& query) {
        runAction(state, host, action, query);
    };
    if (dialog)
        dialog->setHandler(std::move(handler));
    else
        dialog = std::make_unique<FindDialog>(std::move(handler));
    dialog->prepare(mode, area->selText());
    host.showModeless(*dialog);
}

// Whether the selection is itself a match of the query.
bool selectionMatches(TextArea& area, const FindQuery& query) {
    const qsizetype start = area.selStart();
    const qsizetype length = area.selLength();
    if (length == 0) return false;
    // Searches forward from the selection's own start without wrapping, and accepts only a hit
    // with the same start and length. With "cats" selected at 10 and "cat" sought, the hit is 10
    // with length 3, not 4, so the answer is no.
    area.setSelStart(start);
    const bool matches = area.find(query.text, optionsOf(query, true, false)) &&
                         area.selStart() == start && area.selLength() == length;
    // The search may have moved the selection; the caller is about to replace it, so it is put
    // back whichever way the test went.
    area.setSelStart(start);
    area.setSelLength(length);
    return matches;
}

}  // namespace

void openFind(EditorState& state, Host& host) { showFindDialog(state, host, FindMode::Find); }

void openReplace(EditorState& state, Host& host) { showFindDialog(state, host, FindMode::Replace); }

void findNextMatch(EditorState& state, Host& host) {
    if (!activeTextArea(host)) return;
    // Covers both a dialog never shown and one whose query cannot be searched for yet.
    if (!state.dialogs.find || !state.dialogs.find->canSearch()) return openFind(state, host);
    findInDocument(state, host, state.dialogs.find->query(), true);
}

void findInDocument(EditorState& state, Host& host, const FindQuery& query, bool forward) {
    TextArea* area = activeTextArea(host);
    if (!area) {
        state.view.hint = kNoDocumentHint;
        return;
    }
    // Forward progress is measured from the selection's end and backward progress from its start,
    // so the current selection lies behind the search either way.
    const qsizetype origin = forward ? area->selStart() + area->selLength() : area->selStart();
    if (!area->find(query.text, optionsOf(query, forward, query.wrap))) {
        state.view.hint = notFoundHint(query.text);
        return;
    }
    // A forward hit that starts before the origin must have come round from the top. With 20 to 25
    // selected the origin is 25: a hit at 25 is plain, one at 4 has wrapped, and so has the same
    // match found again at 20. Backward, a hit ending past 20 has wrapped.
    const bool wrapped =
        forward ? area->selStart() < origin : area->selStart() + area->selLength() > origin;
    // A plain hit sets an empty hint, which clears what an earlier search left there.
    state.view.hint = !wrapped ? QString() : forward ? kWrappedToStartHint : kWrappedToEndHint;
}

void replaceMatch(EditorState& state, Host& host, const FindQuery& query) {
    TextArea* area = activeTextArea(host);
    if (!area) {
        state.view.hint = kNoDocumentHint;
        return;
    }
    // When the selection is no match nothing is replaced and the search just moves on, so a first
    // press typically selects and a second one replaces.
    if (selectionMatches(*area, query)) {
        captureUndo(state, host);
        insertSnippet(state, host, query.replacement);
    }
    findInDocument(state, host, query, true);
}

void replaceAllMatches(EditorState& state, Host& host, const FindQuery& query) {
    TextArea* area = activeTextArea(host);
    if (!area) {
        state.view.hint = kNoDocumentHint;
        return;
    }
    // Every match from the top, found on the text without moving the view.
    const QList<TextMatch> matches = area->findAll(query.text, optionsOf(query, true, false));
    if (matches.isEmpty()) {
        state.view.hint = notFoundHint(query.text);
        return;
    }
    const qsizetype first = matches.first().start;
    const qsizetype end = matches.last().start + matches.last().length;
    const QString span = area->textRange(first, end - first);
    QString replaced;
    // The final size when each match is as long as the query: for "cat a cat" with "horse" in
    // place of "cat" it is 9 + 2 * (5 - 3) = 13.
    replaced.reserve(span.size() + matches.size() * (query.replacement.size() - query.text.size()));
    qsizetype at = first;
    for (const TextMatch& match : matches) {
        // Copies the untouched text between two matches; subtracting first turns document
        // positions into positions in span. With matches at 10 and 16, each 3 long, the first
        // round copies nothing and the second copies 3 characters from offset 3. No tail is left
        // over, as span ends with the last match.
        replaced += QStringView(span).mid(at - first, match.start - at);
        replaced += query.replacement;
        at = match.start + match.length;
    }
    // The whole span must be selected before the capture, so that the undo record covers exactly
    // what insertSnippet replaces.
    area->setSelStart(first);
    area->setSelLength(end - first);
    captureUndo(state, host);
    insertSnippet(state, host, replaced);
    state.view.hint = replacedHint(matches.size());
    // Said now, before a Save writes a file that Open will not read back.
    const qint64 size = writtenSize(area->text(), host.windows().active()->encoding());
    // Appended to the count, so the user learns both that the replacement was made and that the
    // text is now too large.
    if (size > kLargestOpenedFile) state.view.hint += QLatin1Char(' ') + tooLargeToOpenHint(size);
}

}  // namespace pageloom

// Find and Replace: the commands of the Edit menu and the actions of the modeless dialog.
#include "editing/findcommands.h"

#include <QList>
#include <utility>

#include "editing/undo.h"
#include "state/commonoperations.h"

namespace pageloom {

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

namespace {

FindOptions optionsOf(const FindQuery& query, bool forward, bool wrap) {
    return {query.matchCase, query.wholeWord, wrap, forward};
}

void runAction(EditorState& state, Host& host, FindAction action, const FindQuery& query) {
    switch (action) {
        case FindAction::Next: return findInDocument(state, host, query, true);
        case FindAction::Previous: return findInDocument(state, host, query, false);
        case FindAction::Replace: return replaceMatch(state, host, query);
        case FindAction::ReplaceAll: return replaceAllMatches(state, host, query);
    }
}

void showFindDialog(EditorState& state, Host& host, FindMode mode) {
    TextArea* area = activeTextArea(host);
    if (!area) return;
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
    area.setSelStart(start);
    const bool matches = area.find(query.text, optionsOf(query, true, false)) &&
                         area.selStart() == start && area.selLength() == length;
    area.setSelStart(start);
    area.setSelLength(length);
    return matches;
}

}  // namespace

void openFind(EditorState& state, Host& host) { showFindDialog(state, host, FindMode::Find); }

void openReplace(EditorState& state, Host& host) {
    showFindDialog(state, host, FindMode::Replace);
}

void findNextMatch(EditorState& state, Host& host) {
    if (!activeTextArea(host)) return;
    if (!state.dialogs.find || !state.dialogs.find->canSearch()) return openFind(state, host);
    findInDocument(state, host, state.dialogs.find->query(), true);
}

void findInDocument(EditorState& state, Host& host, const FindQuery& query, bool forward) {
    TextArea* area = activeTextArea(host);
    if (!area) {
        state.view.hint = kNoDocumentHint;
        return;
    }
    const qsizetype origin = forward ? area->selStart() + area->selLength() : area->selStart();
    if (!area->find(query.text, optionsOf(query, forward, query.wrap))) {
        state.view.hint = notFoundHint(query.text);
        return;
    }
    const bool wrapped = forward ? area->selStart() < origin
                                 : area->selStart() + area->selLength() > origin;
    state.view.hint = !wrapped ? QString() : forward ? kWrappedToStartHint : kWrappedToEndHint;
}

void replaceMatch(EditorState& state, Host& host, const FindQuery& query) {
    TextArea* area = activeTextArea(host);
    if (!area) {
        state.view.hint = kNoDocumentHint;
        return;
    }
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
    const qsizetype start = area->selStart();
    const qsizetype length = area->selLength();
    // Every match from the top, each search going on after the last match.
    QList<std::pair<qsizetype, qsizetype>> matches;
    area->setSelStart(0);
    while (area->find(query.text, optionsOf(query, true, false)))
        matches.append({area->selStart(), area->selLength()});
    if (matches.isEmpty()) {
        area->setSelStart(start);
        area->setSelLength(length);
        state.view.hint = notFoundHint(query.text);
        return;
    }
    const qsizetype first = matches.first().first;
    const qsizetype end = matches.last().first + matches.last().second;
    const QString span = area->textRange(first, end - first);
    QString replaced;
    qsizetype at = first;
    for (const auto& [matchStart, matchLength] : matches) {
        replaced += QStringView(span).mid(at - first, matchStart - at);
        replaced += query.replacement;
        at = matchStart + matchLength;
    }
    area->setSelStart(first);
    area->setSelLength(end - first);
    captureUndo(state, host);
    insertSnippet(state, host, replaced);
    state.view.hint = replacedHint(matches.size());
}

}  // namespace pageloom

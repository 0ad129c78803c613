// The small operations nearly every command calls.
#include "state/commonoperations.h"

namespace pageloom {

const QStringList& documentCommands() {
    static const QStringList names = {
        "mnuClose",       "mnuSave",     "mnuSaveAs",      "mnuPageSetup",  "mnuPrint",
        "mnuUndo",        "mnuCopy",     "mnuCut",         "mnuPaste",      "mnuDelete",
        "mnuBodyColor",   "mnuComments", "mnuTitle",       "mnuHeader",     "mnuList",
        "mnuForms",       "mnuTable",    "mnuLink",        "mnuImage",      "mnuCharEntities",
        "mnuRuleLine",    "mnuUnderLine", "mnuLineBreak",  "mnuCenter",     "mnuFontSize",
        "mnuCharFormat",  "mnuOtherElement", "mnuAllTags", "mnuPublish",    "mnuBrowse",
    };
    return names;
}

QString activeCaption(Host& host) {
    DocumentWindow* w = host.windows().active();
    return w ? w->caption() : QString();
}

TextArea* activeTextArea(Host& host) {
    DocumentWindow* w = host.windows().active();
    return w ? &w->textArea() : nullptr;
}

void markActiveUnsaved(EditorState& state, Host& host) {
    DocumentWindow* w = host.windows().active();
    if (!w) return;
    if (auto n = state.documents.findSlot(w->caption())) {
        state.documents.slot(*n).saveStatus = kUnsaved;
        state.view.saveStatus = kUnsaved;
    }
}

void enableDocumentCommands(EditorState& state) {
    for (const QString& name : documentCommands()) state.view.enabled[name] = true;
}

void disableDocumentCommands(EditorState& state) {
    for (const QString& name : documentCommands()) state.view.enabled[name] = false;
}

void showInternalError(Host& host) {
    host.messageBox(QStringLiteral("Some error occured for this program !") + kLineBreak +
                        QStringLiteral("Please report this error to the vendor !"),
                    MessageStyle::Stop, QStringLiteral("Error"));
}

void registerWindow(EditorState& state, const QString& caption, const QString& status) {
    state.documents.addSlot(caption, status);
    state.activeMarker = kActive;
    if (state.openCount() == 1) enableDocumentCommands(state);
}

void unregisterWindow(EditorState& state, const QString& caption) {
    state.documents.removeSlot(caption);
    if (state.openCount() == 0) {
        state.activeMarker.clear();
        disableDocumentCommands(state);
    }
}

}  // namespace pageloom

// Exit: the question, every window through its save question, then the end.
#include "documents/exiteditor.h"

#include "documents/closedocument.h"

namespace pageloom {

bool exitEditor(EditorState& state, Host& host) {
    if (host.messageBox(QStringLiteral("Are you sure you want to Exit ?"), StyleQuestionYesNo,
                        QStringLiteral("Exit Pageloom")) != ResultYes)
        return false;
    for (int k = state.openCount(); k > 0; --k)
        if (!closeDocument(state, host)) return false;
    host.quit();
    return true;
}

}  // namespace pageloom

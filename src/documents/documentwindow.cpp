// Creating a document window, the step shared by New, Open, recent files and Publish.
#include "documents/documentwindow.h"

namespace pageloom {

DocumentWindow& createDocumentWindow(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().create();
    state.bodyAttributes.clear();
    return *window;
}

}  // namespace pageloom

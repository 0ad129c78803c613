// Creating a document window, the step shared by New, Open, recent files and Publish.
#include "documents/documentwindow.h"

namespace pageloom {

DocumentWindow& createDocumentWindow(EditorState&, Host& host) {
    return *host.windows().create();
}

}  // namespace pageloom

// The Configuration command: the one modeless dialog, kept while it is shown.
#include "documents/configuration.h"

namespace pageloom {

void showConfiguration(EditorState& state, Host& host) {
    std::unique_ptr<ConfigDialog>& kept = state.configDialog;
    if (kept && host.isShown(*kept)) {
        host.showModeless(*kept);  // to the front
        return;
    }
    kept = std::make_unique<ConfigDialog>(state.settings, host);
    host.showModeless(*kept);
}

}  // namespace pageloom

// The Configuration command: the one modeless dialog, kept while it is shown.
#include "documents/configuration.h"

#include "dialogs/configdialog.h"
#include "state/settingsfile.h"

namespace pageloom {

void showConfiguration(EditorState& state, Host& host) {
    std::unique_ptr<ConfigDialog>& kept = state.dialogs.config;
    if (kept && host.isShown(*kept)) {
        host.showModeless(*kept);  // to the front
        return;
    }
    // Settings taken are written at once, so a run that ends without Exit keeps them.
    kept = std::make_unique<ConfigDialog>(state.settings, host,
                                          [&state, &host] { storeSettingsFile(state, host); });
    host.showModeless(*kept);
}

}  // namespace pageloom

// The recent-files entries at the end of the File menu.
#include "state/recentfiles.h"

#include "state/settingsfile.h"

namespace pageloom {

bool addRecentEntry(EditorState& state, const QString& path) {
    QList<RecentEntry>& entries = state.recent.entries;
    if (entries.size() >= kRecentCapacity || path.size() > kLongestRecentPath) return false;
    entries.append({path, false});
    return true;
}

void rememberRecentFile(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    const QString path = window->caption();
    // The settings file keeps one entry a line: such a path could not come back.
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) return;
    if (path.size() > kLongestRecentPath) return;
    QList<RecentEntry>& entries = state.recent.entries;
    for (const RecentEntry& entry : entries)
        if (entry.path.trimmed() == path) return;
    if (entries.size() < kRecentCapacity) {
        addRecentEntry(state, path);
        state.recent.separatorVisible = true;
    } else {
        // Full: every path moves down one item; the check marks stay with the items.
        for (int n = kRecentCapacity; n > 1; --n) entries[n - 1].path = entries[n - 2].path;
        entries[0].path = path;
    }
    // A run ended by a crash or a kill keeps the list too; Exit still writes it and reports
    // a failure.
    storeSettingsFile(state, host);
}

}  // namespace pageloom

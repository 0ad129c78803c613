// Exit: the question, every window through its save question, the settings, the end.
#include "documents/exiteditor.h"

#include <QDir>

#include "core/markup.h"
#include "documents/closedocument.h"
#include "documents/journal.h"
#include "state/settingsfile.h"

namespace pageloom {

bool exitEditor(EditorState& state, Host& host) {
    if (host.messageBox(QStringLiteral("Are you sure you want to Exit ?"),
                        MessageStyle::QuestionYesNo,
                        QStringLiteral("Exit Pageloom")) != Answer::Yes)
        return false;
    for (int k = state.openCount(); k > 0; --k)
        if (!closeDocument(state, host)) return false;
    if (!writeSettingsFile(state, host)) {
        const QString path =
            QDir::toNativeSeparators(QDir(host.programDirectory()).filePath(kSettingsFileName));
        host.messageBox(QStringLiteral("The settings file ") + kQuoteMark + path + kQuoteMark +
                            QStringLiteral(" cannot be written !") + kLineBreak +
                            QStringLiteral("The settings and recent files of this run are lost."),
                        MessageStyle::Warning, QStringLiteral("Exit Pageloom"));
    }
    // Every window was saved or let go: nothing is left to recover.
    endJournal(state);
    host.quit();
    return true;
}

}  // namespace pageloom

// The table from control events to the commands they run.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

// What a control passes with its event: a picked index, the box's text or a key code.
struct ControlEvent {
    int index = -1;
    QString text;
};

using Command = std::function<void(EditorState&, Host&, const ControlEvent&)>;

// Keyed by the control's objectName for its Click; other events are named
// "control.Event", such as "cboFontSize.Change", "cboFontSize.KeyPress" and "mnuEdit.Open".
using CommandTable = QHash<QString, Command>;

// A command that needs no event data.
inline Command plain(std::function<void(EditorState&, Host&)> f) {
    return [f](EditorState& s, Host& h, const ControlEvent&) { f(s, h); };
}

// A toolbar command: does nothing unless a document is open.
inline Command guarded(Command c) {
    return [c](EditorState& s, Host& h, const ControlEvent& e) {
        if (s.isActive()) c(s, h, e);
    };
}

// Fills the table with every command of the program.
void registerAllCommands(CommandTable& table);

}  // namespace pageloom

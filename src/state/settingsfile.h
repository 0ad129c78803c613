// The settings file pageloom.ini: the recent files, the person and the browser.
#pragma once

#include <QString>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

inline const QString kSettingsFileName = QStringLiteral("pageloom.ini");
// A larger settings file is not the program's: it is read as no file.
inline constexpr qint64 kLargestSettingsFile = 64 * 1024 * 1024;

// Reads pageloom.ini from the current directory into Settings and the recent entries;
// when none is there, the one beside the executable. A missing file, or one that is not a
// regular file, leaves everything empty; nothing is reported.
void readSettingsFile(EditorState& state, Host& host);
// Reads the sections of the file's text, as readSettingsFile does.
void readSettingsText(EditorState& state, const QString& text);

// The file's content for the state: sections only for what is set, values on one line.
QString settingsFileText(const EditorState& state);
// Makes the program's directory current and writes pageloom.ini there. False when it
// could not be written; the old file is then whole.
bool writeSettingsFile(EditorState& state, Host& host);
// Writes pageloom.ini in the program's directory as Exit does, leaving the current directory
// as it is: after a change of the settings or the recent files, and on a signal that ends
// the program, so that a run ended without Exit keeps them. False when it was not written.
bool storeSettingsFile(EditorState& state, Host& host);

}  // namespace pageloom

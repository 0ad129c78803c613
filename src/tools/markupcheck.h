// Check Markup: HTML Tidy's messages on a document's text, with the checks it does not make.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

enum class MarkupLevel { Error, Warning };

// One finding. Line and column count from 1 in characters (a CR LF is one line break, a
// character outside the BMP one column); line 0 is a note about the whole page.
struct MarkupMessage {
    int line = 0;
    int column = 0;
    MarkupLevel level = MarkupLevel::Warning;
    QString text;

    bool operator==(const MarkupMessage&) const = default;
};

// "error" or "warning".
QString levelText(MarkupLevel level);

// The messages about text, by line and column, the notes about the whole page last. A page without
// a DOCTYPE is checked as HTML 4.01 Transitional. Local files named by links and images are looked
// up in folder; an empty folder (a page never saved) checks none and says so once.
QList<MarkupMessage> checkMarkup(const QString& text, const QString& folder);

// The position, in UTF-16 units of text, of a line and column as the messages count them;
// the end of the line (or of the text) when the column (or line) lies beyond it.
qsizetype positionOfLineColumn(const QString& text, int line, int column);

// The file a link's or image's value names on this machine, relative or absolute: a value
// with no scheme (or "file:") and no server, without its "#" fragment and "?" query.
std::optional<QString> localPathOf(const QString& value);

// The folder of the active document's file, empty when that file does not exist.
QString documentFolder(DocumentWindow& window);

// The Check Markup command: checks the active document and lists the messages in the
// modeless message window; choosing a message puts the caret at its place.
void checkActiveMarkup(EditorState& state, Host& host);

}  // namespace pageloom

// A key the user typed into a document, as the text area reports it.
#pragma once

#include <QString>

namespace pageloom {

struct TypedKey {
    enum Kind { Text, Enter, Backspace, Delete };
    Kind kind = Text;
    QString text;  // for Text: the characters typed
};

}  // namespace pageloom

// How the HTML-form builders hand their markup to the document, piece by piece.
#pragma once

#include <QString>
#include <functional>

#include "files/textcodec.h"

namespace pageloom {

// One piece of form markup. It replaces the active selection; the caret then stands
// caretBack characters before its end (0: just after it).
struct HtmlFormSnippet {
    QString text;
    qsizetype caretBack = 0;

    bool operator==(const HtmlFormSnippet&) const = default;
};

// Given by the opener: puts a snippet into the active document and marks it unsaved.
// The builders call it as often as their Next buttons are pressed.
using HtmlFormSnippetSink = std::function<void(const HtmlFormSnippet&)>;

// An attribute value written between two QuoteMarks, exactly as typed (never escaped).
inline QString betweenQuoteMarks(const QString& value) {
    return QLatin1Char('"') + value + QLatin1Char('"');
}

}  // namespace pageloom

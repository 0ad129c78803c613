// Printing the active document's source text with margins, page headers and numbers.
#pragma once

#include <QString>

#include "host/host.h"
#include "host/printer.h"
#include "state/editorstate.h"

namespace pageloom {

inline const QString kPrintErrorText = QStringLiteral("Printing Error !");
inline const QString kPrintErrorTitle = QStringLiteral("Print Error");
// The copy of the text the print reads, in the current directory.
inline const QString kPrintFileName = QStringLiteral("pntfile.tmp");
inline const QString kPrintFontName = QStringLiteral("Courier");
// A millimetre of print margin, in twips.
constexpr int kTwipsPerMillimetre = 50;

// Prints the active document on the host's printer, or on the given one (a preview).
// Reports its own failure with "Printing Error !"; does nothing without a document.
void printDocument(EditorState& state, Host& host);
void printDocument(EditorState& state, Host& host, Printer& printer);

// The header line at the top of the current page: date, centred caption, page number.
void printPageHeader(Host& host, Printer& printer, const QString& caption);

}  // namespace pageloom

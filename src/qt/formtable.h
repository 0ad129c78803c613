// Which Qt form shows which dialog: the one table of the program's forms.
#pragma once

#include <memory>

#include "ui/formbase.h"

namespace pageloom {

class MdiDocumentWindows;

// Builds the form of the dialog, found by the dialog's type; the page preview follows
// windows. A dialog missing from the table is a fault of the build, never a silent Cancel:
// the program stops, naming it.
std::unique_ptr<FormBase> createForm(Dialog& logic, QWidget* parent,
                                     MdiDocumentWindows* windows = nullptr);

}  // namespace pageloom

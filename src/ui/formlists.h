// Each subsystem's list of forms, and the helper that registers one.
#pragma once

#include "ui/formbase.h"

namespace pageloom {

// Registers Form (a FormBase taking Logic& and a parent) as the form of Logic's dialogs.
template <typename Form, typename Logic>
void bind(const QString& formName) {
    registerForm(formName, [](Dialog& logic, QWidget* parent) -> std::unique_ptr<FormBase> {
        return std::make_unique<Form>(static_cast<Logic&>(logic), parent);
    });
}

// The forms of the editing commands and element dialogs.
void registerEditingForms();
// The forms of the element dialogs with a history: links, images and lists.
void registerElementForms();
// The forms of the file commands and settings.
void registerFileForms();
// The forms of the horizontal rule, the tag catalogue and the table builder.
void registerTableForms();
// The forms of printing.
void registerPrintingForms();
// The forms of the HTML-form builder.
void registerFormBuilderForms();

}  // namespace pageloom

// The list of every form of the program, by its objectName.
#include "ui/aboutform.h"
#include "ui/formbase.h"
#include "ui/newformform.h"

namespace pageloom {

namespace {

template <typename Form, typename Logic>
void bind(const QString& name) {
    registerForm(name, [](Dialog& logic, QWidget* parent) -> FormBase* {
        return new Form(static_cast<Logic&>(logic), parent);
    });
}

}  // namespace

void registerAllForms() {
    bind<NewFormForm, NewFormDialog>(QStringLiteral("frmNewFormDialog"));
    bind<AboutForm, AboutDialog>(QStringLiteral("frmAboutPageloom"));
}

}  // namespace pageloom

// The forms of the element dialogs with a history: links, images and lists.
#include "ui/formlists.h"
#include "ui/imagesform.h"
#include "ui/linksform.h"
#include "ui/listform.h"

namespace pageloom {

void registerElementForms() {
    bind<LinksForm, LinksDialog>(LinksDialog::name());
    bind<ImagesForm, ImagesDialog>(ImagesDialog::name());
    bind<ListForm, ListDialog>(ListDialog::name());
}

}  // namespace pageloom

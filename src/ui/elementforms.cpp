// The forms of the element dialogs with a history: links, images and lists.
#include "ui/formlists.h"
#include "ui/imagesform.h"
#include "ui/linksform.h"
#include "ui/listform.h"

namespace pageloom {

void registerElementForms() {
    bind<LinksForm, LinksDialog>(QStringLiteral("frmLinks"));
    bind<ImagesForm, ImagesDialog>(QStringLiteral("frmImages"));
    bind<ListForm, ListDialog>(QStringLiteral("frmList"));
}

}  // namespace pageloom

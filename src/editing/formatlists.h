// The items of the two format boxes of the toolbar.
#pragma once

#include <QStringList>

namespace pageloom {

struct FontFormat {
    const char* item;     // as the list shows it
    const char* opening;  // nothing for the placeholder
    const char* closing;
};

// cboFormat's twelve items in order; item 0 is the placeholder "Font Format".
const QList<FontFormat>& fontFormats();
// cboFontSize's twenty-two items in order; item 0 is the placeholder "Size".
const QStringList& fontSizes();

}  // namespace pageloom

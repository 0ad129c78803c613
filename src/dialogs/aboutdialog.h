// The logic of frmAboutPageloom: shows the product title, closes on a click.
#pragma once

#include "host/dialog.h"

namespace pageloom {

class AboutDialog : public Dialog {
  public:
    QString formName() const override { return QStringLiteral("frmAboutPageloom"); }
    QString title() const { return QStringLiteral("Pageloom"); }
    void clicked() { finish(true); }
};

}  // namespace pageloom

// Base of every dialog's logic class: what its controls show and how it ends.
#pragma once

#include <QString>

namespace pageloom {

class Dialog {
  public:
    virtual ~Dialog() = default;

    // The objectName of the dialog's form (frmNewFormDialog, frmBody ...), its one name; the
    // Qt host finds the form by the dialog's type.
    virtual QString formName() const = 0;

    // The title-bar close box; unless a dialog says otherwise it cancels.
    virtual void closeBox() { finish(false); }

    bool isDone() const { return m_done; }
    bool accepted() const { return m_accepted; }
    // Makes the dialog showable again (for dialogs that are hidden and kept).
    void reopen() {
        m_done = false;
        m_accepted = false;
    }

  protected:
    void finish(bool accepted) {
        m_done = true;
        m_accepted = accepted;
    }

  private:
    bool m_done = false;
    bool m_accepted = false;
};

}  // namespace pageloom

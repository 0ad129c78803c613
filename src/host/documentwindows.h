// The document windows inside the main frame, as the commands see them.
#pragma once

#include <QList>
#include <QString>

#include "core/textencoding.h"
#include "host/textarea.h"

namespace pageloom {

class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;

    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual TextArea& textArea() = 0;
    // The process's current directory when the window was created.
    virtual QString baseDirectory() const = 0;
    // How the document's file is written back.
    virtual TextEncoding encoding() const = 0;
    virtual void setEncoding(TextEncoding encoding) = 0;
    // Unique for the run; never reused.
    virtual quint64 id() const = 0;
};

class DocumentWindows {
  public:
    virtual ~DocumentWindows() = default;

    // Creates a window, shows it and makes it the active one. Owned by this object.
    virtual DocumentWindow* create() = 0;
    // The active document window, or nullptr when none is open.
    virtual DocumentWindow* active() const = 0;
    // Destroys the window without asking; another one becomes active.
    virtual void destroy(DocumentWindow* window) = 0;
    // All open windows in the order they were created.
    virtual QList<DocumentWindow*> all() const = 0;
    virtual void cascade() = 0;
    virtual void tile() = 0;
    virtual void arrangeIcons() = 0;
};

}  // namespace pageloom

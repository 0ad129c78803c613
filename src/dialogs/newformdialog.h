// The logic of frmNewFormDialog: the comment and title of a new page.
#pragma once

#include "host/dialog.h"
#include "host/host.h"
#include "state/editorstate.h"

namespace pageloom {

class NewFormDialog : public Dialog {
public:
    // Opening empties the stored texts and bodyAttributes.
    NewFormDialog(EditorState& state, Host& host);

    QString formName() const override { return QStringLiteral("frmNewFormDialog"); }

    const QString& comment() const { return m_comment; }  // txtComment
    const QString& title() const { return m_title; }      // txtTitle
    // Built at OK; empty until then.
    const QString& pageHeader() const { return m_pageHeader; }

    void commentChanged(const QString& text) { m_comment = text; }
    void titleChanged(const QString& text) { m_title = text; }
    // A key typed in either box; Enter (13) acts as OK.
    void keyPressed(int code);
    void body();
    void ok();
    void cancel() { finish(false); }

private:
    EditorState& m_state;
    Host& m_host;
    QString m_comment;
    QString m_title;
    QString m_pageHeader;
};

}  // namespace pageloom

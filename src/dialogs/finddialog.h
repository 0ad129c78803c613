// The logic of frmFind: the modeless Find and Replace dialog.
#pragma once

#include <QString>
#include <functional>

#include "host/dialog.h"

namespace pageloom {

// What the dialog looks for and how.
struct FindQuery {
    QString text;         // txtFind
    QString replacement;  // txtReplace
    bool matchCase = false;
    bool wholeWord = false;
    bool wrap = true;
};

enum class FindMode { Find, Replace };
enum class FindAction { Next, Previous, Replace, ReplaceAll };

class FindDialog : public Dialog {
  public:
    // The handler carries out a button's action with the query as it then stands; the
    // dialog knows nothing of the documents it searches.
    using Handler = std::function<void(FindAction, const FindQuery&)>;
    explicit FindDialog(Handler handler) : m_handler(std::move(handler)) {}
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QString formName() const override { return QStringLiteral("frmFind"); }

    // Before each showing: Find hides the replace row. A selection on one line becomes the
    // text to find.
    void prepare(FindMode mode, const QString& selection);

    FindMode mode() const { return m_mode; }
    QString title() const;
    const FindQuery& query() const { return m_query; }
    // The four action buttons need something to look for.
    bool canSearch() const { return !m_query.text.isEmpty(); }

    void findTextChanged(const QString& text) { m_query.text = text; }
    void replacementChanged(const QString& text) { m_query.replacement = text; }
    void matchCaseChanged(bool checked) { m_query.matchCase = checked; }
    void wholeWordChanged(bool checked) { m_query.wholeWord = checked; }
    void wrapChanged(bool checked) { m_query.wrap = checked; }

    void findNext() { act(FindAction::Next); }
    void findPrevious() { act(FindAction::Previous); }
    void replace() { act(FindAction::Replace); }
    void replaceAll() { act(FindAction::ReplaceAll); }
    // Enter in either box: the next match.
    void enterPressed() { findNext(); }
    // cmdClose, Escape and the close box: hidden, the query kept for Find Next.
    void close() { finish(false); }

  private:
    void act(FindAction action);

    Handler m_handler;
    FindMode m_mode = FindMode::Find;
    FindQuery m_query;
};

}  // namespace pageloom

// The document's text control: QScintilla under the TextArea contract.
#pragma once

#include <Qsci/qsciscintilla.h>

#include "host/textarea.h"
#include "host/typedkey.h"

class QMenu;

namespace pageloom {

class ScintillaTextArea : public QsciScintilla, public TextArea {
    Q_OBJECT
  public:
    explicit ScintillaTextArea(QWidget* parent = nullptr);

    QString text() const override;
    void setText(const QString& text) override;
    qsizetype selStart() const override;
    void setSelStart(qsizetype start) override;
    qsizetype selLength() const override;
    void setSelLength(qsizetype length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    void replaceRange(qsizetype start, qsizetype length, const QString& text) override;
    qsizetype length() const override;
    QString textRange(qsizetype start, qsizetype length) const override;
    bool find(const QString& what, const FindOptions& options) override;
    qsizetype topLine() const override;
    void setTopLine(qsizetype line) override;
    QList<TextMatch> findAll(const QString& what, const FindOptions& options) const override;

    // Where the selection is on screen (only what shows of it; the caret's line when empty).
    QRect selectionOnScreen() const;

    // Offered on a right click: the program's own edit commands.
    QMenu* contextMenu = nullptr;

    // The completion list, Scintilla's own list at the caret; it inserts nothing itself
    // (completionChosen). Showing it again replaces its entries.
    void showCompletion(const QStringList& entries);
    void hideCompletion();
    bool isCompletionShown() const;
    // The entries of the list shown last.
    const QStringList& completionEntries() const { return m_completionEntries; }

  signals:
    // Every key that would change the text, before it does: the receiver records it and
    // makes the change.
    void keyTyped(const TypedKey& key);
    // A change that came neither through the commands nor through keyTyped.
    void changedBehind();
    // After any change of the text, the commands' and keys' too (once per change).
    void textEdited();
    // An entry of the completion list was chosen (Enter, Tab or a double click).
    void completionChosen(const QString& entry);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class TextAreaAccessible;
    void removeEditingKeys();
    void setUpCompletion();
    // Enter and Tab choose from a shown list rather than reach the text.
    bool completionKey(QKeyEvent* event);
    // Tells a listening assistive technology where the caret went.
    void reportCaret();
    // Character offsets (what assistive technologies count), through a line index of
    // their own that is made only while one listens.
    long charactersBefore(long bytePosition) const;
    long bytesOfCharacters(long characters) const;
    void onModified(int position, int modificationType);
    void runKey(const TypedKey& key);
    void ensureLineIndex() const;
    qsizetype toUnits(qsizetype bytePosition) const;
    qsizetype toBytes(qsizetype units) const;
    const char* bytes() const;
    qsizetype byteLength() const;
    // Replaces the bytes between two positions; the caret goes after the new text.
    void replaceBytes(long from, long to, const QString& text);
    // The text between two byte positions, read in place.
    QString bytesBetween(long from, long to) const;

    // Marks a change of our own for as long as it lives.
    class OwnChange {
      public:
        explicit OwnChange(ScintillaTextArea& area);
        ~OwnChange();

      private:
        ScintillaTextArea& m_area;
    };

    QStringList m_completionEntries;
    int m_ownChange = 0;  // above 0 while we change the text ourselves
    mutable bool m_lineIndexed = false;
    mutable bool m_characterIndexed = false;
    long m_reportedCaret = -1;
};

}  // namespace pageloom

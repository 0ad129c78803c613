// The logic of frmFormInput: one INPUT field of nine types with its caption, line by line.
#pragma once

#include <QStringList>

#include "dialogs/htmlformsnippet.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kInputNameMissing = QStringLiteral("You must give a name for input field !");
inline const QString kInputImageSourceMissing =
    QStringLiteral("Please enter the URL of the Image !");

// The property boxes of the input dialog, as bits of a set.
enum InputBox : unsigned {
    NameBox = 1,       // txtName
    ValueBox = 2,      // txtValue
    SizeBox = 4,       // txtSize
    MaxLengthBox = 8,  // txtMaxLenght
    SrcBox = 16,       // txtSrc
    AlignBox = 32,     // cboAlign
};

// One type of input field: its option button and what choosing it does to the boxes.
struct InputType {
    const char* option;   // objectName of the option button
    const char* caption;  // its caption
    const char* word;     // written as TYPE="word"
    unsigned shown;       // boxes shown (with their labels)
    unsigned emptied;     // boxes emptied by the choice
    bool nameEnabled;
};

// The nine types, top to bottom as the dialog lists them.
const QList<InputType>& inputTypes();

class HtmlFormInputDialog : public Dialog {
  public:
    enum Type { Text, CheckBox, Radio, Submit, Reset, Image, Hidden, Password, File };
    enum class Side { Left, Right };

    // Opens with Text chosen, the caption on the left and the alignment "Left".
    HtmlFormInputDialog(Host& host, HtmlFormSnippetSink insert);

    QString formName() const override { return QStringLiteral("frmFormInput"); }

    const QString& captionText() const { return m_caption; }  // txtCaption
    Side captionSide() const { return m_side; }
    int type() const { return m_type; }
    QString typeWord() const { return QString::fromLatin1(row().word); }
    const QString& name() const { return m_name; }            // txtName
    const QString& value() const { return m_value; }          // txtValue
    const QString& size() const { return m_size; }            // txtSize
    const QString& maxLength() const { return m_maxLength; }  // txtMaxLenght
    const QString& source() const { return m_source; }        // txtSrc
    // What the alignment writes: a picked item bare, a typed text between QuoteMarks.
    const QString& alignment() const { return m_alignment; }
    const QString& alignText() const { return m_alignText; }  // cboAlign's edit text
    static const QStringList& alignItems();

    bool isShown(InputBox box) const;
    bool isEnabled(InputBox box) const;

    void captionChanged(const QString& text) { m_caption = text; }
    void captionLeftClicked() { m_side = Side::Left; }
    void captionRightClicked() { m_side = Side::Right; }
    // A type's option button: sets the type word, shows and empties its boxes.
    void typeChosen(int type);
    void nameChanged(const QString& text) { m_name = text; }
    void valueChanged(const QString& text) { m_value = text; }
    void sizeChanged(const QString& text) { m_size = text; }
    void maxLengthChanged(const QString& text) { m_maxLength = text; }
    void sourceChanged(const QString& text) { m_source = text; }
    void alignPicked(int index);
    void alignTyped(const QString& text);
    void enterPressed() { ok(); }

    // Inserts the field (a name is needed but for Reset) and empties the boxes for the
    // next field of the same type, side and alignment.
    void next();
    // Inserts the field when it has a name, or when it is a Reset button, then closes.
    void ok();
    void cancel() { finish(false); }

    // The line of the current values: caption and tag, "<BR>", a line break.
    QString line() const;

  private:
    const InputType& row() const { return inputTypes()[m_type]; }
    // The input snippet; false when an Image has no source (the message is shown).
    bool insertField();

    Host& m_host;
    HtmlFormSnippetSink m_insert;
    QString m_caption;
    Side m_side = Side::Left;
    int m_type = Text;
    QString m_name;
    QString m_value;
    QString m_size;
    QString m_maxLength;
    QString m_source;
    QString m_alignment;
    QString m_alignText;
};

}  // namespace pageloom

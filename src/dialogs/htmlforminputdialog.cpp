// The logic of frmFormInput: one INPUT field of nine types with its caption, line by line.
#include "dialogs/htmlforminputdialog.h"

#include "core/markup.h"

namespace pageloom {

namespace {

// Builds one INPUT field with its caption, driven by a table of nine types. Choosing a type
// selects a row, which decides the boxes shown, the values emptied and whether the name box is
// enabled. Edits then fill the members, line() turns them into markup, and insertField() sends
// that to the sink. Both next() and ok() go through insertField() but treat a missing name
// differently: outside Reset, next() refuses with a message, while ok() closes without inserting.
constexpr unsigned kNameValue = NameBox | ValueBox;
constexpr unsigned kSizes = SizeBox | MaxLengthBox;
constexpr unsigned kImage = SrcBox | AlignBox;

}  // namespace

// The rows must stand in the order of the Type enum, because row() indexes this list with m_type.
// A row moved without its enumerator would give a type another one's word and boxes.
const QList<InputType>& inputTypes() {
    static const QList<InputType> types = {
        {"optText", "Text", "text", kNameValue | kSizes, kNameValue | kSizes, true},
        {"optCheckBox", "CheckBox", "CHECKBOX", kNameValue, kNameValue, true},
        {"optRadio", "Radio", "RADIO", kNameValue, kNameValue, true},
        {"optSubmit", "Submit", "SUBMIT", kNameValue, kNameValue, true},
        {"optReset", "Reset", "RESET", kNameValue, kNameValue, false},
        {"optImage", "Image", "Image", NameBox | kImage, kNameValue | SrcBox, true},
        {"optHidden", "Hidden", "HIDDEN", kNameValue | kSizes, kNameValue | kSizes, true},
        {"optPassword", "Password", "password", kNameValue | kSizes, kNameValue | kSizes, true},
        {"optFile", "File", "file", NameBox | kSizes, kNameValue | kSizes, true},
    };
    return types;
}

const QStringList& HtmlFormInputDialog::alignItems() {
    static const QStringList items = {
        QStringLiteral("Left"),      QStringLiteral("Right"),    QStringLiteral("Top"),
        QStringLiteral("Middle"),    QStringLiteral("Bottom"),   QStringLiteral("TextTop"),
        QStringLiteral("AbsMiddle"), QStringLiteral("BaseLine"), QStringLiteral("AbsBottom"),
    };
    return items;
}

HtmlFormInputDialog::HtmlFormInputDialog(Host& host, HtmlFormSnippetSink insert)
    : m_host(host), m_insert(std::move(insert)) {
    typeChosen(Text);
    // Without this pick the alignment would start empty, and an Image would be written without
    // ALIGN until the user touched the combo box.
    alignPicked(0);
}

bool HtmlFormInputDialog::isShown(InputBox box) const { return row().shown & box; }

bool HtmlFormInputDialog::isEnabled(InputBox box) const {
    return box != NameBox || row().nameEnabled;
}

void HtmlFormInputDialog::typeChosen(int type) {
    if (type < 0 || type >= inputTypes().size()) return;
    m_type = type;
    // The emptied set can be wider than the shown one: Image and File hide the value box yet clear
    // it. Caption, side and alignment survive a change of type.
    const unsigned emptied = row().emptied;
    struct Field {
        InputBox box;
        QString& value;
    };
    for (const Field& f : {Field{NameBox, m_name}, Field{ValueBox, m_value}, Field{SizeBox, m_size},
                           Field{MaxLengthBox, m_maxLength}, Field{SrcBox, m_source}})
        if (emptied & f.box) f.value.clear();
}

void HtmlFormInputDialog::alignPicked(int index) {
    if (index < 0 || index >= alignItems().size()) return;
    m_alignText = alignItems()[index];
    m_alignment = m_alignText;
}

void HtmlFormInputDialog::alignTyped(const QString& text) {
    m_alignText = text;
    // An emptied box counts as empty, not as two QuoteMarks.
    m_alignment = text.isEmpty() ? QString() : betweenQuoteMarks(text);
}

QString HtmlFormInputDialog::line() const {
    QString tag = QStringLiteral("<INPUT TYPE=") + betweenQuoteMarks(typeWord());
    if (!m_name.isEmpty()) tag += QStringLiteral(" Name=") + betweenQuoteMarks(m_name);
    if (isShown(ValueBox) && !m_value.isEmpty())
        tag += QStringLiteral(" VALUE=") + betweenQuoteMarks(m_value);
    // One test serves both attributes, since the table shows the size and maximum length boxes
    // together through kSizes.
    if (isShown(SizeBox)) {
        if (!m_size.isEmpty()) tag += QStringLiteral(" SIZE=") + m_size;
        if (!m_maxLength.isEmpty()) tag += QStringLiteral(" MAXLENGTH=") + m_maxLength;
    }
    if (m_type == Image) {
        if (!m_source.isEmpty()) tag += QStringLiteral(" SRC=") + betweenQuoteMarks(m_source);
        if (!m_alignment.isEmpty()) tag += QStringLiteral(" ALIGN=") + m_alignment;
    }
    tag += QLatin1Char('>');
    // Nothing is put between caption and tag, so a separating space has to be part of the caption,
    // as in "Age: " on the left.
    const QString field = m_side == Side::Left ? m_caption + tag : tag + m_caption;
    return field + QStringLiteral("<BR>") + kLineBreak;
}

bool HtmlFormInputDialog::insertField() {
    if (m_type == Image && m_source.isEmpty()) {
        m_host.messageBox(kInputImageSourceMissing, MessageStyle::Warning, kApplicationTitle);
        return false;
    }
    m_insert({line(), 0});
    return true;
}

void HtmlFormInputDialog::next() {
    if (m_type != Reset && m_name.isEmpty()) {
        m_host.messageBox(kInputNameMissing, MessageStyle::Warning, kApplicationTitle);
        return;
    }
    // When an Image lacks its source this returns before the clearing below, so the values typed
    // so far survive the message.
    if (!insertField()) return;
    for (QString* v : {&m_caption, &m_name, &m_value, &m_source, &m_maxLength, &m_size}) v->clear();
}

void HtmlFormInputDialog::ok() {
    // A Reset button has no name (its box is disabled): OK inserts it as Next does.
    if ((m_type == Reset || !m_name.isEmpty()) && !insertField()) return;
    finish(true);
}

}  // namespace pageloom

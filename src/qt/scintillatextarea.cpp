// The document's text control: QScintilla under the TextArea contract.
#include "qt/scintillatextarea.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QStringDecoder>
#include <algorithm>

#include "host/textsearch.h"

namespace pageloom {

namespace {

// Scintilla commands that only move the caret, scroll or select; every other binding
// is removed so that nothing edits the text behind the key hook's back.
bool onlyMoves(QsciCommand::Command c) {
    using C = QsciCommand;
    switch (c) {
        case C::Delete:
        case C::DeleteBack:
        case C::DeleteBackNotLine:
        case C::DeleteWordLeft:
        case C::DeleteWordRight:
        case C::DeleteWordRightEnd:
        case C::DeleteLineLeft:
        case C::DeleteLineRight:
        case C::LineDelete:
        case C::LineCut:
        case C::LineCopy:
        case C::LineTranspose:
        case C::LineDuplicate:
        case C::SelectAll:
        case C::MoveSelectedLinesUp:
        case C::MoveSelectedLinesDown:
        case C::SelectionDuplicate:
        case C::SelectionLowerCase:
        case C::SelectionUpperCase:
        case C::SelectionCut:
        case C::SelectionCopy:
        case C::Paste:
        case C::EditToggleOvertype:
        case C::Newline:
        case C::Formfeed:
        case C::Tab:
        case C::Backtab:
        case C::Undo:
        case C::Redo:
        case C::ZoomIn:
        case C::ZoomOut:
        case C::ReverseLines:
            return false;
        default:
            return true;
    }
}

// QString::fromUtf8 drops a leading BOM; the document keeps every character.
QString fromUtf8Exactly(const char* bytes, qsizetype length) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    return utf8.decode(QByteArrayView(bytes, length));
}

// Bytes from which a line is worth styling before the caret moves onto it.
constexpr long kLongLine = 4096;

constexpr long kWatchedChanges =
    QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;

QAccessibleInterface* textAreaAccessible(const QString& className, QObject* object);

}  // namespace

// What assistive technologies see of the text area. QScintilla's own counts the
// characters from the start of the document at every caret move, listened to or not;
// this one counts from the caret's line and reports the caret only while one listens.
class TextAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit TextAreaAccessible(ScintillaTextArea* area)
        : QAccessibleWidget(area, QAccessible::EditableText), m_area(*area) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = s.multiLine = s.selectableText = s.focusable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? m_area.text() : QAccessibleWidget::text(t);
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        const long from = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
        const long to = send(QsciScintillaBase::SCI_GETSELECTIONEND);
        *startOffset = *endOffset = 0;
        if (index != 0 || from == to) return;
        *startOffset = int(m_area.charactersBefore(from));
        *endOffset = int(m_area.charactersBefore(to));
    }
    int selectionCount() const override {
        return send(QsciScintillaBase::SCI_GETSELECTIONSTART) !=
               send(QsciScintillaBase::SCI_GETSELECTIONEND);
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override {
        if (index == 0)
            m_area.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION,
                                 send(QsciScintillaBase::SCI_GETCURRENTPOS));
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index != 0) return;
        m_area.SendScintilla(QsciScintillaBase::SCI_SETSEL, m_area.bytesOfCharacters(startOffset),
                             m_area.bytesOfCharacters(endOffset));
    }
    int cursorPosition() const override {
        return int(m_area.charactersBefore(send(QsciScintillaBase::SCI_GETCURRENTPOS)));
    }
    void setCursorPosition(int position) override {
        m_area.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, m_area.bytesOfCharacters(position));
    }
    QString text(int startOffset, int endOffset) const override {
        return m_area.bytesBetween(m_area.bytesOfCharacters(startOffset),
                                   m_area.bytesOfCharacters(endOffset));
    }
    int characterCount() const override {
        return int(m_area.charactersBefore(m_area.byteLength()));
    }
    QRect characterRect(int offset) const override {
        const long at = m_area.bytesOfCharacters(offset);
        const long after = send(QsciScintillaBase::SCI_POSITIONAFTER, at);
        const QPoint topLeft(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, at),
                             send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, at));
        const int width = std::max<int>(
            1, send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, after) - topLeft.x());
        const int height = send(QsciScintillaBase::SCI_TEXTHEIGHT,
                                send(QsciScintillaBase::SCI_LINEFROMPOSITION, at));
        return QRect(m_area.viewport()->mapToGlobal(topLeft), QSize(width, height));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint p = m_area.viewport()->mapFromGlobal(point);
        const long at = m_area.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                             long(p.x()), long(p.y()));
        return at < 0 ? -1 : int(m_area.charactersBefore(at));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        m_area.SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, m_area.bytesOfCharacters(endIndex),
                             m_area.bytesOfCharacters(startIndex));
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;  // one run without attributes
        *endOffset = characterCount();
        return {};
    }

  private:
    long send(unsigned int message, long w = 0, long l = 0) const {
        return m_area.SendScintilla(message, w, l);
    }
    ScintillaTextArea& m_area;
};

namespace {

QAccessibleInterface* textAreaAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ScintillaTextArea::staticMetaObject.className()))
        if (auto* area = qobject_cast<ScintillaTextArea*>(object))
            return new TextAreaAccessible(area);
    return nullptr;
}

}  // namespace

ScintillaTextArea::ScintillaTextArea(QWidget* parent) : QsciScintilla(parent) {
    static const bool accessibleInstalled = (QAccessible::installFactory(textAreaAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("txtUserArea"));
    setUtf8(true);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
    SendScintilla(SCI_USEPOPUP, 0L);
    SendScintilla(SCI_SETMODEVENTMASK, kWatchedChanges);
    setWrapMode(WrapNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);

    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* lexer = new QsciLexerHTML(this);
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    setLexer(lexer);
    setMarginType(0, NumberMargin);
    // Measuring the digits makes a font and shapes text every time; once per font does.
    static QHash<QString, int> numberMarginWidths;
    const QString key = font.key() + QLatin1Char('@') + QString::number(logicalDpiX());
    if (const auto it = numberMarginWidths.constFind(key); it != numberMarginWidths.constEnd()) {
        setMarginWidth(0, *it);
    } else {
        setMarginWidth(0, QStringLiteral("00000"));
        numberMarginWidths.insert(key, marginWidth(0));
    }
    setMarginLineNumbers(0, true);
    setMarginWidth(1, 0);

    removeEditingKeys();
    setUpCompletion();
    // The caret blinks only while the program is in front: an editor in the background
    // should not wake the machine twice a second. Scintilla keeps its focus (and its
    // blink timer) when the whole program is deactivated.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        SendScintilla(SCI_SETFOCUS, s == Qt::ApplicationActive && hasFocus());
    });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { reportCaret(); });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                onModified(position, type);
            });
}

void ScintillaTextArea::reportCaret() {
    if (!QAccessible::isActive()) return;
    const long caret = charactersBefore(SendScintilla(SCI_GETCURRENTPOS));
    if (caret == m_reportedCaret) return;
    m_reportedCaret = caret;
    QAccessibleTextCursorEvent event(this, int(caret));
    QAccessible::updateAccessibility(&event);
}

long ScintillaTextArea::charactersBefore(long bytePosition) const {
    if (bytePosition <= 0) return 0;
    if (!m_characterIndexed) {
        m_characterIndexed = true;
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, long(SC_LINECHARACTERINDEX_UTF32));
    }
    const long line = SendScintilla(SCI_LINEFROMPOSITION, bytePosition);
    return SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, long(SC_LINECHARACTERINDEX_UTF32)) +
           SendScintilla(SCI_COUNTCHARACTERS, SendScintilla(SCI_POSITIONFROMLINE, line),
                         bytePosition);
}

long ScintillaTextArea::bytesOfCharacters(long characters) const {
    if (characters <= 0) return 0;
    charactersBefore(1);  // the index
    const long index = long(SC_LINECHARACTERINDEX_UTF32);
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, characters, index);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long offset = characters - SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, index);
    const long at = SendScintilla(SCI_POSITIONRELATIVE, lineStart, offset);
    return at == 0 && offset > 0 ? byteLength() : at;  // past the end
}

void ScintillaTextArea::removeEditingKeys() {
    for (QsciCommand* command : standardCommands()->commands()) {
        if (onlyMoves(command->command())) continue;
        command->setKey(0);
        command->setAlternateKey(0);
    }
}

const char* ScintillaTextArea::bytes() const {
    return reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
}

qsizetype ScintillaTextArea::byteLength() const { return SendScintilla(SCI_GETLENGTH); }

// Made at the first conversion, not at the start: a file opened and only looked at
// never pays for it, and Scintilla keeps it up to date from then on.
void ScintillaTextArea::ensureLineIndex() const {
    if (m_lineIndexed) return;
    m_lineIndexed = true;
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, long(SC_LINECHARACTERINDEX_UTF16));
}

// Both conversions go through the UTF-16 line index, so they cost one line, not the
// whole document up to the position.
qsizetype ScintillaTextArea::toUnits(qsizetype bytePosition) const {
    if (bytePosition <= 0) return 0;
    ensureLineIndex();
    const long line = SendScintilla(SCI_LINEFROMPOSITION, long(bytePosition));
    const long lineBytes = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineUnits =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, long(SC_LINECHARACTERINDEX_UTF16));
    return lineUnits + SendScintilla(SCI_COUNTCODEUNITS, lineBytes, long(bytePosition));
}

qsizetype ScintillaTextArea::toBytes(qsizetype units) const {
    if (units <= 0) return 0;
    ensureLineIndex();
    if (units >= length()) return byteLength();
    const long line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, long(units), long(SC_LINECHARACTERINDEX_UTF16));
    const long lineBytes = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineUnits =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, long(SC_LINECHARACTERINDEX_UTF16));
    if (units == lineUnits) return lineBytes;
    const long offset = long(units - lineUnits);
    const long bytes = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineBytes, offset);
    // Between the halves of a surrogate pair Scintilla finds no position (it answers 0):
    // the contract takes the start of the pair, one unit before.
    if (bytes == 0 || toUnits(bytes) != units)
        return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineBytes, offset - 1);
    return bytes;
}

QString ScintillaTextArea::text() const { return fromUtf8Exactly(bytes(), byteLength()); }

qsizetype ScintillaTextArea::length() const { return toUnits(byteLength()); }

void ScintillaTextArea::setText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    OwnChange own(*this);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ADDTEXT, utf8.size(), utf8.constData());
    SendScintilla(SCI_GOTOPOS, 0L);
}

qsizetype ScintillaTextArea::topLine() const {
    return SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
}

void ScintillaTextArea::setTopLine(qsizetype line) {
    SendScintilla(SCI_SETFIRSTVISIBLELINE,
                  SendScintilla(SCI_VISIBLEFROMDOCLINE, long(std::max<qsizetype>(line, 0))));
}

qsizetype ScintillaTextArea::selStart() const {
    return toUnits(SendScintilla(SCI_GETSELECTIONSTART));
}

qsizetype ScintillaTextArea::selLength() const {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return toUnits(end) - toUnits(start);
}

void ScintillaTextArea::setSelStart(qsizetype start) {
    SendScintilla(SCI_GOTOPOS, long(toBytes(start)));
}

void ScintillaTextArea::setSelLength(qsizetype length) {
    const qsizetype start = selStart();
    const long from = long(toBytes(start));
    const long to = long(toBytes(start + std::max<qsizetype>(length, 0)));
    SendScintilla(SCI_SETSEL, from, to);
}

QString ScintillaTextArea::bytesBetween(long from, long to) const {
    if (to <= from) return {};
    // In place, without a copy: the gap moves only when it lies inside the range, while
    // the whole-buffer pointer would move it to the end of the document and back.
    const auto* range =
        reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    return fromUtf8Exactly(range, to - from);
}

QString ScintillaTextArea::selText() const {
    return bytesBetween(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND));
}

QString ScintillaTextArea::textRange(qsizetype start, qsizetype length) const {
    // As for a selection: the start moves out of a pair first, the length counts from there.
    const long fromBytes = long(toBytes(std::max<qsizetype>(start, 0)));
    const qsizetype from = toUnits(fromBytes);
    return bytesBetween(fromBytes, long(toBytes(from + std::max<qsizetype>(length, 0))));
}

bool ScintillaTextArea::find(const QString& what, const FindOptions& options) {
    if (what.isEmpty()) return false;
    if (!options.matchCase && foldsBeyondAscii(what)) {
        // Scintilla folds only ASCII letters: "été" would miss "ÉTÉ". The same rules over
        // the text instead.
        const qsizetype start = selStart();
        const qsizetype at = findInText(text(), what, start, start + selLength(), options);
        if (at < 0) return false;
        setSelStart(at);
        setSelLength(what.size());
        ensureCursorVisible();
        return true;
    }
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    // QScintilla searches from the caret; put it at the end the search starts from, without
    // scrolling (positions given as line and index cost a walk along the line).
    const long from =
        options.forward ? SendScintilla(SCI_GETSELECTIONEND) : SendScintilla(SCI_GETSELECTIONSTART);
    SendScintilla(SCI_SETEMPTYSELECTION, from);
    if (findFirst(what, false, options.matchCase, options.wholeWord, options.wrap, options.forward,
                  -1, -1, true))
        return true;
    SendScintilla(SCI_SETSEL, anchor, caret);
    return false;
}

QList<TextMatch> ScintillaTextArea::findAll(const QString& what, const FindOptions& options) const {
    if (what.isEmpty() || (!options.matchCase && foldsBeyondAscii(what)))
        return TextArea::findAll(what, options);
    // Scintilla's target search, as find() uses through QScintilla, but neither the
    // selection nor the view moves; positions are counted on from the match before.
    const QByteArray utf8 = what.toUtf8();
    const long flags =
        (options.matchCase ? SCFIND_MATCHCASE : 0) | (options.wholeWord ? SCFIND_WHOLEWORD : 0);
    const long end = SendScintilla(SCI_GETLENGTH);
    SendScintilla(SCI_SETSEARCHFLAGS, flags);
    QList<TextMatch> matches;
    long from = 0;
    long countedTo = 0;
    qsizetype units = 0;
    while (from < end) {
        SendScintilla(SCI_SETTARGETRANGE, from, end);
        const long at = SendScintilla(SCI_SEARCHINTARGET, utf8.size(), utf8.constData());
        if (at < 0) break;
        const long matchEnd = SendScintilla(SCI_GETTARGETEND);
        units += SendScintilla(SCI_COUNTCODEUNITS, countedTo, at);
        const qsizetype length = SendScintilla(SCI_COUNTCODEUNITS, at, matchEnd);
        matches.append({units, length});
        units += length;
        countedTo = matchEnd;
        from = std::max(matchEnd, at + 1);
    }
    return matches;
}

QRect ScintillaTextArea::selectionOnScreen() const {
    const long from = SendScintilla(SCI_GETSELECTIONSTART);
    const long to = SendScintilla(SCI_GETSELECTIONEND);
    const QPoint start(SendScintilla(SCI_POINTXFROMPOSITION, 0L, from),
                       SendScintilla(SCI_POINTYFROMPOSITION, 0L, from));
    const QPoint end(SendScintilla(SCI_POINTXFROMPOSITION, 0L, to),
                     SendScintilla(SCI_POINTYFROMPOSITION, 0L, to));
    const int bottom =
        end.y() + SendScintilla(SCI_TEXTHEIGHT, SendScintilla(SCI_LINEFROMPOSITION, to)) - 1;
    // Over several lines, the whole width of those lines.
    const QRect area = start.y() == end.y()
                           ? QRect(start, QPoint(std::max(end.x(), start.x() + 1), bottom))
                           : QRect(0, start.y(), viewport()->width(), bottom - start.y() + 1);
    const QRect shown = area.intersected(viewport()->rect());
    if (shown.isEmpty()) return {};
    return QRect(viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

void ScintillaTextArea::setSelText(const QString& text) {
    replaceBytes(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND), text);
}

void ScintillaTextArea::replaceRange(qsizetype start, qsizetype length, const QString& text) {
    // The same positions as a selection of them: out of a pair first, the length from there.
    const long from = long(toBytes(std::max<qsizetype>(start, 0)));
    const qsizetype fromUnits = toUnits(from);
    replaceBytes(from, long(toBytes(fromUnits + std::max<qsizetype>(length, 0))), text);
}

void ScintillaTextArea::replaceBytes(long start, long end, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    {
        OwnChange own(*this);
        SendScintilla(SCI_SETTARGETRANGE, start, end);
        SendScintilla(SCI_REPLACETARGET, utf8.size(), utf8.constData());
    }
    // A long line costs much to lay out, and moving the caret lays out its line before
    // the paint styles it and lays it out again. Styled first, the paint reuses the layout;
    // styling here redraws the whole view, which for a short line costs more than it saves.
    const long caret = long(start + utf8.size());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    if (lineEnd - lineStart > kLongLine) SendScintilla(SCI_COLOURISE, lineStart, lineEnd);
    SendScintilla(SCI_GOTOPOS, caret);
}

ScintillaTextArea::OwnChange::OwnChange(ScintillaTextArea& area) : m_area(area) {
    // Change notifications are costly per change (QScintilla builds them even without a
    // receiver); ours need none, so they are off while we edit.
    if (m_area.m_ownChange++ == 0) m_area.SendScintilla(SCI_SETMODEVENTMASK, 0L);
}

ScintillaTextArea::OwnChange::~OwnChange() {
    if (--m_area.m_ownChange != 0) return;
    m_area.SendScintilla(SCI_SETMODEVENTMASK, kWatchedChanges);
    emit m_area.textEdited();
}

void ScintillaTextArea::onModified(int, int) {
    if (m_ownChange != 0) return;
    emit changedBehind();
    emit textEdited();
}

void ScintillaTextArea::runKey(const TypedKey& key) {
    emit keyTyped(key);
    ensureCursorVisible();
}

bool ScintillaTextArea::event(QEvent* event) {
    // QScintilla claims every key of its key map before the menus see it; the editing
    // keys are gone from the map, and the menu shortcuts must win.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

void ScintillaTextArea::keyPressEvent(QKeyEvent* event) {
    if (completionKey(event)) return;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) return runKey({TypedKey::Enter, {}});
            break;
        case Qt::Key_Backspace:
            if (plain) return runKey({TypedKey::Backspace, {}});
            break;
        case Qt::Key_Delete:
            if (plain && !(mods & Qt::ShiftModifier)) return runKey({TypedKey::Delete, {}});
            break;
        case Qt::Key_Tab:
            if (plain && !(mods & Qt::ShiftModifier)) return runKey({TypedKey::Text, "\t"});
            break;
        default:
            break;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(), [](QChar c) {
        return c.isPrint() || c.isSurrogate() || c == QLatin1Char('\t');
    });
    // Ctrl+Alt is AltGr on some systems and types characters.
    const bool typesText = plain || (mods & Qt::ControlModifier && mods & Qt::AltModifier);
    if (printable && typesText) return runKey({TypedKey::Text, typed});
    if (printable) return event->ignore();  // Ctrl or Alt with a character: not text
    QsciScintilla::keyPressEvent(event);
}

void ScintillaTextArea::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        // Composition in progress: Scintilla shows it, the text gets it at commit.
        OwnChange own(*this);
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent clear;  // ends the composition shown so far
    {
        OwnChange own(*this);
        QsciScintilla::inputMethodEvent(&clear);
    }
    runKey({TypedKey::Text, commit});
}

void ScintillaTextArea::contextMenuEvent(QContextMenuEvent* event) {
    if (contextMenu) contextMenu->exec(event->globalPos());
    event->accept();
}

void ScintillaTextArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) return event->accept();  // no selection paste
    QsciScintilla::mousePressEvent(event);
}

void ScintillaTextArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) return event->accept();
    QsciScintilla::mouseReleaseEvent(event);
}

// The completion list: Scintilla's user list, so that choosing inserts nothing behind
// the commands' back; the choice comes out as completionChosen.
namespace {
constexpr int kCompletionList = 1;
}

void ScintillaTextArea::setUpCompletion() {
    SendScintilla(SCI_AUTOCSETIGNORECASE, 1L);
    SendScintilla(SCI_AUTOCSETMAXHEIGHT, 10L);
    connect(this, &QsciScintilla::userListActivated, this, [this](int id, const QString& entry) {
        if (id == kCompletionList) emit completionChosen(entry);
    });
}

void ScintillaTextArea::showCompletion(const QStringList& entries) {
    if (entries.isEmpty()) return hideCompletion();
    if (isCompletionShown() && entries == m_completionEntries) return;
    m_completionEntries = entries;
    showUserList(kCompletionList, entries);
}

void ScintillaTextArea::hideCompletion() {
    if (isCompletionShown()) SendScintilla(SCI_AUTOCCANCEL);
}

bool ScintillaTextArea::isCompletionShown() const { return SendScintilla(SCI_AUTOCACTIVE) != 0; }

bool ScintillaTextArea::completionKey(QKeyEvent* event) {
    if (!isCompletionShown() || event->modifiers() & ~(Qt::KeypadModifier)) return false;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            SendScintilla(SCI_AUTOCCOMPLETE);
            return true;
        default:
            return false;
    }
}

void ScintillaTextArea::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void ScintillaTextArea::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }
void ScintillaTextArea::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace pageloom

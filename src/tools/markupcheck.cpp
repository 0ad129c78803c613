// Check Markup: HTML Tidy's messages on a document's text, with the checks it does not make.
#include "tools/markupcheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <limits>

#include "dialogs/checkmarkupdialog.h"
#include "tools/browse.h"

namespace pageloom {

namespace {

const QByteArray kTransitional =
    QByteArrayLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n");

// Messages that only say the markup is old or not this version's taste: the program
// writes such markup on purpose. A reference without ";" before a character that cannot
// continue it is sound HTML 4 (the palette writes "&#169"); the one case where it breaks,
// a digit after it, has a check of its own.
const QSet<QByteArray> kLeftOut = {
    "MISSING_QUOTEMARK_OPEN",
    "REMOVED_HTML5",
    "BAD_SUMMARY_HTML5",
    "OBSOLETE_ELEMENT",
    "ELEMENT_VERS_MISMATCH_WARN",
    "MISMATCHED_ATTRIBUTE_WARN",
    "MISSING_DOCTYPE",
    "MISSING_SEMICOLON",
    "MISSING_SEMICOLON_NCR",
};

// The attributes whose value names a file the page uses or links to.
const QSet<QByteArray> kFileAttributes = {"href", "src", "background", "lowsrc"};

struct TidyRun {
    int lineOffset = 0;  // lines put before the text (the assumed DOCTYPE)
    QList<MarkupMessage> messages;
};

Bool TIDY_CALL collectMessage(TidyMessage message) {
    auto* run = static_cast<TidyRun*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const QByteArray key = tidyGetMessageKey(message);
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    const bool shown = level == TidyWarning || error || key == "MALFORMED_COMMENT";
    if (!shown || kLeftOut.contains(key)) return no;
    // Tidy words this one as its own repair; nothing is repaired here.
    const QString text = key == "MALFORMED_COMMENT"
                             ? QStringLiteral("\"--\" inside a comment, where a browser may end it")
                             : QString::fromUtf8(tidyGetMessage(message));
    // SUMMARY is optional in every version; the table dialog leaves it out.
    if (key == "MISSING_ATTRIBUTE" && text.contains(QLatin1String("\"summary\""))) return no;
    const int line = std::max(0, tidyGetMessageLine(message) - run->lineOffset);
    run->messages << MarkupMessage{line, line > 0 ? tidyGetMessageColumn(message) : 0,
                                   error ? MarkupLevel::Error : MarkupLevel::Warning, text};
    return no;
}

// Where each line starts, in UTF-16 units; CR LF, CR and LF each end a line.
QList<qsizetype> lineStarts(const QString& text) {
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            starts << i + 1;
        } else if (c == QLatin1Char('\n')) {
            starts << i + 1;
        }
    }
    return starts;
}

class Places {
  public:
    explicit Places(const QString& text) : m_text(text), m_starts(lineStarts(text)) {}
    // Line and column (from 1) of a position.
    std::pair<int, int> of(qsizetype position) const {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
        const int line = int(after - m_starts.begin());
        int column = 1;
        for (qsizetype i = m_starts[line - 1]; i < position; ++i)
            if (!(m_text[i].isLowSurrogate() && i > 0 && m_text[i - 1].isHighSurrogate())) ++column;
        return {line, column};
    }

  private:
    const QString& m_text;
    QList<qsizetype> m_starts;
};

// A reference without ";" that runs into a digit is read by no two browsers alike: a
// named one ("&copy2004"; the names that end in digits are real ones when the ";"
// follows), or one of the palette's numbers ("&#169" of the upper half of Latin-1) with
// more digits typed after it.
void checkReferences(const QString& text, const Places& places, QList<MarkupMessage>& out) {
    static const QRegularExpression reference(QStringLiteral(
        "&(?:([A-Za-z]+)([0-9][0-9A-Za-z]*)(;?)|#(1[6-9][0-9]|2[0-4][0-9]|25[0-5])[0-9]+(;?))"));
    static const QSet<QString> digitNames = {QStringLiteral("sup1"),   QStringLiteral("sup2"),
                                             QStringLiteral("sup3"),   QStringLiteral("frac14"),
                                             QStringLiteral("frac12"), QStringLiteral("frac34")};
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool named = m.capturedStart(1) >= 0;
        if (named && !m.captured(3).isEmpty() && digitNames.contains(m.captured(1) + m.captured(2)))
            continue;
        // A number that ends in ";" says where it ends.
        if (!named && !m.captured(5).isEmpty()) continue;
        const auto [line, column] = places.of(m.capturedStart());
        const QString name = named ? m.captured(1) : QLatin1Char('#') + m.captured(4);
        out << MarkupMessage{line, column, MarkupLevel::Warning,
                             QStringLiteral("character reference \"&%1\" without \";\" is followed "
                                            "by a digit")
                                 .arg(name)};
    }
}

void checkEncoding(const QString& text, const Places& places, QList<MarkupMessage>& out) {
    const auto wide = std::find_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() > 0x7F && c.unicode() != 0xFEFF;
    });
    if (wide == text.end()) return;
    static const QRegularExpression declared(
        QStringLiteral("<meta[^>]*charset\\s*=|<\\?xml[^>]*encoding\\s*="),
        QRegularExpression::CaseInsensitiveOption);
    if (declared.match(text).hasMatch()) return;
    const auto [line, column] = places.of(wide - text.begin());
    out << MarkupMessage{line, column, MarkupLevel::Warning,
                         QStringLiteral("non-ASCII character in a page that declares no encoding")};
}

void checkFiles(TidyDoc doc, TidyNode node, int lineOffset, const QDir& folder,
                QHash<QString, bool>& seen, QList<MarkupMessage>& out) {
    for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child)) {
        const int line = int(tidyNodeLine(child)) - lineOffset;
        for (TidyAttr a = tidyAttrFirst(child); a && line > 0; a = tidyAttrNext(a)) {
            const char* name = tidyAttrName(a);
            const char* value = tidyAttrValue(a);
            if (!name || !value || !kFileAttributes.contains(QByteArray(name).toLower())) continue;
            const std::optional<QString> path = localPathOf(QString::fromUtf8(value));
            if (!path) continue;
            const QString full = folder.absoluteFilePath(*path);
            auto known = seen.constFind(full);
            if (known == seen.constEnd()) known = seen.insert(full, QFileInfo::exists(full));
            if (*known) continue;
            out << MarkupMessage{
                line, int(tidyNodeColumn(child)), MarkupLevel::Error,
                QStringLiteral("%1 names \"%2\", which is not in the page's folder")
                    .arg(QString::fromLatin1(name).toUpper(), QString::fromUtf8(value))};
        }
        checkFiles(doc, child, lineOffset, folder, seen, out);
    }
}

}  // namespace

QString levelText(MarkupLevel level) {
    return level == MarkupLevel::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QList<MarkupMessage> checkMarkup(const QString& text, const QString& folder) {
    TidyRun run;
    // Tidy reads MENU by the later rules, in which LI does not belong there; HTML 4's MENU
    // is a list like UL. The same length keeps every column.
    static const QRegularExpression menu(QStringLiteral("<(/?)menu(?=[\\s>])"),
                                         QRegularExpression::CaseInsensitiveOption);
    QByteArray input = QString(text).replace(menu, QStringLiteral("<\\1ul  ")).toUtf8();
    if (!text.contains(QLatin1String("<!doctype"), Qt::CaseInsensitive)) {
        input.prepend(kTransitional);
        run.lineOffset = 1;
    }
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &run);
    tidySetMessageCallback(doc, collectMessage);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, 1 << 20);
    tidyOptSetBool(doc, TidyFixUri, no);
    // Columns count characters: a tab is one.
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidySetInCharEncoding(doc, "utf8");
    TidyBuffer buffer;
    tidyBufInit(&buffer);
    // Attached, not copied; a NUL in the text does not end it.
    tidyBufAttach(&buffer, reinterpret_cast<byte*>(input.data()), uint(input.size()));
    tidyParseBuffer(doc, &buffer);
    tidyRunDiagnostics(doc);

    QList<MarkupMessage> messages = std::move(run.messages);
    const Places places(text);
    QList<MarkupMessage> own;
    checkReferences(text, places, own);
    checkEncoding(text, places, own);
    if (folder.isEmpty()) {
        own << MarkupMessage{0, 0, MarkupLevel::Warning,
                             QStringLiteral("The page has not been saved: links and images to "
                                            "local files are not checked.")};
    } else {
        QHash<QString, bool> seen;
        checkFiles(doc, tidyGetRoot(doc), run.lineOffset, QDir(folder), seen, own);
    }
    tidyBufDetach(&buffer);
    tidyRelease(doc);

    // Tidy's word for a reference our own check explains better goes.
    for (const MarkupMessage& m : std::as_const(own)) {
        if (m.text.startsWith(QLatin1String("character reference")))
            messages.removeIf([&m](const MarkupMessage& t) {
                return t.line == m.line && t.column == m.column &&
                       t.text.startsWith(QLatin1String("unescaped & or unknown entity"));
            });
    }
    messages += own;
    // By place; the notes about the whole page after the faults.
    const auto place = [](const MarkupMessage& m) {
        return std::pair(m.line > 0 ? m.line : std::numeric_limits<int>::max(), m.column);
    };
    std::stable_sort(
        messages.begin(), messages.end(),
        [&](const MarkupMessage& a, const MarkupMessage& b) { return place(a) < place(b); });
    return messages;
}

qsizetype positionOfLineColumn(const QString& text, int line, int column) {
    const QList<qsizetype> starts = lineStarts(text);
    if (line < 1) return 0;
    if (line > starts.size()) return text.size();
    qsizetype i = starts[line - 1];
    for (int c = 1; c < column && i < text.size(); ++c) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) break;
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                                : 1;
    }
    return i;
}

std::optional<QString> localPathOf(const QString& value) {
    QString v = value.trimmed();
    if (v.isEmpty() || v.startsWith(QLatin1Char('#')) || v.startsWith(QLatin1String("//")))
        return std::nullopt;
    const QUrl url(v);
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return url.toLocalFile();
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (scheme.match(v).hasMatch()) return std::nullopt;
    v = v.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    if (v.isEmpty()) return std::nullopt;
    return QUrl::fromPercentEncoding(v.toUtf8());
}

QString documentFolder(DocumentWindow& window) {
    const QString caption = window.caption();
    const QFileInfo file =
        isFullPath(caption) ? QFileInfo(caption) : QFileInfo(QDir(window.baseDirectory()), caption);
    return file.isFile() ? file.absolutePath() : QString();
}

void checkActiveMarkup(EditorState& state, Host& host) {
    DocumentWindow* window = host.windows().active();
    if (!window) return;
    const QList<MarkupMessage> messages =
        checkMarkup(window->textArea().text(), documentFolder(*window));
    QList<CheckMarkupDialog::Row> rows;
    int errors = 0;
    for (const MarkupMessage& m : messages) {
        const bool placed = m.line > 0;
        rows << CheckMarkupDialog::Row{placed ? QString::number(m.line) : QString(),
                                       placed ? QString::number(m.column) : QString(),
                                       levelText(m.level), m.text};
        if (m.level == MarkupLevel::Error) ++errors;
    }
    const qsizetype warnings = messages.size() - errors;
    const QString summary = messages.isEmpty()
                                ? QStringLiteral("%1: no problems found.").arg(window->caption())
                                : QStringLiteral("%1: %2 error(s), %3 warning(s).")
                                      .arg(window->caption())
                                      .arg(errors)
                                      .arg(warnings);
    std::unique_ptr<CheckMarkupDialog>& dialog = state.dialogs.checkMarkup;
    if (!dialog) dialog = std::make_unique<CheckMarkupDialog>();
    const quint64 id = window->id();
    dialog->show(std::move(rows), summary, [&host, id, messages](int index) {
        const MarkupMessage& m = messages[index];
        if (m.line < 1) return;
        for (DocumentWindow* w : host.windows().all()) {
            if (w->id() != id) continue;
            TextArea& area = w->textArea();
            area.setSelStart(positionOfLineColumn(area.text(), m.line, m.column));
        }
    });
    host.showModeless(*dialog);
}

}  // namespace pageloom

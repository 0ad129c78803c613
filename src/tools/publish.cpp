// Publish: a plain-text copy of the active document in a new unsaved window.
#include "tools/publish.h"

#include "core/markup.h"
#include "documents/filechanges.h"
#include "documents/newdocument.h"
#include "editing/striptags.h"
#include "state/commonoperations.h"

namespace pageloom {

QString publishedName(const QString& caption) {
    // The last dot of the whole caption, even one in a folder's name.
    return caption.left(caption.lastIndexOf(QLatin1Char('.')) + 1) + QStringLiteral("txt");
}

namespace {

// The new window with the copy; on a failure no window remains and the state is as it was.
bool showCopy(EditorState& state, Host& host, DocumentWindow& source, const QString& name,
              const QString& text) {
    DocumentWindow* copy = nullptr;
    try {
        copy = host.windows().create();
        copy->setCaption(name);
        // Written back like its source, so the copy reads as the page did.
        copy->setEncoding(source.encoding());
        copy->textArea().setText(text);
        copy->textArea().setSelStart(0);
        state.documents.addSlot(name, SaveStatus::Unsaved);
        // The copy was never read from its file: one already there is another's, and
        // Save asks before it writes over it, never before.
        rememberNoFile(state, *copy);
        return true;
    } catch (...) {
        if (copy) host.windows().destroy(copy);
        return false;
    }
}

}  // namespace

void publishDocument(EditorState& state, Host& host) {
    DocumentWindow* source = host.windows().active();
    if (!source) return;
    // Refused up front, so the user is not asked about a copy that has no slot.
    if (refuseNewWindowAtLimit(state, host)) return;
    if (host.messageBox(QStringLiteral("Are you sure you want to strip this file ?"),
                        MessageStyle::QuestionYesNo, QStringLiteral("Publishing")) != Answer::Yes)
        return;
    const QString text = source->textArea().text();
    if (text.isEmpty()) return;

    const QString name = publishedName(source->caption());
    const std::optional<QString> stripped = stripTags(text);
    if (!stripped || !showCopy(state, host, *source, name, *stripped)) {
        host.messageBox(QStringLiteral("Some error occured when strip this file !"),
                        MessageStyle::Stop);
        return;
    }
    host.messageBox(QStringLiteral("The current HTML file has been striped to: ") + kLineBreak +
                        kQuoteMark + name + kQuoteMark,
                    MessageStyle::Warning, QStringLiteral("Strip tags"));
}

}  // namespace pageloom

// The logic of frmImages: an IMG tag, optionally inside an anchor, and the source history
// srcimage.dat.
#include "dialogs/imagesdialog.h"

#include "core/markup.h"
#include "dialogs/linksdialog.h"
#include "files/textcodec.h"

namespace pageloom {

// Builds an IMG tag from the source, the attribute fields, the alignment and the ISMAP flag, and
// wraps it in the anchor that links() last obtained, if there is one. The source list starts from
// the history; remove() drops entries from it, and ok() adds a typed source and passes the list on
// for rewriting. m_sourceFromList tells a picked source from a typed one and so steers both
// remove() and ok().
const QStringList& imageAlignments() {
    static const QStringList alignments = {
        QStringLiteral("Left"),      QStringLiteral("Right"),    QStringLiteral("Top"),
        QStringLiteral("Middle"),    QStringLiteral("Bottom"),   QStringLiteral("TextTop"),
        QStringLiteral("ABSMiddle"), QStringLiteral("BaseLine"), QStringLiteral("ABSBottom"),
    };
    return alignments;
}

ImagesDialog::ImagesDialog(Host& host)
    : m_host(host), m_history(openHistory(host, kImageHistoryFileName)) {
    clear();
    // This has to follow clear(), which empties the written alignment: in the opposite order the
    // box would show Left but no ALIGN would be written.
    m_alignBox = m_alignment = imageAlignments().first();
    m_sourceItems = m_history.lines;
}

void ImagesDialog::sourceChanged(const QString& text) {
    m_source = text;
    m_sourceFromList = false;
}

void ImagesDialog::sourcePicked(int index) {
    if (index < 0 || index >= m_sourceItems.size()) return;
    m_source = m_sourceItems[index];
    m_picked = index;
    m_sourceFromList = true;
}

void ImagesDialog::fieldChanged(Field f, const QString& text) {
    if (f < 0 || f >= kFields) return;
    m_fields[size_t(f)] = text;
}

void ImagesDialog::alignChanged(const QString& text) { m_alignBox = m_alignment = text; }

void ImagesDialog::ismapClicked(bool checked) { m_ismapBox = m_ismap = checked; }

void ImagesDialog::remove() {
    // Both tests are needed: m_picked keeps its index when the user types afterwards, and the flag
    // tells whether the source still comes from the list.
    if (!m_picked || !m_sourceFromList) return;
    if (*m_picked < m_sourceItems.size()) {
        m_sourceItems.removeAt(*m_picked);
        ++m_sourceRevision;
    }
    // Dropping the flag keeps a second call from removing the entry that has just moved up to the
    // same index.
    m_sourceFromList = false;
}

void ImagesDialog::links() {
    // A second showing starts from the caption and URL of the last OK.
    LinksDialog dialog(m_host, {m_linkCaption, m_linkUrl});
    m_host.showDialog(dialog);
    // Without a result the link of an earlier showing stays in force.
    if (const auto& link = dialog.result()) {
        m_linkTag = link->openTag;
        m_linkCaption = link->caption;
        m_linkUrl = link->url;
    }
}

void ImagesDialog::clear() {
    sourceChanged({});
    m_fields.fill({});
    // The boxes keep what they show; nothing is written until they are changed again.
    m_alignment.clear();
    m_ismap = false;
}

QString ImagesDialog::imageTag() const {
    struct Attribute {
        const char* name;
        const QString& value;
    };
    const Attribute attributes[] = {
        {" ALT= ", m_fields[Alt]},      {" ALIGN=", m_alignment},
        {" WIDTH=", m_fields[Width]},   {" HEIGHT=", m_fields[Height]},
        {" VSPACE=", m_fields[Vspace]}, {" HSPACE=", m_fields[Hspace]},
        {" BORDER=", m_fields[Border]}, {" LOWSRC=", m_fields[Lowsrc]},
    };
    QString tag = QStringLiteral("<IMG SRC= ") + kQuoteMark + m_source + kQuoteMark;
    for (const Attribute& a : attributes)
        if (!a.value.isEmpty()) tag += QLatin1String(a.name) + kQuoteMark + a.value + kQuoteMark;
    if (m_ismap) tag += QStringLiteral(" ISMAP");
    return tag + QLatin1Char('>');
}

void ImagesDialog::ok() {
    if (m_source.isEmpty()) {
        m_host.messageBox(kImageSourceMessage, MessageStyle::Warning);
        return;
    }
    // A picked source is already listed and is not added again. With a.gif and b.gif listed,
    // typing c.gif gives c.gif, a.gif, b.gif, while picking b.gif leaves the order alone.
    if (!m_sourceFromList) {
        if (storableInHistory(m_source)) {
            m_sourceItems.prepend(m_source);
            ++m_sourceRevision;
        }
        m_sourceFromList = true;
    }
    // The history is a convenience: a file that cannot be written never costs the image.
    rewriteHistoryFile(m_history, m_sourceItems);
    const QString image = imageTag();
    // The link caption is written only inside an anchor, directly after the image.
    m_result =
        m_linkTag.isEmpty() ? image : m_linkTag + image + m_linkCaption + QStringLiteral("</A>");
    finish(true);
}

}  // namespace pageloom

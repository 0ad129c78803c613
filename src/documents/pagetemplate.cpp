// The text of a new page: its header, the signature and the closing tags.
#include "documents/pagetemplate.h"

#include "core/markup.h"
#include "state/editorstate.h"

namespace pageloom {

// Builds the text of a new page in two stages. buildPageHeader returns the lines down to the
// opened BODY tag, and pageTemplate takes such a header, adds the signature and closes BODY and
// HTML. Neither keeps state, so the header can be built ahead and passed on later.
QString buildPageHeader(const QString& comment, const QString& title,
                        const QString& bodyAttributes) {
    QString header;
    if (!comment.isEmpty()) header += "<!-- " + comment + " -->" + kLineBreak;
    header += "<HTML>" + kLineBreak;
    header += "<HEAD>" + kLineBreak;
    if (!title.isEmpty()) header += "<TITLE>" + title + "</TITLE>" + kLineBreak;
    header += "<META NAME=GENERATOR CONTENT=" + kQuoteMark + "Pageloom 1.0 Win32 WebEditor" +
              kQuoteMark + ">" + kLineBreak;
    header += "</HEAD>" + kLineBreak;
    // The attributes follow "<BODY" directly, so a non-empty bodyAttributes must bring its own
    // leading space.
    header += "<BODY" + bodyAttributes + ">" + kLineBreak;
    return header;
}

QString pageTemplate(const QString& pageHeader, const QString& email) {
    // The header has ended its own line, so this break and the one before "</BODY>" leave two
    // blank lines when no address is set.
    QString signature = kLineBreak;
    if (!email.isEmpty())
        signature = kLineBreak + kLineBreak + "<A HREF=" + kQuoteMark + "MAILTO:" + email +
                    kQuoteMark + ">" + email + "</A>";
    return pageHeader + signature + kLineBreak + "</BODY>" + kLineBreak + "</HTML>" + kLineBreak;
}

}  // namespace pageloom

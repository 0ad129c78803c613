// The text of a new page: its header, the signature and the closing tags.
#pragma once

#include <QString>

namespace pageloom {

// From "<!-- comment -->" (when given) down to the BODY start line, each line ended.
QString buildPageHeader(const QString& comment, const QString& title,
                        const QString& bodyAttributes);
// The header, then the e-mail signature (when the address is set), then the closing lines.
QString pageTemplate(const QString& pageHeader, const QString& email);

}  // namespace pageloom

// The text a killed program must give back exactly: odd line ends, a NUL, a BOM, non-ASCII.
#pragma once

#include <QString>

namespace pageloom {

inline QString journalTestText() {
    return QChar(0xFEFF) + QStringLiteral("<P>caf\u00e9 \u20ac \U0001F600\r\nmixed\nline\rends ") +
           QChar(0) + QStringLiteral(" after a NUL\r\n\r\n");
}

}  // namespace pageloom

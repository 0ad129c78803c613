// Colour values as hexadecimal text.
#include "dialogs/colourtohex.h"

namespace pageloom {

// Formats colour values as padded hexadecimal, optionally with the byte order reversed.
QString colourToHex(quint64 value) {
    return QStringLiteral("%1").arg(value & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QString colourText(quint64 value) {
    const QString digits = colourToHex(value);
    // Swaps the outer pairs: 0x123456 becomes "563412".
    return digits.mid(4, 2) + digits.mid(2, 2) + digits.mid(0, 2);
}

}  // namespace pageloom

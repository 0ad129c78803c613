// The host operations that need no platform: number pictures.
#include "host/host.h"

namespace pageloom {

QString Host::formatNumber(qint64 value, const QString& picture) {
    const bool negative = value < 0;
    QString digits = value == 0 ? QString() : QString::number(negative ? -value : value);
    // Every place from the first '0' rightwards always shows a digit.
    qsizetype shown = 0;
    for (qsizetype i = picture.indexOf(QLatin1Char('0')); i >= 0 && i < picture.size(); ++i)
        if (picture[i] == QLatin1Char('0') || picture[i] == QLatin1Char('#')) ++shown;
    if (digits.size() < shown) digits = QString(shown - digits.size(), QLatin1Char('0')) + digits;
    return negative ? QLatin1Char('-') + digits : digits;
}

}  // namespace pageloom

// The clock of the status strip.
#include "app/clock.h"

#include <QLocale>

namespace pageloom {

namespace {

// The first character of a locale format that is not a field letter or a space.
QChar separatorOf(const QString& format, QChar fallback) {
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) return c;
    return fallback;
}

}  // namespace

QString clockText(const QDateTime& at) {
    const QLocale locale;
    const QChar timeSep = separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    const QChar dateSep = separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QDate d = at.date();
    const QTime t = at.time();
    return QStringLiteral("  %1%2%3  %4%5%6%7%8")
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(timeSep)
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(d.day())
        .arg(dateSep)
        .arg(d.month())
        .arg(dateSep)
        .arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

int msToNextMinute(const QDateTime& at) {
    const QTime t = at.time();
    return 60000 - (t.second() * 1000 + t.msec());
}

}  // namespace pageloom

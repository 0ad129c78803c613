// Readable Qt values in test failure messages.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they must sit in the
// namespace of the Qt types.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// The hex tells apart bytes that look alike or don't show as text.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << '"' << b.toStdString() << "\" (hex " << b.toHex().toStdString() << ')';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[';
    // The separator follows the last item too: a and b give ["a", "b", ].
    for (const QString& s : l) *os << '"' << s.toStdString() << "\", ";
    *os << ']';
}
QT_END_NAMESPACE

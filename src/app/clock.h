// The clock of the status strip.
#pragma once

#include <QDateTime>
#include <QString>

namespace pageloom {

// Two spaces, the time as hh:mm, two spaces, the date as d/m/yy, with the locale's
// separators where they differ.
QString clockText(const QDateTime& at);
// Milliseconds from at to the start of the next minute.
int msToNextMinute(const QDateTime& at);

}  // namespace pageloom

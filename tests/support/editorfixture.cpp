// Helpers of the editor fixture.
#include "editorfixture.h"

#include <QFile>

namespace pageloom {

// Reads and writes whole files as raw bytes; a file that cannot be opened reads as "<missing>",
// unlike an empty one.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace pageloom

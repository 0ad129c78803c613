// The pictures on the toolbar buttons: vector recordings made by the build, replayed
// once per size and density; the usual sizes come rendered ahead by the build.
#include "app/toolbaricons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QResource>
#include <memory>

#include "app/pictures/replaypicture.h"

namespace pageloom {

namespace {

// One per button, shared by its icons: the recording (loaded at the first size not
// rendered ahead) and the pixmaps made so far.
struct PictureSource {
    QString name;
    std::unique_ptr<QPicture> recording;
    bool recordingTried = false;
    QHash<QString, QPixmap> pixmaps;

    const QPicture* picture() {
        if (!recordingTried) {
            recordingTried = true;
            auto loaded = std::make_unique<QPicture>();
            if (loaded->load(QStringLiteral(":/toolbar/%1.pic").arg(name)) && !loaded->isNull())
                recording = std::move(loaded);
        }
        return recording.get();
    }

    QImage renderedAhead(const QSize& size, qreal scale) const {
        const int whole = int(scale);
        if (whole != scale) return {};
        const QResource resource(QStringLiteral(":/toolbar/%1@%2.raw").arg(name).arg(whole));
        if (!resource.isValid()) return {};
        QImage image;
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            image = decodeRenderedPicture(reinterpret_cast<const char*>(resource.data()),
                                          resource.size(), scale);
        } else {
            const QByteArray bytes = resource.uncompressedData();
            image = decodeRenderedPicture(bytes.constData(), bytes.size(), scale);
        }
        return image.size() == size ? image : QImage();
    }
};

void greyOut(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c) * 2 / 5;
            // Premultiplied: the grey level is scaled down with the alpha.
            const int g = qGray(c) * 2 / 5;
            line[x] = qRgba(g, g, g, a);
        }
    }
}

class ToolbarIconEngine final : public QIconEngine {
  public:
    explicit ToolbarIconEngine(std::shared_ptr<PictureSource> source)
        : m_source(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Drawn once per size and density, then painted from the cache: the toolbar
        // repaints often and vector drawing is slow.
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels; the result carries `scale` so it paints at size / scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (size.isEmpty()) return QPixmap();
        if (scale <= 0) scale = 1.0;
        const bool grey = mode == QIcon::Disabled;
        const QString key = QStringLiteral("%1x%2@%3/%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(grey));
        if (auto it = m_source->pixmaps.constFind(key); it != m_source->pixmaps.constEnd())
            return *it;
        QImage image = m_source->renderedAhead(size, scale);
        if (image.isNull()) {
            const QPicture* picture = m_source->picture();
            if (!picture) return QPixmap();
            image = replayPicture(*picture, size, scale);
        }
        if (grey) greyOut(image);
        return m_source->pixmaps[key] = QPixmap::fromImage(std::move(image));
    }

    QIconEngine* clone() const override { return new ToolbarIconEngine(m_source); }

    QString key() const override { return QStringLiteral("pageloom-toolbar"); }

  private:
    std::shared_ptr<PictureSource> m_source;
};

}  // namespace

QIcon toolbarIcon(const QString& objectName) {
    static QHash<QString, std::shared_ptr<PictureSource>> sources;
    auto it = sources.find(objectName);
    if (it == sources.end()) {
        // Known by its recording, whether or not that is ever replayed.
        if (!QResource(QStringLiteral(":/toolbar/%1.pic").arg(objectName)).isValid())
            return QIcon();
        auto source = std::make_shared<PictureSource>();
        source->name = objectName;
        it = sources.insert(objectName, source);
    }
    return QIcon(new ToolbarIconEngine(*it));
}

QImage replayToolbarPicture(const QString& objectName, const QSize& devicePixels, qreal scale) {
    QPicture picture;
    if (!picture.load(QStringLiteral(":/toolbar/%1.pic").arg(objectName)) || picture.isNull())
        return {};
    return replayPicture(picture, devicePixels, scale);
}

}  // namespace pageloom

// The pictures on the toolbar buttons: vector recordings made by the build, replayed
// once per size and density.
#include "app/toolbaricons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPicture>
#include <algorithm>
#include <memory>

namespace pageloom {

namespace {

class ToolbarIconEngine final : public QIconEngine {
  public:
    // The cache is shared by every engine of the same picture.
    ToolbarIconEngine(std::shared_ptr<QPicture> picture,
                      std::shared_ptr<QHash<QString, QPixmap>> cache)
        : m_picture(std::move(picture)), m_cache(std::move(cache)) {}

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
        const QString key = QStringLiteral("%1x%2@%3/%4")
                                .arg(size.width()).arg(size.height()).arg(scale).arg(int(mode));
        if (auto it = m_cache->constFind(key); it != m_cache->constEnd()) return *it;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
        {
            QPainter painter(&image);
            draw(painter, QRectF(0, 0, size.width() / scale, size.height() / scale));
        }
        if (mode == QIcon::Disabled) greyOut(image);
        return (*m_cache)[key] = QPixmap::fromImage(std::move(image));
    }

    QIconEngine* clone() const override { return new ToolbarIconEngine(m_picture, m_cache); }

    QString key() const override { return QStringLiteral("pageloom-toolbar"); }

  private:
    void draw(QPainter& painter, const QRectF& rect) const {
        // The 24 by 22 picture keeps its proportions, centred in the rectangle.
        const qreal s = std::min(rect.width() / 24.0, rect.height() / 22.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(rect.center());
        painter.scale(s, s);
        painter.translate(-12.0, -11.0);
        painter.drawPicture(0, 0, *m_picture);
    }

    static void greyOut(QImage& image) {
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

    std::shared_ptr<QPicture> m_picture;
    std::shared_ptr<QHash<QString, QPixmap>> m_cache;
};

}  // namespace

QIcon toolbarIcon(const QString& objectName) {
    // One loaded picture and one pixmap cache per button, shared by its icons.
    struct Picture {
        std::shared_ptr<QPicture> recording;
        std::shared_ptr<QHash<QString, QPixmap>> cache;
    };
    static QHash<QString, Picture> loaded;
    auto it = loaded.find(objectName);
    if (it == loaded.end()) {
        auto recording = std::make_shared<QPicture>();
        if (!recording->load(QStringLiteral(":/toolbar/%1.pic").arg(objectName)) || recording->isNull())
            return QIcon();
        it = loaded.insert(objectName, {recording, std::make_shared<QHash<QString, QPixmap>>()});
    }
    return QIcon(new ToolbarIconEngine(it->recording, it->cache));
}

}  // namespace pageloom

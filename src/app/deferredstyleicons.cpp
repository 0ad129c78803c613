/*
 * Puts a proxy in front of the application's style that answers the request for one standard icon,
 * the menu bar's extension button, with an icon that has not been loaded. Its engine fetches the
 * picture from the wrapped style when it is first painted, measured or tested for null, and keeps
 * it. Requests for other icons go straight to the wrapped style.
 */
#include "app/deferredstyleicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace pageloom {

namespace {

// Asks the real style for its picture the first time anything about it is wanted.
class DeferredIconEngine final : public QIconEngine {
  public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size arrives in device pixels while QIcon::pixmap() wants it before scaling: 32x32
        // at scale 2 is asked for as 16x16 with ratio 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("pageloom-deferred"); }

  private:
    // The style is held weakly. If it is gone at the first request, the icon stays null and is not
    // asked for again.
    const QIcon& icon() {
        if (!m_loaded && m_style) m_icon = m_style->standardIcon(m_which);
        m_loaded = true;
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

class DeferringStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar makes a button for menus that do not fit, shown only then.
        if (which == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

// Wraps a new instance made by name, because setStyle() deletes the application's current style.
// If the factory does not know the name, nothing changes.
void deferRarelyShownStyleIcons() {
    QStyle* current = QApplication::style();
    if (dynamic_cast<DeferringStyle*>(current)) return;
    // The same style the application chose (by platform, -style or the environment).
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new DeferringStyle(base));
}

}  // namespace pageloom

// What every benchmark with a window needs: folders of its own, and a window that is
// really on screen and painted before the clock stops.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

// Fresh per-user data and configuration folders while this lives. A main window keeps
// its crash journal there: a document left changed by one window would otherwise be
// offered, in a modal question, to the next window made.
class OwnFolders {
  public:
    OwnFolders() : m_data(qgetenv("XDG_DATA_HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_DATA_HOME", m_dataDir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_configDir.path().toLocal8Bit());
    }
    ~OwnFolders() {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    OwnFolders(const OwnFolders&) = delete;
    OwnFolders& operator=(const OwnFolders&) = delete;

    // A folder for the program's own files (settings, histories), when one is needed.
    QTemporaryDir dir;

  private:
    QByteArray m_data;
    QByteArray m_config;
    QTemporaryDir m_dataDir;
    QTemporaryDir m_configDir;
};

// HTML-like lines with an accented letter now and then, cut to exactly `bytes` UTF-8 bytes.
inline QString pageOf(qsizetype bytes) {
    const QByteArray line =
        "<P>Some text in a <B>paragraph</B> with &amp; entities, caf\xc3\xa9 and more.</P>\r\n";
    QByteArray page;
    while (page.size() + line.size() <= bytes) page += line;
    page += QByteArray(bytes - page.size(), 'x');
    return QString::fromUtf8(page);
}

// Until the window's first frame is on screen: an expose is answered by painting and
// flushing at once, so the zero timer posted there runs after the flush. (Waiting with
// QTest would sleep in 10 ms steps and hide what is measured.)
class FirstFrame : public QObject {
  public:
    // `onShown` runs the moment the frame is out, before any work the window queued for then.
    explicit FirstFrame(QWidget& window, std::function<void()> onShown = {})
        : m_window(window), m_onShown(std::move(onShown)) {
        qApp->installEventFilter(this);
    }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    bool wait() {
        QTimer::singleShot(5000, &m_loop, [this] { m_loop.exit(1); });
        return m_shown || m_loop.exec() == 0;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !m_seen && watched == m_window.windowHandle() &&
            m_window.windowHandle()->isExposed()) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                if (m_onShown) m_onShown();
                m_shown = true;
                m_loop.exit(0);
            });
        }
        return false;
    }

  private:
    QWidget& m_window;
    std::function<void()> m_onShown;
    QEventLoop m_loop;
    bool m_seen = false;
    bool m_shown = false;
};

// Shows a top-level widget and returns once its first frame is out (false after 5 s).
inline bool showAndPaint(QWidget& window, std::function<void()> onShown = {}) {
    FirstFrame frame(window, std::move(onShown));
    window.show();
    return frame.wait();
}

// One running editor per user and display: a later start hands its files to it over the
// session bus and ends.
#include "app/editorinstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "app/mainwindow.h"

#ifdef PAGELOOM_HAVE_XCB
#include <xcb/xcb.h>

#include <QWidget>
#include <memory>
#endif

namespace pageloom {

namespace {

const QString kObjectPath = QStringLiteral("/org/pageloom/Pageloom");
const QString kInterface = QStringLiteral("org.pageloom.Pageloom");
// Long enough for a busy editor; a hung one is not waited for forever.
constexpr int kHandOverTimeoutMs = 10000;

// The display this application talks to, as the platform names it.
QString currentDisplay(const QString& platform) {
    if (platform == QLatin1String("xcb")) return qEnvironmentVariable("DISPLAY");
    if (platform == QLatin1String("wayland")) {
        const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
        return name.isEmpty() ? QStringLiteral("wayland-0") : name;
    }
    return {};
}

#ifdef PAGELOOM_HAVE_XCB
xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Qt asks for the focus with the time of the last event this editor saw, older than the
// focus the user has since given another window, and so the window manager (or, without
// one, the X server) refuses it. The start that handed its files over was the user's own
// request: it is passed on as a tool acting for the user does, with the current time.
void activateOnX11(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(window.winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!geometry) return;
    const xcb_window_t root = geometry->root;
    const xcb_atom_t check = atomNamed(c, "_NET_SUPPORTING_WM_CHECK");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> manager(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (manager && xcb_get_property_value_length(manager.get()) > 0) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = atomNamed(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;  // on the user's behalf
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
}
#endif

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
#ifdef PAGELOOM_HAVE_XCB
    activateOnX11(window);
#endif
}

}  // namespace

QString editorServiceName(const QString& platform, const QString& display) {
    QString where = display;
    // ":0" and ":0.0" are one display: the screen number goes.
    where.remove(QRegularExpression(QStringLiteral("\\.[0-9]+$")));
    // A bus name's elements hold letters, digits and "_" only.
    QString element = platform + QLatin1Char('_') + where;
    element.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return (kInterface + QLatin1Char('.') + element).left(255);
}

void EditorService::Open(const QStringList& files) {
    if (!onOpen) {
        waiting << files;
        return;
    }
    QTimer::singleShot(0, this, [this, files] { onOpen(files); });
}

EditorInstance::EditorInstance(bool alone) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_connected = bus.isConnected();
    if (!m_connected || alone) return;
    const QString platform = QGuiApplication::platformName();
    m_name = editorServiceName(platform, currentDisplay(platform));
    // The object is there before the name, so a start that finds the name finds it too.
    auto service = std::make_unique<EditorService>();
    if (!bus.registerObject(kObjectPath, service.get(), QDBusConnection::ExportScriptableSlots))
        return;
    if (!bus.registerService(m_name)) {
        bus.unregisterObject(kObjectPath);
        return;
    }
    m_service = service.release();
}

EditorInstance::~EditorInstance() {
    if (!m_service) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_name);
    bus.unregisterObject(kObjectPath);
    delete m_service;
}

bool EditorInstance::handOver(const QStringList& files) {
    if (!m_connected || m_service || m_name.isEmpty()) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_name, kObjectPath, kInterface, QStringLiteral("Open"));
    call << files;
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kHandOverTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void EditorInstance::serve(MainWindow& window) {
    if (!m_service) return;
    m_service->onOpen = [&window](const QStringList& files) {
        bringToFront(window);
        window.openFiles(files);
    };
    if (!m_service->waiting.isEmpty()) m_service->Open(std::exchange(m_service->waiting, {}));
}

}  // namespace pageloom

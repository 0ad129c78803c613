// Document windows without widgets: captions and memory text areas.
#include "fakewindows.h"

#include <QDir>
#include <algorithm>

namespace pageloom {

// Keeps two lists in step: one owns the windows in creation order, the other points to them in
// activation order, the active one last. A new window becomes active at once.
FakeWindow* FakeWindows::create() {
    m_windows.push_back(std::make_unique<FakeWindow>(m_nextId++, QDir::currentPath()));
    m_activation.push_back(m_windows.back().get());
    return m_windows.back().get();
}

FakeWindow* FakeWindows::active() const {
    return m_activation.empty() ? nullptr : m_activation.back();
}

void FakeWindows::activate(DocumentWindow* window) {
    auto it = std::find(m_activation.begin(), m_activation.end(), window);
    // A window not in the list, or null, changes nothing.
    if (it == m_activation.end()) return;
    m_activation.erase(it);
    m_activation.push_back(static_cast<FakeWindow*>(window));
}

void FakeWindows::destroy(DocumentWindow* window) {
    // The pointer goes before its window is freed, so active() cannot return a dead one.
    std::erase(m_activation, window);
    std::erase_if(m_windows, [&](const auto& w) { return w.get() == window; });
}

QList<DocumentWindow*> FakeWindows::all() const {
    QList<DocumentWindow*> list;
    for (const auto& w : m_windows) list << w.get();
    return list;
}

}  // namespace pageloom

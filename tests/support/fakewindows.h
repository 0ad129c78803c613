// Document windows without widgets: captions and memory text areas.
#pragma once

#include <memory>
#include <vector>

#include "host/documentwindows.h"
#include "memorytextarea.h"

namespace pageloom {

// Holds document windows purely in memory, for code that works through the DocumentWindow and
// DocumentWindows interfaces. FakeWindows creates and owns each FakeWindow, and a pointer it hands
// out is valid until destroy() is called for that window or the container goes.
class FakeWindow : public DocumentWindow {
  public:
    FakeWindow(quint64 id, QString baseDirectory) : m_id(id), m_base(std::move(baseDirectory)) {}
    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    MemoryTextArea& textArea() override { return m_area; }
    QString baseDirectory() const override { return m_base; }
    TextEncoding encoding() const override { return m_encoding; }
    void setEncoding(TextEncoding encoding) override { m_encoding = encoding; }
    quint64 id() const override { return m_id; }

  private:
    quint64 m_id;
    QString m_base;
    QString m_caption;
    MemoryTextArea m_area;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

// The most recently activated window is active; closing one activates the one before.
class FakeWindows : public DocumentWindows {
  public:
    FakeWindow* create() override;
    FakeWindow* active() const override;
    void destroy(DocumentWindow* window) override;
    QList<DocumentWindow*> all() const override;
    // The three arranging commands share one counter, so a test sees that one was called but not
    // which.
    void cascade() override { ++arrangeCalls; }
    void tile() override { ++arrangeCalls; }
    void arrangeIcons() override { ++arrangeCalls; }

    void activate(DocumentWindow* window);
    int count() const { return int(m_windows.size()); }
    // Counts in creation order, not activation order; i must lie between 0 and count() - 1, as
    // nothing checks it.
    FakeWindow* at(int i) const { return m_windows[size_t(i)].get(); }

    int arrangeCalls = 0;

  private:
    std::vector<std::unique_ptr<FakeWindow>> m_windows;
    std::vector<FakeWindow*> m_activation;  // last is active
    // Goes up with each window and never back, so a destroyed window's id is not given out again.
    quint64 m_nextId = 1;
};

}  // namespace pageloom

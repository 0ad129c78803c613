// The table of open documents: fifteen slots in opening order.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace pageloom {

enum class SaveStatus { Saved, Unsaved };

// What lblSaveStatus shows for it: "Saved" or "Unsaved".
QString saveStatusText(SaveStatus status);

struct DocumentSlot {
    QString caption;
    SaveStatus saveStatus = SaveStatus::Saved;
};

class DocumentTable {
  public:
    static constexpr int kCapacity = 15;

    int openCount() const { return int(m_slots.size()); }
    bool isFull() const { return openCount() >= kCapacity; }

    // The caller has made sure a slot is free.
    void addSlot(const QString& caption, SaveStatus status);
    // 1-based number of the first slot with exactly this caption.
    std::optional<int> findSlot(const QString& caption) const;
    // Removes the first slot with this caption; those above move down. False if none.
    bool removeSlot(const QString& caption);

    // Slot n, 1 to openCount().
    DocumentSlot& slot(int n) { return m_slots[n - 1]; }
    const DocumentSlot& slot(int n) const { return m_slots[n - 1]; }

  private:
    QList<DocumentSlot> m_slots;
};

}  // namespace pageloom

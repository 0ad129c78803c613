// The table of open documents: fifteen slots in opening order.
#include "state/documenttable.h"

namespace pageloom {

// Finds documents by exact caption in a linear scan; the 1-based result fits slot(). Removal
// shifts later slots down, so look a number up again afterwards.
QString saveStatusText(SaveStatus status) {
    return status == SaveStatus::Saved ? QStringLiteral("Saved") : QStringLiteral("Unsaved");
}

void DocumentTable::addSlot(const QString& caption, SaveStatus status) {
    Q_ASSERT(!isFull());
    m_slots.append({caption, status});
}

std::optional<int> DocumentTable::findSlot(const QString& caption) const {
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].caption == caption) return i + 1;
    return std::nullopt;
}

bool DocumentTable::removeSlot(const QString& caption) {
    const auto n = findSlot(caption);
    if (!n) return false;
    // Slot numbers start at 1, list indexes at 0: slot 3 is index 2.
    m_slots.removeAt(*n - 1);
    return true;
}

}  // namespace pageloom

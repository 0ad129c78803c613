// The Qt form of frmTags.
#include "ui/tagsform.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Shows a column of category buttons beside a list of tags, and leaves the choice of entries,
// header and selection to the TagsDialog. A category click goes to the logic by index, while mouse
// and key events on the list pass through eventFilter() and reach the logic as a set of rows in
// listClicked(). refresh() copies the logic's state back into the widgets.
TagsForm::TagsForm(TagsDialog& logic, QWidget* parent) : FormBase(logic, parent), m_logic(logic) {
    setWindowTitle(QStringLiteral("All Tags"));
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* categories = new QGroupBox(QStringLiteral("Category of the tags"));
    auto* buttons = new QVBoxLayout(categories);
    const QList<TagCategory>& all = tagCategories();
    for (int i = 0; i < all.size(); ++i) {
        QPushButton* button = namedButton(all[i].name, QString::fromLatin1(all[i].caption));
        buttons->addWidget(button);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked. It is the position in tagCategories().
        connect(button, &QPushButton::clicked, this,
                [this, i] { handle([&] { m_logic.categoryClicked(i); }); });
    }
    buttons->addStretch();
    layout->addWidget(categories);

    auto* right = new QVBoxLayout;
    m_header = namedLabel("Label1", m_logic.header());
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lstTags"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFixedSize(220, 300);
    // Mouse events of a list arrive at its viewport and key events at the list itself, so the
    // filter has to sit on both.
    m_list->viewport()->installEventFilter(this);
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    right->addWidget(m_header);
    right->addWidget(m_list);
    right->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(right);

    // A click picks once the list has taken it (see the release below); from the keyboard,
    // the arrow keys only move the highlight and Enter or Space picks.
    m_list->installEventFilter(this);
    onClicked(ok, [this] { m_logic.ok(); });
}

// Sends the whole selection, which may be empty. The rows come in the order the selection model
// gives them, which need not be ascending.
void TagsForm::listClicked() {
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        rows << index.row();
    handle([&] { m_logic.listClicked(rows); });
}

bool TagsForm::eventFilter(QObject* watched, QEvent* event) {
    const auto pickLater = [this] {
        // After the list has handled the event, which may itself change the selection.
        QMetaObject::invokeMethod(
            this, [this] { listClicked(); }, Qt::QueuedConnection);
    };
    // Qt sends a double-click event in place of the second press, so it is listed beside the
    // release.
    const bool mouse =
        event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
    if (watched == m_list->viewport() && mouse) {
        pickLater();
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            // The key still goes on to the list, which updates its selection. The queued pick then
            // reads the result.
            pickLater();
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter with nothing selected picks the row that has the focus. The selection is final
            // here, so the pick runs at once, and returning true keeps the key from the list.
            if (!m_list->selectionModel()->hasSelection() && m_list->currentItem())
                m_list->currentItem()->setSelected(true);
            listClicked();
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

void TagsForm::refresh() {
    m_header->setText(m_logic.header());
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i) shown << m_list->item(i)->text();
    // Refilling would lose the scroll position and the current row, so an unchanged list is left
    // alone.
    if (shown != m_logic.entries()) {
        m_list->clear();
        m_list->addItems(m_logic.entries());
    }
    // Sets rows both on and off, so a selection the logic did not accept disappears.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(m_logic.selectedRows().contains(i));
}

}  // namespace pageloom

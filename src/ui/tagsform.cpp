// The Qt form of frmTags.
#include "ui/tagsform.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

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
    m_list->viewport()->installEventFilter(this);
    QPushButton* ok = namedButton("cmdOK", QStringLiteral("OK"));
    right->addWidget(m_header);
    right->addWidget(m_list);
    right->addWidget(ok, 0, Qt::AlignRight);
    layout->addLayout(right);

    // Keys and mouse presses that change the selection; a click that changes nothing (the
    // empty list, the entry already chosen) arrives as the release below.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { listClicked(); });
    onClicked(ok, [this] { m_logic.ok(); });
}

void TagsForm::listClicked() {
    QList<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedIndexes())
        rows << index.row();
    handle([&] { m_logic.listClicked(rows); });
}

bool TagsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease)
        // After the list has handled the release, which may itself change the selection.
        QMetaObject::invokeMethod(
            this, [this] { listClicked(); }, Qt::QueuedConnection);
    return FormBase::eventFilter(watched, event);
}

void TagsForm::refresh() {
    m_header->setText(m_logic.header());
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i) shown << m_list->item(i)->text();
    if (shown != m_logic.entries()) {
        m_list->clear();
        m_list->addItems(m_logic.entries());
    }
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(m_logic.selectedRows().contains(i));
}

}  // namespace pageloom

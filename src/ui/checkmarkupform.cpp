// The Qt form of frmCheckMarkup.
#include "ui/checkmarkupform.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/widgets.h"

namespace pageloom {

// Lists the markup messages beside the document and takes the user to the one chosen. refresh()
// rebuilds the list from the logic's rows in their order, so a row's index in the list is its
// index in the logic. Double-click and Enter both hand that index to choose(), which is why the
// list must not be sorted or filtered here.
CheckMarkupForm::CheckMarkupForm(CheckMarkupDialog& logic, QWidget* parent)
    : FormBase(logic, parent), m_logic(logic) {
    // A list the user reads beside the document: it may grow and be maximised.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Check Markup"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("lstMessages"));
    m_list->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Column"),
                             QStringLiteral("Level"), QStringLiteral("Message")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    // Widths from the font, not from measuring every row of a long list.
    const QFontMetrics metrics(m_list->font());
    // Line and Column get room for six digits, Level for "warning", each with three average
    // characters to spare: with 8-pixel digits and an average of 7, that is 48 + 21 = 69 pixels.
    for (int c = 0; c < 3; ++c)
        m_list->setColumnWidth(c, metrics.horizontalAdvance(c == 2 ? QStringLiteral("warning")
                                                                   : QStringLiteral("000000")) +
                                      3 * metrics.averageCharWidth());
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::doubleClicked, this,
            [this](const QModelIndex& index) { choose(index.row()); });
    m_summary = namedLabel("lblSummary", QString());
    QPushButton* close = namedButton("cmdClose", QStringLiteral("Close"));
    close->setAutoDefault(true);  // Enter on it when focused; the list keeps its own Enter
    onClicked(close, [this] { m_logic.close(); });
    layout->addWidget(m_list, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_summary, 1);
    row->addWidget(close);
    layout->addLayout(row);
    // At 96 dots per inch, 1440 twips to the inch make this 600 by 240 pixels.
    resize(twipsToPixels(9000, this), twipsToPixels(3600, this, Qt::Vertical));
}

void CheckMarkupForm::refresh() {
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    for (const CheckMarkupDialog::Row& r : m_logic.rows()) {
        auto* item = new QTreeWidgetItem({r.line, r.column, r.level, r.text});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    m_list->addTopLevelItems(items);
    // A current row lets Enter work at once; an empty list has none, which eventFilter() allows
    // for.
    if (!items.isEmpty()) m_list->setCurrentItem(items.first());
    m_summary->setText(m_logic.summary());
    m_list->setFocus();
}

void CheckMarkupForm::showEvent(QShowEvent* event) {
    // Resizable, unlike the other forms: the base would fix the size.
    runRefresh();
    // Calls QDialog directly, so FormBase's showEvent() does not run for this form and the refresh
    // is started above.
    QDialog::showEvent(event);
}

bool CheckMarkupForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem* item = m_list->currentItem())
                choose(m_list->indexOfTopLevelItem(item));
            // Taken even with no current row; passed on, Enter could press Close, which is an
            // auto-default button.
            return true;
        }
    }
    return FormBase::eventFilter(watched, event);
}

void CheckMarkupForm::choose(int index) {
    m_logic.choose(index);
    emit handled();
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main) return;
    // The window is activated first, since the focus set below only receives keys in the active
    // window.
    main->activateWindow();
    if (auto* area = main->findChild<QMdiArea*>())
        if (QMdiSubWindow* document = area->activeSubWindow())
            if (QWidget* text = document->widget()) text->setFocus(Qt::OtherFocusReason);
}

}  // namespace pageloom

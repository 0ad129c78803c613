// The logic of frmTags: the catalogue of tags and attribute names in eight categories.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "host/dialog.h"

namespace pageloom {

// One category button, the header it puts above the list and the entries it lists.
struct TagCategory {
    const char* name;     // objectName of the button
    const char* caption;  // the button's caption
    const char* header;   // Label1 once chosen
    QStringList entries;  // in list order, inserted as they stand
};

// The eight categories, top to bottom.
const QList<TagCategory>& tagCategories();

class TagsDialog : public Dialog {
  public:
    // The opening steps: an empty list under "[tag]".
    TagsDialog() = default;

    QString formName() const override { return QStringLiteral("frmTags"); }

    const QString& header() const { return m_header; }        // Label1
    const QStringList& entries() const { return m_entries; }  // lstTags
    // Rows of lstTags shown selected, in list order.
    const QList<int>& selectedRows() const { return m_selected; }

    // A category button (an index into tagCategories()): its header and entries.
    void categoryClicked(int index);
    // A click in the list or any change of its selection, with the rows now selected:
    // the catalogue hides and the first selected entry in list order is the pick.
    void listClicked(const QList<int>& selectedRows);
    // Hides the catalogue without a pick.
    void ok();

    // The entry to insert after a click in the list; nothing after OK, a click on no
    // entry, or the close box.
    const std::optional<QString>& pick() const { return m_pick; }
    // True when the last showing ended with OK.
    bool closedByOk() const { return m_closedByOk; }

    // Makes the kept catalogue showable again, its list and selection as they were.
    void reshow();

  private:
    QString m_header = QStringLiteral("[tag]");
    QStringList m_entries;
    QList<int> m_selected;
    std::optional<QString> m_pick;
    bool m_closedByOk = false;
};

}  // namespace pageloom

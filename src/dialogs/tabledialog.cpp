// The logic of frmTable: the hub whose buttons open the four table sub-dialogs.
#include "dialogs/tabledialog.h"

namespace pageloom {

void TableDialog::heading() {
    m_cellKind = CellKind::Heading;
    open(TablePiece::Cell);
}

void TableDialog::data() {
    m_cellKind = CellKind::Data;
    open(TablePiece::Cell);
}

}  // namespace pageloom

// The logic of frmTable: the hub whose buttons open the four table sub-dialogs.
#pragma once

#include <QString>
#include <functional>

#include "host/dialog.h"

namespace pageloom {

// A piece of table markup and how many characters the caret goes back from its end.
struct TableSnippet {
    QString text;
    qsizetype caretBack = 0;
};

enum class TablePiece { Attributes, Caption, Row, Cell };

// The kind of cell the cell dialog writes: TH or TD.
enum class CellKind { Heading, Data };

class TableDialog : public Dialog {
  public:
    // Runs one piece's sub-dialog over the hub (the opener inserts what it builds).
    using PieceOpener = std::function<void(TablePiece, CellKind)>;

    explicit TableDialog(PieceOpener openPiece) : m_openPiece(std::move(openPiece)) {}

    QString formName() const override { return QStringLiteral("frmTable"); }

    void attribute() { open(TablePiece::Attributes); }  // cmdAttribute
    void caption() { open(TablePiece::Caption); }       // cmdCaption
    void row() { open(TablePiece::Row); }               // cmdRow
    void heading();                                     // cmdHeading
    void data();                                        // cmdData
    // Closes the hub; what the sub-dialogs inserted stays.
    void ok() { finish(true); }
    void closeBox() override { finish(true); }

    // The kind the last cell button set; it keeps that value after the hub closes.
    CellKind cellKind() const { return m_cellKind; }

  private:
    void open(TablePiece piece) {
        if (m_openPiece) m_openPiece(piece, m_cellKind);
    }

    PieceOpener m_openPiece;
    CellKind m_cellKind = CellKind::Data;
};

}  // namespace pageloom

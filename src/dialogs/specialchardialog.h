// The logic of frmSpecialChar: the palette of numeric character references.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "host/dialog.h"

namespace pageloom {

// One place of the palette's two grids.
struct CharPlace {
    enum Frame { Symbol, Character };
    const char* name;  // objectName: Command1 ... Command95, Image1
    int code;          // the ANSI code it shows
    Frame frame;
    int row;                        // from 1
    int column;                     // from 1
    const char* inserts = nullptr;  // where it departs from "&#" and the code

    bool isPicture() const { return code == '&'; }
    // What a click inserts: "&#" and the code in decimal unless the place says otherwise.
    QString insertion() const;
};

// All 96 places, symbol frame first, each grid row by row.
const QList<CharPlace>& charPlaces();

class SpecialCharDialog : public Dialog {
  public:
    QString formName() const override { return QStringLiteral("frmSpecialChar"); }

    // The load step: sets every button's caption.
    void load();
    // A button's caption: its character once loaded; the picture has none.
    QString caption(const QString& place) const { return m_captions.value(place); }

    // A click on a button or Image1: the palette hides with the reference it inserts.
    void click(const QString& place);
    // The reference the last click chose.
    const QString& insertion() const { return m_insertion; }
    // The close box: closes without inserting; the opener then unloads the palette.
    void closeBox() override { finish(false); }

  private:
    QHash<QString, QString> m_captions;
    QString m_insertion;
};

}  // namespace pageloom

// The toolbar strip: two rows of picture buttons and the two format boxes.
#pragma once

#include <QStringList>
#include <QWidget>

#include "core/commandids.h"

class QComboBox;

namespace pageloom {

struct ToolbarButton {
    QString name;
    QString hint;
};

// The last button of the top row: the ones after it go on the bottom row.
inline constexpr const char* kTopRowEnd = ids::imgExit;

// The buttons in the order of their slots in the command table: the top row, then the
// bottom row. hintCode n is button n - 1; 0 is none.
const QList<ToolbarButton>& toolbarButtons();
QString hintText(int hintCode);

class ToolbarStrip : public QWidget {
    Q_OBJECT
  public:
    explicit ToolbarStrip(QWidget* parent = nullptr);

    QComboBox* formatBox() const { return m_format; }
    QComboBox* sizeBox() const { return m_size; }

  signals:
    void clicked(const QString& button);
    // hintCode of the button under the pointer, or 0 over the strip between buttons.
    void hovered(int hintCode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QComboBox* m_format;
    QComboBox* m_size;
};

}  // namespace pageloom

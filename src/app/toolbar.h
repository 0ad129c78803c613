// The toolbar strip: two rows of picture buttons and the two format boxes.
#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

namespace pageloom {

struct ToolbarButton {
    const char* name;
    const char* hint;
};

// The thirty-four buttons in order: the top row, then the bottom row. hintCode n is
// button n - 1; 0 is none.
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

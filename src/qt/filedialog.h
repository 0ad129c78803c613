// The open and save file dialogs, filtering by each entry's own pattern.
#pragma once

#include <QFileDialog>
#include <QString>
#include <optional>

#include "host/host.h"

class QFileInfo;
class QWidget;

namespace pageloom {

enum class FileDialogMode { Open, Save };

// Qt's dialog reads a typed name holding double quotes as a list of quoted names and would
// pick another file; this one takes such a name literally, quotes and all.
class LiteralFileDialog : public QFileDialog {
  public:
    explicit LiteralFileDialog(QWidget* parent) : QFileDialog(parent) {}
    // The chosen file's absolute path; empty when none was chosen.
    QString chosenFile() const;
    void accept() override;

  private:
    QString m_literal;
};

// Qt reads a filter's patterns from the parentheses of its label; our labels do not
// always say what their entry lists, so the dialog filters by the entry's pattern.
void setupFileDialog(QFileDialog& dialog, const FileDialogRequest& request, FileDialogMode mode);
std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     FileDialogMode mode);

// Whether a file name matches a pattern list such as "*.html; *.htm"; "*.*" is every file.
bool matchesFilePattern(const QString& fileName, const QString& patterns);
// Whether the dialog lists the file under the pattern list. Where programs carry no
// ".exe", "*.exe" also lists every executable file.
bool matchesFileEntry(const QFileInfo& file, const QString& patterns);

}  // namespace pageloom

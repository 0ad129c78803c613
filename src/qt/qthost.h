// The real host: Qt's message boxes, common dialogs, clipboard, processes and files.
#pragma once

#include <QHash>
#include <QPointer>
#include <memory>

#include "host/host.h"
#include "qt/mdidocumentwindows.h"
#include "qt/qtprinter.h"

class QWidget;
class QDialog;

namespace pageloom {

class QtHost : public Host {
  public:
    // An empty programDirectory means the program's own directory.
    QtHost(QWidget& mainWindow, QMdiArea& area, const QString& programDirectory = {});

    Answer messageBox(const QString& prompt, MessageStyle style,
                      const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<quint32> colourDialog() override;
    std::optional<PrintRequest> printDialog(const PrintRequest& preset) override;
    void showDialog(Dialog& dialog) override;
    void showModeless(Dialog& dialog) override;
    bool isShown(const Dialog& dialog) const override;
    void clipboardClear() override;
    void clipboardSetText(const QString& text) override;
    QString clipboardText() const override;
    bool clipboardHasText() const override;
    bool startProcess(const QString& program, const QStringList& arguments) override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QString programDirectory() const override;
    QString dataDirectory() const override;
    QString executableDirectory() const override;
    QString currentDirectory() const override;
    bool setCurrentDirectory(const QString& path) override;
    void quit() override;
    MdiDocumentWindows& windows() override { return m_windows; }
    bool openWithDesktop(const QString& path) override;
    QStringList dataDirectories() const override;

    // Printing
    QtPrinter& printer() override;
    void setMousePointer(MousePointer pointer) override;
    void printPreview(const std::function<void(Printer&)>& draw) override;

    // Moves the Find window off the active document's selection when it covers it.
    void keepFindOffSelection();

    // Called after a dialog (modal or modeless) handled an event and when a modeless one
    // closes, so the main window can redraw.
    std::function<void()> modelessChanged;
    // Called by quit() before the event loop is told to end.
    std::function<void()> quitting;

  private:
    QWidget& m_main;
    MdiDocumentWindows m_windows;
    QHash<const Dialog*, QPointer<QDialog>> m_modeless;
    QString m_programDirectory;
    // Made on first use: a printer loads the print system, a cost start-up need not pay.
    QPrinter& device();
    std::unique_ptr<QPrinter> m_device;
    std::unique_ptr<QtPrinter> m_printer;
    QString m_executableDirectory;
};

// The program's own directory: the executable's folder when writable, otherwise the
// per-user data folder, created on demand.
QString resolveProgramDirectory();

}  // namespace pageloom

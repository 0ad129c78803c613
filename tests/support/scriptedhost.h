// A host that answers from a queue of expected steps and records every message.
#pragma once

#include <QDateTime>
#include <deque>
#include <functional>
#include <variant>

#include "fakewindows.h"
#include "host/host.h"
#include "recordingprinter.h"

namespace pageloom {

struct ShownMessage {
    QString text;
    MessageStyle style = MessageStyle::Ok;
    QString title;  // as shown: "Pageloom" when none was given
};

class ScriptedHost : public Host {
  public:
    explicit ScriptedHost(QString programDirectory = {});
    ~ScriptedHost() override;

    // Steps, used in the order they were queued.
    void answerMessage(Answer result);
    void answerInput(const QString& text);
    void chooseOpenFile(std::optional<QString> path);
    void chooseSaveFile(std::optional<QString> path);
    void chooseColour(std::optional<quint32> colour);
    void choosePrint(std::optional<PrintRequest> request);
    // The script plays the user at the next modal dialog.
    void runDialog(std::function<void(Dialog&)> script);
    template <typename D>
    void runDialog(std::function<void(D&)> script) {
        runDialog([script](Dialog& d) { script(dynamic_cast<D&>(d)); });
    }

    // Steps not used yet; a test ends with none left.
    size_t pendingSteps() const { return m_steps.size(); }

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
    void clipboardClear() override { m_clipboard.reset(); }
    void clipboardSetText(const QString& text) override { m_clipboard = text; }
    QString clipboardText() const override { return m_clipboard.value_or(QString()); }
    bool clipboardHasText() const override { return m_clipboard.has_value(); }
    bool startProcess(const QString& program, const QStringList& arguments) override;
    QDateTime now() const override { return clock; }
    QString programDirectory() const override { return m_programDirectory; }
    QString dataDirectory() const override { return dataFolder; }
    QString executableDirectory() const override {
        return executableFolder.isEmpty() ? m_programDirectory : executableFolder;
    }
    QString currentDirectory() const override;
    bool setCurrentDirectory(const QString& path) override;
    void quit() override { quitCalled = true; }
    FakeWindows& windows() override { return m_windows; }
    bool openWithDesktop(const QString& path) override;
    QStringList dataDirectories() const override { return dataFolders; }

    // Printing
    RecordingPrinter& printer() override { return recorder; }
    void setMousePointer(MousePointer p) override { pointers << p; }
    // The next print preview lays its pages out on previewRecorder.
    void expectPreview();
    void printPreview(const std::function<void(Printer&)>& draw) override;
    RecordingPrinter recorder;
    RecordingPrinter previewRecorder;
    QList<MousePointer> pointers;  // every pointer set, in order

    QList<ShownMessage> messages;
    QList<FileDialogRequest> fileDialogs;
    QStringList inputPrompts;
    QList<QStringList> startedProcesses;  // program first, then its arguments
    bool processStarts = true;
    QDateTime clock;
    bool quitCalled = false;
    QList<const Dialog*> modelessShown;
    QStringList openedWithDesktop;  // every path handed to the desktop, opened or not
    bool desktopOpens = true;
    QStringList dataFolders;
    QString dataFolder;  // empty: no journal
    // The executable's folder when it is not the program's directory.
    QString executableFolder;

  private:
    struct Message {
        Answer result;
    };
    struct Input {
        QString text;
    };
    struct OpenFile {
        std::optional<QString> path;
    };
    struct SaveFile {
        std::optional<QString> path;
    };
    struct Colour {
        std::optional<quint32> colour;
    };
    struct Print {
        std::optional<PrintRequest> request;
    };
    struct DialogScript {
        std::function<void(Dialog&)> script;
    };
    struct Preview {};
    using Step =
        std::variant<Message, Input, OpenFile, SaveFile, Colour, Print, DialogScript, Preview>;

    template <typename T>
    T take(const char* what);

    std::deque<Step> m_steps;
    std::optional<QString> m_clipboard;
    QString m_programDirectory;
    FakeWindows m_windows;
};

}  // namespace pageloom

// A host that answers from a queue of expected steps and records every message.
#include "scriptedhost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <stdexcept>

namespace pageloom {

// Plays the user from a queue: a test first adds its steps, then each prompt of the code under
// test takes the front one through take(). Steps must therefore be queued in the order the prompts
// will come. Messages, input prompts and file dialog requests are recorded before the step is
// taken, so they can be read even if the step was wrong. The clock starts at a fixed time, which
// keeps results repeatable.
ScriptedHost::ScriptedHost(QString programDirectory)
    : clock(QDate(2004, 3, 7), QTime(9, 5)),
      m_programDirectory(programDirectory.isEmpty() ? QDir::currentPath() : programDirectory) {}

ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::answerMessage(Answer result) { m_steps.push_back(Message{result}); }
void ScriptedHost::answerInput(const QString& text) { m_steps.push_back(Input{text}); }
void ScriptedHost::chooseOpenFile(std::optional<QString> path) {
    m_steps.push_back(OpenFile{path});
}
void ScriptedHost::chooseSaveFile(std::optional<QString> path) {
    m_steps.push_back(SaveFile{path});
}
void ScriptedHost::chooseColour(std::optional<quint32> c) { m_steps.push_back(Colour{c}); }
void ScriptedHost::choosePrint(std::optional<PrintRequest> r) { m_steps.push_back(Print{r}); }
void ScriptedHost::runDialog(std::function<void(Dialog&)> s) { m_steps.push_back(DialogScript{s}); }

template <typename T>
T ScriptedHost::take(const char* what) {
    // Only the front step counts: with an input step queued before a message step, a message box
    // fails although its answer is waiting behind.
    if (m_steps.empty() || !std::holds_alternative<T>(m_steps.front())) {
        ADD_FAILURE() << "unexpected " << what
                      << (m_steps.empty() ? " (no step left)" : " (another step was next)");
        // ADD_FAILURE lets the code run on and there is no answer to return, so the exception
        // leaves the prompt.
        throw std::runtime_error("unexpected prompt");
    }
    // Copied out first, because pop_front destroys the element.
    T step = std::get<T>(m_steps.front());
    m_steps.pop_front();
    return step;
}

Answer ScriptedHost::messageBox(const QString& prompt, MessageStyle style, const QString& title) {
    messages.append({prompt, style, title.isEmpty() ? kApplicationTitle : title});
    return take<Message>(qPrintable("message \"" + prompt + "\"")).result;
}

QString ScriptedHost::inputBox(const QString& prompt, const QString&) {
    inputPrompts << prompt;
    return take<Input>("input box").text;
}

std::optional<QString> ScriptedHost::openFileDialog(const FileDialogRequest& request) {
    fileDialogs << request;
    return take<OpenFile>("open file dialog").path;
}

std::optional<QString> ScriptedHost::saveFileDialog(const FileDialogRequest& request) {
    fileDialogs << request;
    return take<SaveFile>("save file dialog").path;
}

std::optional<quint32> ScriptedHost::colourDialog() { return take<Colour>("colour dialog").colour; }

std::optional<PrintRequest> ScriptedHost::printDialog(const PrintRequest&) {
    return take<Print>("print dialog").request;
}

void ScriptedHost::showDialog(Dialog& dialog) {
    // The step is already off the queue when the script runs, so a prompt raised from inside the
    // script meets the next step.
    take<DialogScript>(qPrintable("dialog " + dialog.formName())).script(dialog);
}

void ScriptedHost::showModeless(Dialog& dialog) {
    // Showing the same dialog again leaves one entry, not two.
    if (!modelessShown.contains(&dialog)) modelessShown << &dialog;
}

bool ScriptedHost::isShown(const Dialog& dialog) const {
    // A finished dialog stays in the list, so isDone() decides whether it still counts as shown.
    return modelessShown.contains(&dialog) && !dialog.isDone();
}

bool ScriptedHost::startProcess(const QString& program, const QStringList& arguments) {
    startedProcesses << (QStringList{program} + arguments);
    // The outcome is a preset flag; no process is started.
    return processStarts;
}

bool ScriptedHost::openWithDesktop(const QString& path) {
    openedWithDesktop << path;
    return desktopOpens;
}

QString ScriptedHost::currentDirectory() const { return QDir::currentPath(); }

bool ScriptedHost::setCurrentDirectory(const QString& path) { return QDir::setCurrent(path); }

void ScriptedHost::expectPreview() { m_steps.push_back(Preview{}); }

void ScriptedHost::printPreview(const std::function<void(Printer&)>& draw) {
    // This step carries no answer: taking it only proves that a preview was expected at this
    // point.
    take<Preview>("print preview");
    draw(previewRecorder);
}

}  // namespace pageloom

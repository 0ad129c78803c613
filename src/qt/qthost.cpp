// The real host: Qt's message boxes, common dialogs, clipboard, processes and files.
#include "qt/qthost.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "dialogs/finddialog.h"
#include "qt/filedialog.h"
#include "qt/formtable.h"

namespace pageloom {

namespace {

// A common dialog belongs to the window that opened it (the modeless Configuration
// window, say), and that window and its focused control get the keys back after it.
class FocusReturn {
  public:
    explicit FocusReturn(QWidget& fallback)
        : m_focus(QApplication::focusWidget()),
          m_window(QApplication::activeWindow() ? QApplication::activeWindow() : &fallback) {}
    ~FocusReturn() {
        if (!m_window) return;
        m_window->activateWindow();
        if (m_focus && m_focus->window() == m_window) m_focus->setFocus(Qt::OtherFocusReason);
    }
    QWidget* parent() const { return m_window; }

  private:
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_window;
};

// Our texts hold tags ("<P>") and file names may too: never read them as rich text.
void showLabelsAsPlainText(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// A dialog the user cannot resize gets a close button only: minimising a modal box
// would take the whole program off the screen with it.
void closeButtonOnly(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}

// The width at which the window manager shows the whole title beside its buttons. Title
// fonts are bold and often larger than the program's; the buttons take about three
// title-bar heights.
int widthForTitle(const QWidget& dialog, const QString& title) {
    QFont font = dialog.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) * 5 / 4 + 4 * metrics.height() + 48;
}

// A message box sizes itself from its text and ignores a minimum width; a spacer across
// its grid is the width it keeps to.
void widenToTitle(QMessageBox& box, const QString& title) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return box.setMinimumWidth(widthForTitle(box, title));
    grid->addItem(
        new QSpacerItem(widthForTitle(box, title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

// Puts the focus on the first control in the dialog's Tab order the first time the
// dialog becomes active, after the dialog has placed it itself.
class FirstFieldOnActivation : public QObject {
  public:
    explicit FirstFieldOnActivation(QWidget& dialog) : m_dialog(dialog) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::WindowActivate) {
            m_dialog.removeEventFilter(this);
            QTimer::singleShot(0, &m_dialog, [dialog = &m_dialog] { focusFirstField(*dialog); });
        }
        return false;
    }

  private:
    static void focusFirstField(QWidget& dialog) {
        for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
            if (w->isVisibleTo(&dialog) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    QWidget& m_dialog;
};

}  // namespace

QtHost::QtHost(QWidget& mainWindow, QMdiArea& area, const QString& programDirectory)
    : m_main(mainWindow),
      m_windows(area),
      m_programDirectory(programDirectory.isEmpty() ? resolveProgramDirectory() : programDirectory),
      // A directory given by a test stands for both.
      m_executableDirectory(programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : programDirectory) {}

Answer QtHost::messageBox(const QString& prompt, MessageStyle style, const QString& title) {
    QMessageBox box(&m_main);
    const QString caption = title.isEmpty() ? kApplicationTitle : title;
    closeButtonOnly(box);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt)
                    .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style) {
        case MessageStyle::Stop:
            icon = QMessageBox::Critical;
            break;
        case MessageStyle::Warning:
            icon = QMessageBox::Warning;
            break;
        case MessageStyle::QuestionYesNo:
            icon = QMessageBox::Question;
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MessageStyle::WarningYesNoCancel:
            icon = QMessageBox::Warning;
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case MessageStyle::WarningYesNo:
            icon = QMessageBox::Warning;
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        default:
            break;
    }
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    if (buttons & QMessageBox::Cancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons & QMessageBox::No) {
        // Escape and the close box choose neither Yes nor No: a hidden Cancel reports it.
        QPushButton* neither = box.addButton(QMessageBox::Cancel);
        neither->setAutoDefault(false);
        neither->setFocusPolicy(Qt::NoFocus);
        neither->hide();
        box.setEscapeButton(neither);
    }
    widenToTitle(box, caption);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return (buttons & QMessageBox::Cancel) ? Answer::Cancel : Answer::Ok;
    }
}

QString QtHost::inputBox(const QString& prompt, const QString& title) {
    FocusReturn focus(m_main);
    QInputDialog box(focus.parent());
    const QString caption = title.isEmpty() ? kApplicationTitle : title;
    box.setObjectName(QStringLiteral("inputBox"));
    closeButtonOnly(box);
    box.setWindowTitle(caption);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    showLabelsAsPlainText(box);
    // The box lays itself out at its first size hint and keeps to its layout's minimum.
    box.minimumSizeHint();
    if (QLayout* layout = box.layout())
        layout->addItem(new QSpacerItem(widthForTitle(box, caption), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Fixed));
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

std::optional<QString> QtHost::openFileDialog(const FileDialogRequest& request) {
    FocusReturn focus(m_main);
    return runFileDialog(focus.parent(), request, FileDialogMode::Open);
}

std::optional<QString> QtHost::saveFileDialog(const FileDialogRequest& request) {
    FocusReturn focus(m_main);
    return runFileDialog(focus.parent(), request, FileDialogMode::Save);
}

std::optional<quint32> QtHost::colourDialog() {
    FocusReturn focus(m_main);
    const QColor colour = QColorDialog::getColor(Qt::white, focus.parent());
    if (!colour.isValid()) return std::nullopt;
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}

std::optional<PrintRequest> QtHost::printDialog(const PrintRequest& preset) {
    FocusReturn focus(m_main);
    // On the printer that prints, so the chosen device and file stay chosen.
    QPrintDialog dialog(&device(), focus.parent());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, 9999);
    if (preset.fromPage > 0) dialog.setFromTo(preset.fromPage, preset.toPage);
    if (preset.copies > 0) device().setCopyCount(preset.copies);
    // Qt's dialog gives the focus to its Print button when it comes up; the user's first
    // key belongs to the first field.
    FirstFieldOnActivation first(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const bool range = device().printRange() == QPrinter::PageRange;
    return PrintRequest{range ? device().fromPage() : 0, range ? device().toPage() : 0,
                        device().copyCount()};
}

void QtHost::showDialog(Dialog& dialog) {
    const std::unique_ptr<FormBase> form = createForm(dialog, &m_main, &m_windows);
    // A piece inserted while the dialog stays up (Next in a hub's dialog) shows at once in
    // the main window's save status.
    QObject::connect(form.get(), &FormBase::handled, form.get(), [this] {
        if (modelessChanged) modelessChanged();
    });
    form->exec();
}

void QtHost::showModeless(Dialog& dialog) {
    if (QDialog* shown = m_modeless.value(&dialog); shown && shown->isVisible()) {
        if (auto* form = qobject_cast<FormBase*>(shown)) form->runRefresh();
        shown->raise();
        shown->activateWindow();
        keepFindOffSelection();
        return;
    }
    std::unique_ptr<FormBase> made = createForm(dialog, &m_main, &m_windows);
    // Shown without blocking, so Qt owns it from here: it goes when it closes.
    FormBase* form = made.release();
    form->setModal(false);
    const Dialog* key = &dialog;
    QObject::connect(form, &QDialog::finished, form, [this, form, key] {
        if (m_modeless.value(key) == form) m_modeless.remove(key);
        form->deleteLater();
        if (modelessChanged) modelessChanged();
    });
    // A modeless form's events change the state behind the main window's back.
    QObject::connect(form, &FormBase::handled, form, [this] {
        keepFindOffSelection();
        if (modelessChanged) modelessChanged();
    });
    m_modeless.insert(key, form);
    form->show();
    keepFindOffSelection();
}

void QtHost::keepFindOffSelection() {
    QDialog* form = nullptr;
    for (auto it = m_modeless.constBegin(); it != m_modeless.constEnd(); ++it)
        if (dynamic_cast<const FindDialog*>(it.key())) form = it.value();
    MdiDocumentWindow* window = m_windows.active();
    if (!form || !form->isVisible() || !window) return;
    const QRect match = window->textArea().selectionOnScreen();
    const QRect frame = form->frameGeometry();
    if (match.isEmpty() || !frame.intersects(match)) return;
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    // Just below the match when it fits there, else just above it; on a screen too small
    // for either, on the side with more room.
    constexpr int gap = 8;
    const int below = match.bottom() + 1 + gap;
    const int above = match.top() - gap - frame.height();
    const int roomBelow = room.bottom() + 1 - below;
    int top = below;
    if (roomBelow < frame.height())
        top = above >= room.top() || match.top() - room.top() > roomBelow ? above : below;
    form->move(form->pos() + QPoint(0, top - frame.top()));
}

bool QtHost::isShown(const Dialog& dialog) const {
    QDialog* shown = m_modeless.value(&dialog);
    return shown && shown->isVisible();
}

void QtHost::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtHost::clipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtHost::clipboardText() const { return QGuiApplication::clipboard()->text(); }

bool QtHost::clipboardHasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool QtHost::startProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QString resolveProgramDirectory() {
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable()) return own;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

QString QtHost::programDirectory() const { return m_programDirectory; }

QString QtHost::dataDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
QString QtHost::executableDirectory() const { return m_executableDirectory; }

QString QtHost::currentDirectory() const { return QDir::currentPath(); }

bool QtHost::setCurrentDirectory(const QString& path) { return QDir::setCurrent(path); }

void QtHost::quit() {
    if (quitting) quitting();
    QCoreApplication::exit(0);
}

bool QtHost::openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QStringList QtHost::dataDirectories() const {
    const QString own = QCoreApplication::applicationDirPath();
    QStringList folders{own};
    // Where the install rules put the data, relative to the installed binary.
    folders << QDir::cleanPath(own + QLatin1Char('/') + QStringLiteral(PAGELOOM_DATA_FROM_BIN));
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("pageloom"),
                                         QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    return folders;
}

void QtHost::setMousePointer(MousePointer pointer) {
    MdiDocumentWindow* window = m_windows.active();
    if (!window) return;
    const bool busy = pointer == MousePointer::Hourglass;
    if (busy)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
    // Scintilla sets its own pointer over the text on every move.
    window->textArea().SendScintilla(
        QsciScintillaBase::SCI_SETCURSOR,
        busy ? QsciScintillaBase::SC_CURSORWAIT : QsciScintillaBase::SC_CURSORNORMAL);
}

void QtHost::printPreview(const std::function<void(Printer&)>& draw) {
    // The preview shows the whole document whatever the last job printed, and leaves the
    // printer's range as that job set it.
    QPrinter& printer = device();
    const QPrinter::PrintRange range = printer.printRange();
    const int from = printer.fromPage();
    const int to = printer.toPage();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintPreviewDialog dialog(&printer, &m_main);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* device) {
        QtPrinter pages(*device);
        // A print from the preview's own dialog may ask for a range of pages.
        if (device->printRange() == QPrinter::PageRange)
            pages.setPageRange(device->fromPage(), device->toPage());
        draw(pages);
    });
    // Large enough to read a page: most of the screen's height, a page's width.
    const QRect room =
        (m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int height = room.height() * 4 / 5;
    dialog.resize(qMin(room.width(), height * 9 / 10), height);
    dialog.exec();
    printer.setPrintRange(range);
    printer.setFromTo(from, to);
}

QPrinter& QtHost::device() {
    if (!m_device) m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_device;
}

QtPrinter& QtHost::printer() {
    if (!m_printer) m_printer = std::make_unique<QtPrinter>(device());
    return *m_printer;
}

}  // namespace pageloom

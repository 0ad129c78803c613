// What users of other editors reach for, on the real window: tips, the text's context
// menu, Ctrl+W and Close All, the modified mark, start folders, the window's place, tag
// completion.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "app/toolbar.h"
#include "core/commandids.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

class Conveniences : public WindowFixture {
  protected:
    void showWindow() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A message box took the focus: back to the document's text, as the user clicks it.
    void focusText(MdiDocumentWindow* w) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        w->textArea().setFocus();
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == &w->textArea(); }));
    }
    QString saveLabel() { return window.findChild<QLabel*>("lblSaveStatus")->text(); }
    // Answers every message box shown with the buttons in turn, recording the texts. Each
    // step schedules the next with the window as its context, so nothing outlives the test
    // and no step holds itself.
    void answerBoxes(QList<QMessageBox::StandardButton> buttons) {
        answerNext(std::make_shared<QList<QMessageBox::StandardButton>>(std::move(buttons)), 0);
    }
    void answerNext(std::shared_ptr<QList<QMessageBox::StandardButton>> queue, int delay) {
        QTimer::singleShot(delay, &window, [this, queue] {
            if (queue->isEmpty()) return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->button(queue->takeFirst())->click();
            }
            answerNext(queue, 10);
        });
    }
    // Looks at the file dialog once it is up, then takes its answer: a file, or Cancel.
    void atFileDialog(std::function<void(QFileDialog*)> act, int delay = 0) {
        QTimer::singleShot(delay, &window, [this, act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return atFileDialog(act, 10);
            act(dialog);
        });
    }
    // The completion list QScintilla shows, with its entries; empty when none is shown.
    static QStringList shownList(ScintillaTextArea& area) {
        QStringList entries;
        if (!area.isCompletionShown()) return entries;
        for (QListWidget* list : area.findChildren<QListWidget*>())
            if (list->isVisible())
                for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    QStringList asked;
};

// Exit ends the event loop, which a test has not started: the quit it leaves would end
// every modal dialog after it at once. The application's own loop takes it.
void takeQuit() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// QToolTip reads a tip as rich text when it looks like it; this is what it shows.
QString shownTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

TEST_F(Conveniences, ToolbarPicturesShowTheirHintAsTooltip) {
    showWindow();
    for (const ToolbarButton& b : toolbarButtons()) {
        SCOPED_TRACE(qPrintable(b.name));
        auto* button = window.findChild<QToolButton*>(b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(shownTip(button->toolTip()), b.hint);
    }
    // Shown on hovering, and the status strip shows the hint as before.
    auto* button = window.findChild<QToolButton*>("imgParagraph");
    QTest::mouseMove(button);
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(button, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(shownTip(QToolTip::text()), "Insert a paragraph start tag<P>.");
    EXPECT_EQ(window.findChild<QLabel*>("lblToolTip")->text(), "Insert a paragraph start tag<P>.");
    QToolTip::hideText();
}

TEST_F(Conveniences, SelectAllEndsTheEditMenusFirstGroupWithoutCtrlA) {
    QMenu* edit = window.findChild<QMenu*>("mnuEdit");
    QStringList firstGroup;
    for (QAction* a : edit->actions()) {
        if (a->isSeparator()) break;
        firstGroup << a->objectName();
    }
    EXPECT_EQ(firstGroup, QStringList({"mnuUndo", "mnuSelectAll"}));
    QAction* all = window.findChild<QAction*>("mnuSelectAll");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), "Select &All");
    EXPECT_TRUE(all->shortcut().isEmpty());
    EXPECT_FALSE(all->isEnabled());  // no document open
    EXPECT_EQ(window.findChild<QAction*>("mnuSaveAs")->shortcut(), QKeySequence("Ctrl+A"));
    ScintillaTextArea& area = openDocument("one two", 2, 1);
    all->trigger();
    EXPECT_EQ(area.selStart(), 0);
    EXPECT_EQ(area.selLength(), 7);
    EXPECT_EQ(window.state().documents.slot(1).saveStatus, SaveStatus::Saved);
}

TEST_F(Conveniences, ContextMenuOffersTheEditCommandsAndItsUndoIsTheProgramsUndo) {
    struct Case {
        qsizetype selStart, selLength;
        QString clipboard;
        QStringList enabled;
    };
    const QList<Case> cases = {
        {2, 0, {}, {"Undo", "Select &All"}},
        {0, 3, "clip", {"Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"}},
    };
    showWindow();
    ScintillaTextArea& area = openDocument("one two", 0, 3);
    trigger("mnuBold");  // a change of the program's own, for its Undo
    ASSERT_EQ(area.text(), "<B>one</B> two");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selLength);
        select(area, c.selStart, c.selLength);
        if (c.clipboard.isEmpty())
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(c.clipboard);
        QStringList items, enabled;
        QMenu* shown = nullptr;
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown) return;
            for (QAction* a : shown->actions()) {
                items << (a->isSeparator() ? "-" : a->text());
                if (!a->isSeparator() && a->isEnabled()) enabled << a->text();
            }
            shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                area.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(area.viewport(), &event);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, window.findChild<QMenu*>("mnuTextContext"));  // not QScintilla's own
        EXPECT_EQ(items, QStringList({"Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-",
                                      "Select &All"}));
        EXPECT_EQ(enabled, c.enabled);
    }
    // Its Undo takes back the bold as the Edit menu's does, and then reads "Redo".
    select(area, 3, 3);
    QMenu* context = window.findChild<QMenu*>("mnuTextContext");
    ASSERT_NE(context, nullptr);
    context->actions().first()->trigger();
    EXPECT_EQ(area.text(), "one two");
    EXPECT_EQ(window.findChild<QAction*>("mnuUndo")->text(), "Redo");
    EXPECT_EQ(context->actions().first()->text(), "Redo");
}

TEST_F(Conveniences, CtrlWClosesTheActiveWindowAndCtrlF4StaysHeading4) {
    showWindow();
    openWindow("a.html", "a");
    MdiDocumentWindow* b = openWindow("b.html", "b");
    b->textArea().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(b->textArea().text(), "<H4></H4>b");
    ASSERT_EQ(window.host().windows().all().size(), 2);
    // Changed now: Ctrl+W asks as File > Close does; Cancel keeps it.
    answerBoxes({QMessageBox::Cancel});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringList({"\"b.html\" has changed !\n\nDo you want to save it ?"}));
    EXPECT_EQ(window.host().windows().all().size(), 2);
    focusText(b);
    answerBoxes({QMessageBox::No});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(window.host().windows().all().size(), 1);
    EXPECT_EQ(window.host().windows().active()->caption(), "a.html");
    EXPECT_EQ(window.findChild<QAction*>("mnuClose")->shortcut(), QKeySequence("Ctrl+W"));
}

TEST_F(Conveniences, CloseAllAsksForEachChangedWindowAndStopsAtTheFirstCancel) {
    showWindow();
    MdiDocumentWindow* p = openWindow("p.html", "p");
    markActiveUnsaved(window.state(), window.host());
    openWindow("q.html", "q");
    markActiveUnsaved(window.state(), window.host());
    openWindow("r.html", "r");
    answerBoxes({QMessageBox::No, QMessageBox::Cancel});
    trigger("mnuCloseAll");
    // r closes unasked, q after its No, p stays at its Cancel.
    EXPECT_EQ(asked, QStringList({"\"q.html\" has changed !\n\nDo you want to save it ?",
                                  "\"p.html\" has changed !\n\nDo you want to save it ?"}));
    ASSERT_EQ(window.host().windows().all().size(), 1);
    EXPECT_EQ(window.host().windows().all().first(), p);
    EXPECT_EQ(window.state().openCount(), 1);
    asked.clear();
    answerBoxes({QMessageBox::No});
    trigger("mnuCloseAll");
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(window.host().windows().all().isEmpty());
    EXPECT_EQ(saveLabel(), "");
    EXPECT_EQ(window.findChild<QAction*>("mnuCloseAll")->text(), "Close &All");
}

TEST_F(Conveniences, EachWindowShowsItsModifiedMarkAndTheLabelFollowsTheActiveOne) {
    showWindow();
    MdiDocumentWindow* a = openWindow("a.html", "a");
    MdiDocumentWindow* b = openWindow("b.html", "b");
    b->textArea().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    EXPECT_TRUE(b->isWindowModified());
    EXPECT_FALSE(a->isWindowModified());
    EXPECT_EQ(b->caption(), "b.html");
    EXPECT_EQ(b->windowTitle(), "b.html[*]");
    EXPECT_EQ(saveLabel(), "Unsaved");
    const QList<std::pair<MdiDocumentWindow*, const char*>> steps = {
        {a, "Saved"}, {b, "Unsaved"}, {a, "Saved"}};
    for (const auto& [w, label] : steps) {
        window.mdiArea().setActiveSubWindow(w);
        EXPECT_EQ(saveLabel(), label) << qPrintable(w->caption());
    }
    // Saved, b loses its mark; a caption holding the mark's own text keeps it as written.
    window.mdiArea().setActiveSubWindow(b);
    trigger("mnuSave");
    EXPECT_FALSE(b->isWindowModified());
    a->setCaption("odd[*]name.html");
    EXPECT_EQ(a->caption(), "odd[*]name.html");
    EXPECT_EQ(a->windowTitle(), "odd[*][*]name.html[*]");
}

TEST_F(Conveniences, OpenAndSaveAsStartInTheDocumentsFolderElseTheLastFolderUsed) {
    QDir(dir.path()).mkpath("pages");
    QDir(dir.path()).mkpath("other");
    const QString pages = QDir(dir.path()).filePath("pages");
    const QString other = QDir(dir.path()).filePath("other");
    QFile file(QDir(other).filePath("b.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("b");
    file.close();

    // An open document with a folder: that folder.
    openWindow(QDir(pages).filePath("a.html"));
    QString startedIn;
    atFileDialog([&](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        d->selectFile(file.fileName());
        QMetaObject::invokeMethod(d, "accept");
    });
    trigger("mnuOpen");
    EXPECT_EQ(startedIn, pages);
    ASSERT_EQ(window.host().windows().all().size(), 2);
    // Now without a document: the folder last chosen.
    window.run("mnuCloseAll");
    ASSERT_TRUE(window.host().windows().all().isEmpty());
    atFileDialog([&](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        d->reject();
    });
    trigger("mnuOpen");
    EXPECT_EQ(startedIn, other);
    // An untitled document has no folder: Save As starts in the last one with its name.
    openWindow("Untitle1.html");
    QString name;
    atFileDialog([&](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        name = d->selectedFiles().value(0);
        d->reject();
    });
    trigger("mnuSaveAs");
    EXPECT_EQ(startedIn, other);
    EXPECT_EQ(name, QDir(other).filePath("Untitle1.html"));
    // Kept for the next run.
    MainWindow next(dir.path());
    EXPECT_EQ(QDir::fromNativeSeparators(next.state().lastFolder), other);
}

TEST_F(Conveniences, WindowComesBackAtItsPlaceAfterARestart) {
    struct Case {
        bool maximised;
        bool screenGone;  // the place kept is on no screen now
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(screen.left() + 30, screen.top() + 40, 700, 480);
    const QRect gone = place.translated(20000, 0);
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.maximised);
        SCOPED_TRACE(c.screenGone);
        auto first = std::make_unique<MainWindow>(dir.path());
        first->setWindowState(Qt::WindowNoState);  // as the round before left it, maybe not
        first->setGeometry(place);
        if (c.maximised) first->setWindowState(Qt::WindowMaximized);
        first->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
        ASSERT_EQ(first->isMaximized(), c.maximised);
        answerBoxes({QMessageBox::Yes});  // "Are you sure you want to Exit ?"
        first->run(QString::fromLatin1(ids::mnuExit));
        EXPECT_EQ(asked.size(), 1);
        asked.clear();
        takeQuit();
        first.reset();
        if (c.screenGone)
            QSettings(QSettings::IniFormat, QSettings::UserScope, "Pageloom", "view")
                .setValue("window/geometry", gone);
        MainWindow next(dir.path());
        EXPECT_EQ(next.windowState().testFlag(Qt::WindowMaximized), c.maximised);
        if (c.screenGone) {
            EXPECT_EQ(next.geometry().size(), place.size());
            EXPECT_EQ(next.geometry().center(), screen.center());
        } else {
            EXPECT_EQ(next.normalGeometry(), place);
        }
    }
}

TEST_F(Conveniences, TagCompletionOffersAttributesAndOneUndoTakesAChoiceBack) {
    showWindow();
    ScintillaTextArea& area = openDocument("");
    area.setFocus();
    // Plain text never brings the list up.
    for (QChar c : QString("Some plain words ")) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
        ASSERT_FALSE(area.isCompletionShown()) << qPrintable(area.text());
    }
    QTest::keyClicks(QApplication::focusWidget(), "<a");
    EXPECT_TRUE(shownList(area).contains("A"));
    EXPECT_TRUE(shownList(area).contains("ADDRESS"));
    QTest::keyClicks(QApplication::focusWidget(), " ");
    EXPECT_EQ(shownList(area), QStringList({"HREF=", "NAME=", "TITLE="}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(area.text(), "Some plain words <a NAME=");
    EXPECT_FALSE(area.isCompletionShown());
    trigger("mnuUndo");
    EXPECT_EQ(area.text(), "Some plain words <a ");
    // Escape closes the list and keeps what was typed.
    QTest::keyClicks(QApplication::focusWidget(), ">x</");
    EXPECT_EQ(shownList(area), QStringList({"</A>"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(area.isCompletionShown());
    EXPECT_EQ(area.text(), "Some plain words <a >x</");
}

}  // namespace
}  // namespace pageloom

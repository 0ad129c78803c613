// The dialogs by keyboard, in the real main window: every key goes to the widget that has the
// focus, as a user's key does; and what the dialogs look like to a screen reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "dialogs/bodydialog.h"
#include "ui/formbase.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// A name that is absent, or that belongs to a widget of another type than W, records a failure and
// yields null. It is EXPECT because gtest's ASSERT macros return void and cannot stand in a
// function with a result, so the caller goes on and has to cope with the null.
template <typename W = QWidget>
W* child(QWidget* form, const char* name) {
    W* w = form->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Gives the widget the focus and waits until the application says it has it.
bool focus(QWidget* w) {
    // Null fails here, so a test can write ASSERT_TRUE(focus(child(...))) and stop at a missing
    // widget.
    if (!w) return false;
    // QApplication::focusWidget() only knows the active window's focus, so the window is activated
    // before the widget is given the focus.
    w->activateWindow();
    // With the Tab reason a line edit selects all its text, as it does for a user who tabs into
    // it, so what is typed next replaces the old text.
    w->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
}
// A key pressed by the user: it goes to whatever has the focus.
void press(Qt::Key key) {
    QWidget* w = QApplication::focusWidget();
    // This ASSERT leaves press() only. The test goes on after the call, with the failure recorded.
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClick(w, key);
}
void typeAtFocus(const QString& text) {
    // The receiver is looked up once for the whole text: should the focus move while typing, the
    // remaining characters still go to the first widget.
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    for (QChar c : text) {
        // A character with no key of its own comes as the key's text alone.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
QString focusName() {
    QWidget* w = QApplication::focusWidget();
    // A placeholder rather than an empty name, so that a failed comparison tells "no focus" from a
    // widget without an objectName.
    return w ? w->objectName() : QStringLiteral("(none)");
}
// A user picks the entry from the box's list.
void pickEntry(QWidget* form, const char* box, int index) {
    auto* combo = child<QComboBox>(form, box);
    // setCurrentIndex() alone changes the entry but does not emit activated(), which Qt keeps for
    // a choice made by the user. Code listening to activated() would miss the pick without the
    // emit below.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
// Whatever a test left open is closed, so nothing hangs.
void closeIfOpen(QWidget* form) {
    // A dialog that the key under test has already closed is hidden and is left as it is; null and
    // widgets that are no QDialog are passed over too. Tests can therefore call this at the end of
    // an act whatever happened before.
    if (auto* dialog = qobject_cast<QDialog*>(form); dialog && dialog->isVisible())
        dialog->reject();
}
// What a screen reader announces a box by: its name, and the labels that name it.
QStringList announced(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    // Still a list of one entry, so front() holds for a widget without an interface as well.
    if (!face) return {QStringLiteral("(no interface)")};
    QStringList names{face->text(QAccessible::Name)};
    for (const auto& [label, relation] : face->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

// The tests share one order: the act for a dialog is registered first, then the dialog is opened,
// because the opening call returns only when the modal dialog is gone. The act must therefore
// leave the dialog closed, and results that exist only while it is up are copied to locals inside
// it and checked afterwards.
class DialogKeys : public WindowFixture {
  protected:
    // Opens a dialog from the hub form: the act runs at the sub-dialog, then both close.
    static std::function<void(QWidget*)> viaHub(const char* button, const QString& form,
                                                std::function<void(QWidget*)> act) {
        // The captures are copies, as the function runs long after viaHub() has returned. The
        // sub-dialog's act is registered before the click, which blocks while the sub-dialog is
        // up; the hub is closed once the click has come back.
        return [button, form, act](QWidget* hub) {
            atModal(form, [act](QWidget* f) {
                act(f);
                closeIfOpen(f);
            });
            child<QPushButton>(hub, button)->click();
            closeIfOpen(hub);
        };
    }
    static void atMessage(const QString& text, std::function<void(QMessageBox*)> act,
                          int tries = 200) {
        // Looks every 10 ms, about two seconds with the default 200 tries, and then records a
        // failure. The timer also fires inside the nested event loop of a dialog, so this can be
        // armed before the click that brings the message up. A box with another text is not
        // touched, and the looking goes on.
        QTimer::singleShot(10, [text, act, tries] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->text() == text) return act(box);
            if (tries > 0) return atMessage(text, act, tries - 1);
            ADD_FAILURE() << "no message " << qPrintable(text);
        });
    }
    QString saveStatus() { return window.findChild<QLabel*>("lblSaveStatus")->text(); }
};

TEST_F(DialogKeys, EnterOnAFocusedButtonPressesIt) {
    struct Case {
        const char* opener;
        const char* form;
        const char* button;
    };
    const Case cases[] = {
        {"imgLinks", "frmLinks", "cmdClear"},   {"imgImage", "frmImages", "cmdClear"},
        {"imgListing", "frmList", "cmdCancel"}, {"imgLine", "frmHR", "cmdCancel"},
        {"imgForms", "frmForms", "cmdCancel"},  {"imgTable", "frmTable", "cmdOK"},
        {"mnuAllTags", "frmTags", "cmdOK"},     {"imgBody", "frmBody", "cmdCancel"},
    };
    openDocument("a SEL b", 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        int presses = 0;
        atModal(c.form, [&](QWidget* f) {
            auto* button = child<QPushButton>(f, c.button);
            // Counting on the focused button itself tells its own press from one that went to the
            // dialog's default button: if Return on a focused cmdCancel pressed OK, the dialog
            // might close just the same, but the count would stay 0.
            QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
            ASSERT_TRUE(focus(button));
            press(Qt::Key_Return);
            closeIfOpen(f);
        });
        activate(QString::fromLatin1(c.opener));
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(DialogKeys, EnterInABoxActsAsOkOnce) {
    struct Case {
        const char* opener;
        const char* form;
        const char* box;
        const char* typed;
        const char* tag;  // what one OK puts in
    };
    // A text box and editable combo boxes, Body's among them.
    const Case cases[] = {
        {"imgLine", "frmHR", "txtSize", "5", "<HR"},
        {"imgImage", "frmImages", "cboSrc", "a.gif", "<IMG"},
        {"imgBody", "frmBody", "cboBackGroundImage", "b.gif", "<BODY BACKGROUND=\"b.gif\">"},
        {"imgLinks", "frmLinks", "cboHyperLink", "a.html", "<A HREF=\"a.html\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // A fresh document for each case, so the tag counted at the end can only come from this
        // case's Return.
        ScintillaTextArea& area = openDocument("a SEL b", 2, 3);
        bool closed = false;
        int runs = 0;
        atModal(c.form, [&](QWidget* f) {
            ASSERT_TRUE(focus(child(f, c.box)));
            typeAtFocus(c.typed);
            // Connected after the typing, so that only what Return sets off is counted.
            QObject::connect(static_cast<FormBase*>(f), &FormBase::handled, [&] { ++runs; });
            press(Qt::Key_Return);
            // Read before closeIfOpen(), which would hide the dialog in any case and make the
            // check worthless.
            closed = !f->isVisible();
            closeIfOpen(f);
        });
        activate(QString::fromLatin1(c.opener));
        EXPECT_TRUE(closed);
        EXPECT_EQ(runs, 1) << "the dialog's logic ran once for one Return";
        // The second guard against a double OK: the logic run twice could put the tag in twice.
        // Tags such as "<HR" are left open at the end because attributes may follow.
        EXPECT_EQ(area.text().count(c.tag), 1) << qPrintable(area.text());
    }
}

TEST_F(DialogKeys, TabEntersAnOptionGroupAtTheChosenOption) {
    // Chooses an option that is not the group's first, steps to the control before the
    // group and presses Tab.
    const auto tabInto = [](const char* option) {
        // Returns the act instead of running it, so the same steps serve a dialog opened directly
        // and one reached through viaHub().
        return [option](QWidget* f) {
            auto* chosen = child<QRadioButton>(f, option);
            ASSERT_NE(chosen, nullptr);
            chosen->click();
            QList<QAbstractButton*> group =
                chosen->group() ? chosen->group()->buttons() : QList<QAbstractButton*>{};
            // Without a QButtonGroup the radio buttons under the same parent are taken as the
            // group, which is how Qt makes them exclusive by default.
            if (group.isEmpty())
                for (QRadioButton* b : chosen->parentWidget()->findChildren<QRadioButton*>())
                    group << b;
            // With the first option chosen, a Tab that merely goes to the group's first button
            // would pass as well.
            ASSERT_NE(group.front(), chosen) << "choose an option other than the first";
            QWidget* before = group.front()->previousInFocusChain();
            // Walks back to a control that a user's Tab could really leave from: not in the group,
            // taking Tab focus, visible and enabled. Group members are skipped because the group's
            // first button need not be its first in the focus chain. The chain is a ring, so for a
            // group at the start of the form the walk goes on from the form's end.
            while (group.contains(qobject_cast<QAbstractButton*>(before)) ||
                   !(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() ||
                   !before->isEnabled())
                before = before->previousInFocusChain();
            ASSERT_TRUE(focus(before));
            press(Qt::Key_Tab);
            EXPECT_EQ(focusName(), option);
            // Space there keeps the choice.
            press(Qt::Key_Space);
            EXPECT_TRUE(chosen->isChecked());
        };
    };
    struct Case {
        const char* opener;
        const char* form;
        std::function<void(QWidget*)> act;
    };
    const QList<Case> cases = {
        {"imgLine", "frmHR", tabInto("optRight")},
        {"imgForms", "frmForms", viaHub("cmdAttribute", "frmFormAttribute", tabInto("optPost"))},
        {"imgTable", "frmTable", viaHub("cmdRow", "frmTableRow", tabInto("optBottom"))},
        {"imgTable", "frmTable", viaHub("cmdData", "frmHeadData", tabInto("optBottom"))},
    };
    openDocument("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        atModal(c.form, [&](QWidget* f) {
            c.act(f);
            // Closes the form for the direct case; viaHub() has already closed its hub, and then
            // this does nothing.
            closeIfOpen(f);
        });
        activate(QString::fromLatin1(c.opener));
    }
}

TEST_F(DialogKeys, AfterNextTheTypingGoesIntoTheBoxTheNextEntryStartsWith) {
    ScintillaTextArea& area = openDocument("");
    atModal("frmList", [](QWidget* f) {
        pickEntry(f, "cboListType", 3);  // Menu List
        ASSERT_TRUE(focus(child(f, "cboListItem")));
        typeAtFocus("one");
        ASSERT_TRUE(focus(child(f, "cmdNext")));
        // Space presses the focused button. No widget is given the focus by the test after this,
        // so "two" lands wherever Next has put it.
        press(Qt::Key_Space);
        EXPECT_EQ(focusName(), "cboListItem");
        typeAtFocus("two");
        // Return takes in the second entry and ends the dialog: "one" came in by Next, "two" by
        // this, which gives the two <LI> lines below.
        press(Qt::Key_Return);
        closeIfOpen(f);
    });
    click("imgListing");
    EXPECT_EQ(area.text(), "<MENU>\r\n   <LI>one\r\n   <LI>two\r\n\r\n</MENU>");

    // Here the typing starts in txtName but Next has to lead to txtCaption, so the box to return
    // to is not simply the one used last.
    atModal("frmForms", viaHub("cmdInput", "frmFormInput", [](QWidget* f) {
                ASSERT_TRUE(focus(child(f, "txtName")));
                typeAtFocus("a");
                ASSERT_TRUE(focus(child(f, "cmdNext")));
                press(Qt::Key_Space);
                EXPECT_EQ(focusName(), "txtCaption");
                typeAtFocus("Cap");
                EXPECT_EQ(child<QLineEdit>(f, "txtCaption")->text(), "Cap");
            }));
    click("imgForms");
}

TEST_F(DialogKeys, ListTypeQuestionLeftWithoutAnAnswerStopsAsYesDoes) {
    const QList<std::pair<const char*, std::function<void(QMessageBox*)>>> cases = {
        {"Escape", [](QMessageBox*) { press(Qt::Key_Escape); }},
        {"CloseBox", [](QMessageBox* box) { box->close(); }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        ScintillaTextArea& area = openDocument("a SEL b", 2, 3);
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        atModal("frmList", [&, leave = leave](QWidget* f) {
            ASSERT_TRUE(focus(child(f, "cboListItem")));
            typeAtFocus("one");
            // Armed before the click, since the question is asked inside it and blocks there until
            // answered.
            atMessage("Do you want to select list type ?", leave);
            child<QPushButton>(f, "cmdOK")->click();
            EXPECT_TRUE(f->isVisible()) << "the dialog stays open for a type to be picked";
            closeIfOpen(f);
        });
        click("imgListing");
        EXPECT_EQ(area.text(), "a SEL b");
    }
}

TEST_F(DialogKeys, TagCatalogueArrowsMoveAndEnterSpaceOrAClickPicks) {
    struct Case {
        const char* name;
        std::function<void(QListWidget*)> pick;
        const char* inserted;
    };
    const auto clickRow = [](int row, bool twice) {
        return [row, twice](QListWidget* list) {
            // Rows count from 0. The click goes to the viewport, whose coordinates
            // visualItemRect() uses.
            const QPoint at = list->visualItemRect(list->item(row)).center();
            if (twice)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        };
    };
    const QList<Case> cases = {
        {"Enter", [](QListWidget*) { press(Qt::Key_Return); }, "<EM></EM>"},
        {"Space", [](QListWidget*) { press(Qt::Key_Space); }, "<EM></EM>"},
        {"Click", clickRow(3, false), "<TT></TT>"},
        {"DoubleClick", clickRow(4, true), "<STRONG></STRONG>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScintillaTextArea& area = openDocument("a SEL b", 2, 3);
        atModal("frmTags", [&](QWidget* f) {
            child<QPushButton>(f, "cmdFormat")->click();
            auto* list = child<QListWidget>(f, "lstTags");
            ASSERT_TRUE(focus(list));
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            EXPECT_TRUE(f->isVisible()) << "an arrow key picked";
            EXPECT_EQ(area.text(), "a SEL b");
            // If an arrow key has already picked and closed the form, a second pick would only
            // blur the failure recorded above.
            if (f->isVisible()) c.pick(list);
            // The form may close a little after the event that picked, hence the wait;
            // closeIfOpen() then ends a dialog that never closed, so the test fails instead of
            // hanging.
            EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, 2000));
            closeIfOpen(f);
        });
        trigger("mnuAllTags");
        // The tag pair takes the place of the selection: "SEL", three characters from position 2,
        // is gone, and the text around it is kept.
        EXPECT_EQ(area.text(), QString("a ") + c.inserted + " b");
    }
}

TEST_F(DialogKeys, FontSizeBoxTakesWhateverIsTypedIntoIt) {
    // No dialog is opened here, so the main window itself must be active before its combo box can
    // have the focus.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ScintillaTextArea& area = openDocument("ab sel cd");
    auto* size = window.findChild<QComboBox*>("cboFontSize");
    for (const char* typed : {"9", "+8", "6"}) {
        SCOPED_TRACE(typed);
        area.setText("ab sel cd");
        select(area, 3, 3);
        ASSERT_TRUE(focus(size));
        // The box may still hold the round before's value. Typed without replacing it, "+8" after
        // "9" could become "9+8".
        size->lineEdit()->selectAll();
        typeAtFocus(typed);
        press(Qt::Key_Return);
        // For "+8" the selection from 3, length 3, is "sel", so the text becomes "ab <FONT
        // SIZE=+8>sel</FONT> cd": the sign is kept and no value is brought into a range.
        EXPECT_EQ(area.text(), QString("ab <FONT SIZE=") + typed + ">sel</FONT> cd")
            << qPrintable(area.text());
    }
}

TEST_F(DialogKeys, SaveStatusShowsAPieceInsertedWhileTheDialogIsUp) {
    openDocument("");
    QString shown;
    atModal("frmForms", viaHub("cmdInput", "frmFormInput", [&](QWidget* f) {
                ASSERT_TRUE(focus(child(f, "txtName")));
                typeAtFocus("a");
                child<QPushButton>(f, "cmdNext")->click();
                // Taken while both dialogs are still up; read after click() below, the label could
                // have been updated only on closing.
                shown = saveStatus();
            }));
    click("imgForms");
    EXPECT_EQ(shown, "Unsaved");
}

TEST_F(DialogKeys, GlossaryIsTakenAsTyped) {
    ScintillaTextArea& area = openDocument("");
    // A no-break space and a line separator: QTextDocument::toPlainText() turns the first into a
    // plain space and the second into a line feed, so a glossary read that way would fail here.
    const QString typed = QString::fromUtf8("a\u00A0b\u2028c");
    atModal("frmList", [&](QWidget* f) {
        pickEntry(f, "cboListType", 2);  // Definition List
        ASSERT_TRUE(focus(child(f, "cboListItem")));
        typeAtFocus("T");
        ASSERT_TRUE(focus(child(f, "txtGlossary")));
        typeAtFocus(typed);
        // Return has to do the insertion, since closeIfOpen() only rejects.
        press(Qt::Key_Return);
        closeIfOpen(f);
    });
    click("imgListing");
    EXPECT_TRUE(area.text().contains("<DD>" + typed + "\r\n")) << qPrintable(area.text());
}

TEST_F(DialogKeys, ListDialogKeepsItsWidthWhenTheStyleBoxAppears) {
    openDocument("");
    atModal("frmList", [](QWidget* f) {
        auto* ok = child<QPushButton>(f, "cmdOK");
        const int width = f->width();
        // The place is measured relative to the form, so a move of the whole dialog on the screen
        // does not count as a change.
        const QPoint place = ok->mapTo(f, QPoint());
        pickEntry(f, "cboListType", 0);  // Order List(numbered)
        EXPECT_TRUE(child(f, "cboTypeValue")->isVisible());
        EXPECT_EQ(f->width(), width);
        EXPECT_EQ(ok->mapTo(f, QPoint()), place);
        closeIfOpen(f);
    });
    click("imgListing");
}

// Some window managers give a dialog a minimise box although it asks for a close box only.
TEST_F(DialogKeys, AMinimisedDialogComesStraightBack) {
    openDocument("");
    atModal("frmHR", [](QWidget* f) {
        const Qt::WindowFlags flags = f->windowFlags();
        EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Stands in for a minimise box of the window manager. The dialog's return is awaited
        // because window state changes may come through later events.
        f->showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isMinimized() && f->isVisible(); }, 2000));
        closeIfOpen(f);
    });
    click("imgLine");
}

TEST_F(DialogKeys, EachBoxIsAnnouncedByItsOwnLabel) {
    struct Case {
        const char* opener;
        const char* form;
        QList<std::pair<const char*, const char*>> boxes;  // objectName, announced name
    };
    const QList<Case> cases = {
        {"imgLine", "frmHR", {{"txtSize", "Size :"}, {"txtWidth", "Width :"}}},
        {"imgLinks",
         "frmLinks",
         {{"txtCaption", "Caption of Link :"},
          {"cboLinkType", "Link Type:"},
          {"cboHyperLink", "URL of the documents"},
          {"txtTitle", "Title="}}},
        {"imgImage", "frmImages", {{"cboSrc", "SRC="}, {"cboAlign", "ALIGN="}}},
        {"imgListing", "frmList", {{"cboListType", "List Type"}, {"cboTypeValue", "Attributes:"}}},
    };
    openDocument("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        atModal(c.form, [&](QWidget* f) {
            for (const auto& [box, name] : c.boxes)
                if (QWidget* w = child(f, box))
                    EXPECT_TRUE(announced(w).contains(name))
                        << box << ": " << qPrintable(announced(w).join(" | "));
            closeIfOpen(f);
        });
        activate(QString::fromLatin1(c.opener));
    }
    // The Configuration window is not modal.
    trigger("mnuConfig");
    QWidget* config = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmConfig" && w->isVisible()) config = w;
    ASSERT_NE(config, nullptr);
    // front() is the box's own accessible name, so a related label alone would not do here.
    EXPECT_EQ(announced(child(config, "txtBrowser")).front(), "Browser");
    closeIfOpen(config);
}

TEST_F(DialogKeys, BodyPreviewLabelsAreReachedByTabAndChosenBySpace) {
    openDocument("");
    atModal("frmBody", [](QWidget* f) {
        ASSERT_TRUE(focus(child(f, "cboBackGroundImage")));
        QStringList reached;
        // Ten presses for five rows of a label and a colour box each.
        for (int i = 0; i < 10; ++i) {
            press(Qt::Key_Tab);
            reached << focusName();
        }
        // Row by row down the preview, each label before its colour box.
        EXPECT_EQ(reached.join(' '),
                  "lblText txtTextColor lblLink txtLinkColor lblActiveLink txtAlinkColor "
                  "lblFollowLink txtVlinkColor lblBackGround txtBackColor");
        // A cast to a reference throws std::bad_cast if the form's logic is of another type, so no
        // null check is needed.
        auto& logic = dynamic_cast<BodyDialog&>(static_cast<FormBase*>(f)->logic());
        // Space is pressed only if the label took the focus; otherwise it would go to another
        // control and might change that one.
        if (focus(child(f, "lblLink"))) press(Qt::Key_Space);
        EXPECT_EQ(logic.target(), BodyDialog::Link);
        closeIfOpen(f);
    });
    click("imgBody");
}

}  // namespace
}  // namespace pageloom

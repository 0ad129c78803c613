// The HTML-form builder's real forms: their controls, and the markup they put into a real
// document window of the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/mainwindow.h"
#include "dialogs/htmlformhubdialog.h"
#include "dialogs/htmlforminputdialog.h"
#include "dialogs/htmlformoptiondialog.h"
#include "dialogs/htmlformselectdialog.h"
#include "dialogs/htmlformtagdialog.h"
#include "dialogs/htmlformtextareadialog.h"
#include "qt/formtable.h"
#include "qt/qthost.h"
#include "state/commonoperations.h"
#include "windowfixture.h"

namespace pageloom {
namespace {

// Tests the builder's forms in two ways: some are created directly from their logic objects and
// inspected, others are used in whole sessions started from the menu or the toolbar. In a session
// the forms are modal and the call that opens them returns only when the last one has closed, so
// the user's actions are queued beforehand and timers play them inside the nested event loops.
// Each entry form hands control back to the hub, which is why the step lists alternate between the
// two. The markup collects in the document, where its exact text is compared.
const QString CRLF = QStringLiteral("\r\n");

// One thing the user does at a modal window, named by its objectName (or "QMessageBox").
struct Step {
    // Compared with the modal widget's objectName and also with its class name, which is how a
    // message box is matched.
    QString window;
    std::function<void(QWidget*)> act;
};

// Uses EXPECT because GoogleTest's ASSERT cannot return from a function with a result. A missing
// control is thus recorded as a failure and null comes back, so callers that go on must check for
// it.
template <typename W = QWidget>
W* child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
void clickIn(QWidget* form, const char* name) {
    if (auto* b = child<QAbstractButton>(form, name)) b->click();
}
// Adds key presses to whatever the box holds; nothing is cleared first.
void type(QWidget* form, const char* name, const QString& text) {
    if (auto* box = child<QLineEdit>(form, name)) QTest::keyClicks(box, text);
}
// Return in a box stands for the user accepting the form from the keyboard, where other steps
// click OK.
void enter(QWidget* form, const char* name) {
    if (auto* box = child<QLineEdit>(form, name)) QTest::keyClick(box, Qt::Key_Return);
}

class FormBuilderWidgets : public WindowFixture {
  protected:
    // Plays the steps one after another, each once its window is the modal one. The next
    // step is armed before a step acts, since the act may open a nested modal loop.
    static void play(QList<Step> steps, int tries = 300) {
        // Ends the chain: the last step arms an empty list.
        if (steps.isEmpty()) return;
        // The list is captured by value because this call returns long before the timer fires.
        // With 5 ms between looks and 300 retries, a step waits at least about 1.5 seconds for its
        // window before it counts as missing.
        QTimer::singleShot(5, [steps, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            const Step& step = steps.front();
            if (modal && (modal->objectName() == step.window ||
                          step.window == modal->metaObject()->className())) {
                // The next step starts with a full count of tries, however many this one used up.
                play(steps.mid(1));
                return step.act(modal);
            }
            if (tries > 0) return play(steps, tries - 1);
            ADD_FAILURE() << "no modal " << qPrintable(step.window);
            // Rejecting the innermost dialog makes the one beneath it the active modal, so the
            // loop works outwards until none is left and the test can return.
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();  // never hang
        });
    }
    QString saveStatus() { return window.findChild<QLabel*>("lblSaveStatus")->text(); }
};

// The label beside a box (its buddy), or a button's own caption.
QString captionOf(QWidget* form, QWidget* control) {
    // Buttons come first because they carry their own text and need no buddy label.
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == control) return label->text();
    // Also an expected value: the caption box of the input form is listed with it.
    return "(no label)";
}

TEST_F(FormBuilderWidgets, EachFormShowsItsTitleControlsAndCaptions) {
    Host& host = window.host();
    // Showing a form must insert nothing, so the sink itself fails the test when called.
    const HtmlFormSnippetSink none = [](const HtmlFormSnippet&) { ADD_FAILURE() << "inserted"; };
    struct Case {
        // The form is created from a reference to this object, so it must outlive the form; the
        // list of cases keeps it until after the loop.
        std::shared_ptr<Dialog> logic;
        const char* title;
        QList<std::pair<const char*, const char*>> controls;  // objectName, caption
    };
    const QList<Case> cases = {
        {std::make_shared<HtmlFormHubDialog>(host, none),
         "Forms",
         {{"cmdAttribute", "Forms"},
          {"cmdInput", "Input"},
          {"cmdTextArea", "Text Area"},
          {"cmdSelect", "Select"},
          {"cmdCaption", "Option Item"},
          {"cmdOK", "OK"},
          {"cmdCancel", "Cancel"}}},
        {std::make_shared<HtmlFormTagDialog>(host, none),
         "Attribute of Forms",
         {{"txtAction", "Action ="},
          {"optGet", "Get"},
          {"optPost", "Post"},
          {"cboEnctype", "Enctype "},
          {"cmdOK", "OK"},
          {"cmdCancel", "Cancel"}}},
        {std::make_shared<HtmlFormInputDialog>(host, none),
         "Input of Forms",
         {{"txtCaption", "(no label)"},
          {"optCaptionLeft", "Left"},
          {"optCaptionRight", "Right"},
          {"optText", "Text"},
          {"optCheckBox", "CheckBox"},
          {"optRadio", "Radio"},
          {"optSubmit", "Submit"},
          {"optReset", "Reset"},
          {"optImage", "Image"},
          {"optHidden", "Hidden"},
          {"optPassword", "Password"},
          {"optFile", "File"},
          {"txtName", "Name ="},
          {"txtSize", "Size ="},
          {"txtValue", "Value ="},
          {"txtMaxLenght", "MaxLenght="},
          {"txtSrc", "SRC ="},
          {"cboAlign", "Align ="},
          {"cmdOK", "OK"},
          {"cmdNext", "Next"},
          {"cmdCancel", "Cancel"}}},
        {std::make_shared<HtmlFormSelectDialog>(host, none),
         "Select of Forms",
         {{"txtName", "Name ="},
          {"txtSize", "Size ="},
          {"chkMultiple", "Multiple"},
          {"cmdOK", "OK"},
          {"cmdCancel", "Cancel"}}},
        {std::make_shared<HtmlFormOptionDialog>(host, none),
         "Option For Select",
         {{"txtOption", "Select Item:"},
          {"txtValue", "Value :"},
          {"cmdOK", "OK"},
          {"cmdNext", "Next"},
          {"cmdCancel", "Cancel"}}},
        {std::make_shared<HtmlFormTextAreaDialog>(host, none),
         "TextArea of Forms",
         {{"txtName", "Name ="},
          {"txtRow", "Row ="},
          {"txtColumn", "Column ="},
          {"cmdOK", "OK"},
          {"cmdCancel", "Cancel"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.logic->formName()));
        // The form has the main window as parent but is owned here. It is destroyed at the end of
        // each round, which also takes it off the parent's list of children.
        std::unique_ptr<FormBase> form(createForm(*c.logic, &window));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), c.logic->formName());
        EXPECT_EQ(form->windowTitle(), c.title);
        form->show();
        for (const auto& [name, caption] : c.controls) {
            QWidget* control = child(form.get(), name);
            if (!control) continue;
            EXPECT_EQ(captionOf(form.get(), control), caption) << name;
        }
        form->hide();
    }
}

TEST_F(FormBuilderWidgets, InputFormFollowsTheTypeChosen) {
    QList<HtmlFormSnippet> inserted;
    HtmlFormInputDialog logic(window.host(), [&](const HtmlFormSnippet& s) { inserted << s; });
    std::unique_ptr<FormBase> form(createForm(logic, &window));
    form->show();
    auto* caption = child<QRadioButton>(form.get(), "optCaptionLeft");
    EXPECT_TRUE(child<QRadioButton>(form.get(), "optText")->isChecked());
    EXPECT_TRUE(caption->isChecked());
    auto* align = child<QComboBox>(form.get(), "cboAlign");
    EXPECT_EQ(align->count(), 9);
    EXPECT_EQ(align->currentText(), "Left");

    // Ties each flag to its control. The type table describes shown and emptied boxes as bit sets,
    // which are tested against these flags below.
    const struct {
        InputBox box;
        const char* name;
    } boxes[] = {{NameBox, "txtName"},           {ValueBox, "txtValue"}, {SizeBox, "txtSize"},
                 {MaxLengthBox, "txtMaxLenght"}, {SrcBox, "txtSrc"},     {AlignBox, "cboAlign"}};
    // A click on the type already chosen is no new choice: what was typed stays.
    type(form.get(), "txtName", "kept");
    clickIn(form.get(), "optText");
    EXPECT_EQ(child<QLineEdit>(form.get(), "txtName")->text(), "kept");
    clickIn(form.get(), "optFile");  // so that each type below is a change
    for (const InputType& t : inputTypes()) {
        SCOPED_TRACE(t.option);
        // Every enabled line edit gets an x before the type changes, so a box that must come out
        // empty was not simply empty already. The alignment combo is no QLineEdit and is passed
        // over.
        for (const auto& b : boxes)
            if (auto* box = qobject_cast<QLineEdit*>(child(form.get(), b.name));
                box && box->isEnabled())
                QTest::keyClicks(box, "x");
        clickIn(form.get(), t.option);
        EXPECT_EQ(logic.typeWord(), t.word);
        for (const auto& b : boxes) {
            QWidget* box = child(form.get(), b.name);
            EXPECT_EQ(box->isVisible(), bool(t.shown & b.box)) << b.name;
            // A box's label has to appear and vanish with it, or a caption would stand beside
            // nothing.
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->buddy() == box) {
                    EXPECT_EQ(label->isVisible(), box->isVisible()) << b.name;
                }
            // Only boxes the type marks as emptied are checked; what the others hold is left open.
            if (auto* line = qobject_cast<QLineEdit*>(box); line && (t.emptied & b.box)) {
                EXPECT_EQ(line->text(), "") << b.name;
            }
        }
        EXPECT_EQ(child(form.get(), "txtName")->isEnabled(), t.nameEnabled);
    }

    // Picked from the list the alignment is bare, typed it is quoted.
    clickIn(form.get(), "optImage");
    // Emitting the signal stands for the user's pick of entry 3, without opening the list.
    emit align->activated(3);
    EXPECT_EQ(logic.alignment(), "Middle");
    // Clearing first makes the typed text the whole value, so "Up" does not end up joined to
    // "Middle".
    align->lineEdit()->clear();
    QTest::keyClicks(align->lineEdit(), "Up");
    EXPECT_EQ(logic.alignment(), "\"Up\"");
    // Enter in the combo acts as OK: an Image without SRC is refused with a message.
    type(form.get(), "txtName", "pic");
    type(form.get(), "txtSrc", "p.gif");
    QTest::keyClick(align->lineEdit(), Qt::Key_Return);
    // One snippet and a hidden form show that Return accepted the entry exactly once.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0].text,
              "<INPUT TYPE=\"Image\" Name=\"pic\" SRC=\"p.gif\" ALIGN=\"Up\"><BR>" + CRLF);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormBuilderWidgets, FormTagAndInputFieldsGoIntoTheDocument) {
    // Selects "SEL", which the markup replaces; "ab " and " cd" must survive on either side.
    ScintillaTextArea& area = openDocument("ab SEL cd", 3, 3);
    // Queued before the menu item is triggered, since that call does not return until the hub
    // closes.
    play({
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdAttribute"); }},
        {"frmFormAttribute",
         [](QWidget* d) {
             type(d, "txtAction", "/cgi-bin/guest");
             clickIn(d, "optGet");
             auto* enctype = child<QComboBox>(d, "cboEnctype");
             EXPECT_EQ(enctype->currentText(), "");
             // The box stays blank until an entry is picked; entry 0 must then supply the full
             // encoding name.
             emit enctype->activated(0);
             EXPECT_EQ(enctype->currentText(), "application/x-www-form-urlencoded");
             enter(d, "txtAction");
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdInput"); }},
        {"frmFormInput",
         [](QWidget* d) {
             type(d, "txtCaption", "Your name:");
             type(d, "txtName", "user");
             type(d, "txtSize", "30");
             // Next inserts the field and keeps the form open, so this same step can go on to a
             // second field without a trip through the hub.
             clickIn(d, "cmdNext");
             // The boxes are empty for the next field; the type stays.
             EXPECT_EQ(child<QLineEdit>(d, "txtCaption")->text(), "");
             EXPECT_EQ(child<QLineEdit>(d, "txtName")->text(), "");
             EXPECT_EQ(child<QLineEdit>(d, "txtSize")->text(), "");
             EXPECT_TRUE(child<QRadioButton>(d, "optText")->isChecked());
             clickIn(d, "optSubmit");
             type(d, "txtName", "go");
             type(d, "txtValue", "Send");
             clickIn(d, "cmdOK");
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdInput"); }},
        {"frmFormInput",
         [](QWidget* d) {
             // A Reset button takes no name, so its markup below is the TYPE alone.
             clickIn(d, "optReset");
             EXPECT_FALSE(child(d, "txtName")->isEnabled());
             clickIn(d, "cmdOK");  // a Reset button from OK as from Next
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdOK"); }},
    });
    window.findChild<QAction*>("mnuForms")->trigger();
    const QString form =
        "<FORM METHOD=GET ACTION=\"/cgi-bin/guest\" "
        "ENCTYPE=application/x-www-form-urlencoded>" +
        CRLF;
    const QString fields = "Your name:<INPUT TYPE=\"text\" Name=\"user\" SIZE=30><BR>" + CRLF +
                           "<INPUT TYPE=\"SUBMIT\" Name=\"go\" VALUE=\"Send\"><BR>" + CRLF +
                           "<INPUT TYPE=\"RESET\"><BR>" + CRLF;
    // The fields land inside the form element, followed by one more line break before the closing
    // tag.
    EXPECT_EQ(area.text(), "ab " + form + fields + CRLF + "</FORM> cd");
    // The 3 counts "ab ". The caret must stand right after the last field, ahead of that extra
    // break and the closing tag, where the next field would go.
    EXPECT_EQ(area.selStart(), 3 + form.size() + fields.size());
    EXPECT_EQ(saveStatus(), "Unsaved");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormBuilderWidgets, SelectOptionsAndTextAreaGoIntoTheDocumentFromTheToolbar) {
    ScintillaTextArea& area = openDocument("", 0, 0);
    play({
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdSelect"); }},
        {"frmFormSelect",
         [](QWidget* d) {
             type(d, "txtName", "colour");
             type(d, "txtSize", "3");
             clickIn(d, "chkMultiple");
             // Accepts the select form, which brings the hub back for the next step.
             enter(d, "txtSize");
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdCaption"); }},
        {"frmFormOption",
         [](QWidget* d) {
             type(d, "txtOption", "Red");
             type(d, "txtValue", "r");
             // The first option goes in and the form stays open with empty boxes for the second
             // one.
             clickIn(d, "cmdNext");
             EXPECT_EQ(child<QLineEdit>(d, "txtValue")->text(), "");
             // No value is typed for this option, so its tag must come out without a VALUE
             // attribute.
             type(d, "txtOption", "Green");
             enter(d, "txtOption");
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdTextArea"); }},
        {"frmFormTextArea",
         [](QWidget* d) {
             type(d, "txtName", "comments");
             type(d, "txtRow", "4");
             type(d, "txtColumn", "40");
             enter(d, "txtColumn");
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdCancel"); }},
    });
    auto* forms = window.findChild<QToolButton*>("imgForms");
    ASSERT_NE(forms, nullptr);
    forms->click();
    // The second option is indented by three spaces and the first is not, because the text must
    // match to the character.
    const QString inside = "<OPTION VALUE=\"r\">Red" + CRLF + "   <OPTION>Green" + CRLF +
                           "<TEXTAREA  Name=\"comments\" ROWS=4 COLS=40></TEXTAREA><BR>" + CRLF;
    // The hub was left with Cancel, and what the entry forms had already inserted must stay all
    // the same.
    EXPECT_EQ(area.text(),
              "<SELECT  Name=\"colour\" SIZE=3 MULTIPLE>" + CRLF + inside + CRLF + "</SELECT>");
    EXPECT_EQ(saveStatus(), "Unsaved");
}

TEST_F(FormBuilderWidgets, RefusedEntryShowsItsWarningAndTheBuilderStaysOpen) {
    ScintillaTextArea& area = openDocument("text", 4, 0);
    play({
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdAttribute"); }},
        {"frmFormAttribute",
         [](QWidget* d) {
             // Enter in the combo asks once, not twice.
             QTest::keyClick(child<QComboBox>(d, "cboEnctype")->lineEdit(), Qt::Key_Return);
         }},
        {"QMessageBox",
         [](QWidget* w) {
             EXPECT_EQ(static_cast<QMessageBox*>(w)->text(), "You must enter the Action !");
             // Closing the message must lead back to the same form. The next step waits for that
             // form, so a second message in its place would make the step run out of tries.
             static_cast<QMessageBox*>(w)->accept();
         }},
        {"frmFormAttribute", [](QWidget* d) { clickIn(d, "cmdCancel"); }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdTextArea"); }},
        {"frmFormTextArea",
         [](QWidget* d) {
             // The name is filled in but the rows are not, so the warning must be the one about
             // rows.
             type(d, "txtName", "t");
             clickIn(d, "cmdOK");
         }},
        {"QMessageBox",
         [](QWidget* w) {
             auto* box = static_cast<QMessageBox*>(w);
             EXPECT_EQ(box->text(), "You must enter number of rows for this text area !");
             EXPECT_EQ(box->windowTitle(), "Pageloom");
             EXPECT_EQ(box->icon(), QMessageBox::Warning);
             box->accept();
         }},
        {"frmFormTextArea",
         [](QWidget* d) {
             // A refusal must not cost the user what was already typed.
             EXPECT_EQ(child<QLineEdit>(d, "txtName")->text(), "t");
             static_cast<QDialog*>(d)->close();  // the close box cancels
         }},
        {"frmForms", [](QWidget* hub) { clickIn(hub, "cmdOK"); }},
    });
    window.findChild<QAction*>("mnuForms")->trigger();
    EXPECT_EQ(area.text(), "text");
    // Refused and cancelled entries must not mark the document as changed either.
    EXPECT_EQ(window.state().documents.slot(1).saveStatus, SaveStatus::Saved);
}

TEST_F(FormBuilderWidgets, WithoutADocumentTheFormsButtonDoesNothing) {
    // If a form did open, the click below would block in its event loop. This timer would then
    // fire inside that loop, record the failure and reject the form, so the test ends instead of
    // hanging.
    QTimer::singleShot(100, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "opened " << qPrintable(modal->objectName());
            modal->reject();
        }
    });
    window.findChild<QToolButton*>("imgForms")->click();
    EXPECT_FALSE(window.findChild<QAction*>("mnuForms")->isEnabled());
    // The undo state must still be the one from start-up, so the click left no trace there.
    EXPECT_EQ(window.state().undo.direction, UndoDirection::StartUp);
}

}  // namespace
}  // namespace pageloom

// The HTML-form builder: the hub, the five builders, their snippets, messages and carry-over.
#include <gtest/gtest.h>

#include "dialogs/htmlformhubdialog.h"
#include "dialogs/htmlforminputdialog.h"
#include "dialogs/htmlformoptiondialog.h"
#include "dialogs/htmlformselectdialog.h"
#include "dialogs/htmlformtagdialog.h"
#include "dialogs/htmlformtextareadialog.h"
#include "editing/formcommands.h"
#include "editing/undo.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Each line break the builders write is compared as two characters, which matters wherever the
// tests count back from the end of a piece.
const QString CRLF = QStringLiteral("\r\n");

// What the user does in the hub.
using HubScript = std::function<void(ScriptedHost&, HtmlFormHubDialog&)>;

// Plays one builder from the hub's button.
template <typename D>
HubScript use(void (HtmlFormHubDialog::*button)(), std::function<void(D&)> script) {
    // Captures by value, so the returned script can sit in a table and run long after this call.
    // The dialog script is handed to the host before the button is pressed, because the press
    // opens the dialog and the host must already know what to play in it.
    return [button, script](ScriptedHost& host, HtmlFormHubDialog& hub) {
        host.runDialog<D>(script);
        (hub.*button)();
    };
}
// This wrapper and the four after it name the dialog type in their parameter. A bare lambda can
// then be passed, since it converts to the std::function, whereas use() could not deduce D from a
// lambda.
HubScript formTag(std::function<void(HtmlFormTagDialog&)> s) {
    return use(&HtmlFormHubDialog::formTag, s);
}
HubScript input(std::function<void(HtmlFormInputDialog&)> s) {
    return use(&HtmlFormHubDialog::input, s);
}
HubScript select(std::function<void(HtmlFormSelectDialog&)> s) {
    return use(&HtmlFormHubDialog::select, s);
}
HubScript option(std::function<void(HtmlFormOptionDialog&)> s) {
    return use(&HtmlFormHubDialog::optionItem, s);
}
HubScript textArea(std::function<void(HtmlFormTextAreaDialog&)> s) {
    return use(&HtmlFormHubDialog::textArea, s);
}

// Fixture for tests that go through the real command: openDocument() or openWindow() first, then
// build(), then checks on the active area, the save status and the undo record.
class FormBuilder : public EditorFixture {
  protected:
    // "a SEL b" with SEL selected.
    void openDocument() {
        // The selection covers offsets 2 to 4, so a piece that replaces it gives "a " + piece + "
        // b" and starts at offset 2. The expectations below count from that 2.
        openWindow("page.html", "a SEL b");
        activeArea().setSelStart(2);
        activeArea().setSelLength(3);
    }
    // Opens the hub by the Forms command, plays the script, closes the hub with OK.
    void build(const HubScript& script) {
        // The hub's script is registered before openHtmlForms() for the same reason as in use():
        // the command opens the hub, and the script has to be waiting. Builder dialogs then run
        // nested inside this one.
        host.runDialog<HtmlFormHubDialog>([this, script](HtmlFormHubDialog& hub) {
            script(host, hub);
            // The hub is closed with OK even when the builders were cancelled or refused, so those
            // tests show that OK alone adds nothing to the document.
            hub.ok();
        });
        openHtmlForms(state, host);
    }
    // Reads slot 1, the place the single document takes once the state is fresh. A test that
    // opened a second document would need another slot.
    SaveStatus saveStatus() const { return state.documents.slot(1).saveStatus; }
};

// One row per dialog path. A row gives the script, the exact text it must insert and how far
// before the end of that text the caret must stand, and the loop below plays it on a new document.
TEST_F(FormBuilder, EachPieceReplacesTheSelectionAndLeavesTheCaretWhereTheNextOneGoes) {
    struct Case {
        const char* name;
        HubScript script;
        QString inserted;
        // Zero suits pieces that end in a line break, as the next piece follows them. Paired tags
        // need the caret on the empty line between them: "</FORM>" is 7 characters plus 2 for the
        // line break before it, hence 9, and "</SELECT>" gives 9 + 2 = 11.
        qsizetype caretBack = 0;  // from the end of the inserted text
    };
    const QList<Case> cases = {
        {"FormTagWithTheListedEncoding", formTag([](HtmlFormTagDialog& d) {
             d.actionChanged("/cgi-bin/guest");
             // The encoding is taken from the dialog's own list and is written without quotes,
             // unlike the action. The next row leaves it unset and the attribute disappears
             // altogether.
             d.enctypeChanged(HtmlFormTagDialog::enctypeItems()[0]);
             d.ok();
         }),
         "<FORM METHOD=POST ACTION=\"/cgi-bin/guest\" ENCTYPE=application/x-www-form-urlencoded>" +
             CRLF + CRLF + "</FORM>",
         9},
        {"FormTagWithOnlyAnAction", formTag([](HtmlFormTagDialog& d) {
             d.actionChanged("x.cgi");
             d.ok();
         }),
         "<FORM METHOD=POST ACTION=\"x.cgi\">" + CRLF + CRLF + "</FORM>", 9},
        {"FormTagGetByEnter", formTag([](HtmlFormTagDialog& d) {
             // Both methods are clicked so that the row proves the last click wins: the tag must
             // say GET and not the POST the dialog opens with.
             d.postClicked();
             d.getClicked();
             d.actionChanged("a \"b\"");  // taken as typed, not escaped
             d.enterPressed();
         }),
         "<FORM METHOD=GET ACTION=\"a \"b\"\">" + CRLF + CRLF + "</FORM>", 9},
        {"TextWithCaptionOnTheLeft", input([](HtmlFormInputDialog& d) {
             // No type is chosen here, so the row relies on the dialog opening as a text field.
             // The value is left empty and therefore has no VALUE attribute, and SIZE is written
             // bare while the name is quoted.
             d.captionChanged("Your name:");
             d.nameChanged("user");
             d.sizeChanged("30");
             d.ok();
         }),
         "Your name:<INPUT TYPE=\"text\" Name=\"user\" SIZE=30><BR>" + CRLF},
        {"SubmitWithAValue", input([](HtmlFormInputDialog& d) {
             d.typeChosen(HtmlFormInputDialog::Submit);
             d.nameChanged("go");
             d.valueChanged("Send");
             d.ok();
         }),
         "<INPUT TYPE=\"SUBMIT\" Name=\"go\" VALUE=\"Send\"><BR>" + CRLF},
        {"OnlyANameByEnter", input([](HtmlFormInputDialog& d) {
             d.nameChanged("n");
             d.enterPressed();
         }),
         "<INPUT TYPE=\"text\" Name=\"n\"><BR>" + CRLF},
        {"CaptionOnTheRight", input([](HtmlFormInputDialog& d) {
             d.captionChanged(" name");
             // With the caption on the right it goes between the tag and the <BR>, and its leading
             // space is kept as typed.
             d.captionRightClicked();
             d.nameChanged("n");
             d.ok();
         }),
         "<INPUT TYPE=\"text\" Name=\"n\"> name<BR>" + CRLF},
        {"ImageWithTheDefaultAlignment", input([](HtmlFormInputDialog& d) {
             // The alignment is not touched, yet ALIGN=Left is written: the preselected first item
             // counts as a choice.
             d.typeChosen(HtmlFormInputDialog::Image);
             d.nameChanged("map");
             d.sourceChanged("map.gif");
             d.ok();
         }),
         "<INPUT TYPE=\"Image\" Name=\"map\" SRC=\"map.gif\" ALIGN=Left><BR>" + CRLF},
        {"ImageAlignmentPickedIsBareTypedIsQuoted", input([](HtmlFormInputDialog& d) {
             d.typeChosen(HtmlFormInputDialog::Image);
             d.nameChanged("a");
             d.sourceChanged("a.gif");
             // Index 7 counts from zero in alignItems(), which gives BaseLine. Next keeps the
             // Image type, so the second image needs no typeChosen(). Its "Middle" is also a list
             // item, but because it was typed it comes out in quotes.
             d.alignPicked(7);
             d.next();
             d.nameChanged("b");
             d.sourceChanged("b.gif");
             d.alignTyped("Middle");
             d.ok();
         }),
         "<INPUT TYPE=\"Image\" Name=\"a\" SRC=\"a.gif\" ALIGN=BaseLine><BR>" + CRLF +
             "<INPUT TYPE=\"Image\" Name=\"b\" SRC=\"b.gif\" ALIGN=\"Middle\"><BR>" + CRLF},
        {"ImageAlignmentTypedAwayIsOmitted", input([](HtmlFormInputDialog& d) {
             d.typeChosen(HtmlFormInputDialog::Image);
             d.nameChanged("a");
             d.sourceChanged("a.gif");
             // Typing something and then clearing it leaves the box empty. The attribute is then
             // dropped and does not fall back to the default Left.
             d.alignTyped("M");
             d.alignTyped("");
             d.ok();
         }),
         "<INPUT TYPE=\"Image\" Name=\"a\" SRC=\"a.gif\"><BR>" + CRLF},
        {"PasswordWithAMaximumLength", input([](HtmlFormInputDialog& d) {
             d.typeChosen(HtmlFormInputDialog::Password);
             d.nameChanged("pw");
             d.maxLengthChanged("8");
             d.ok();
         }),
         "<INPUT TYPE=\"password\" Name=\"pw\" MAXLENGTH=8><BR>" + CRLF},
        {"ValueOfATextFieldIsGoneForAFile", input([](HtmlFormInputDialog& d) {
             // The value is given twice, once before the switch to File and once while its box is
             // hidden. Neither may reach the tag, so what counts is the type at the moment of
             // inserting and not the text a box holds.
             d.valueChanged("v");
             d.typeChosen(HtmlFormInputDialog::File);
             d.nameChanged("f");
             d.valueChanged("typed while hidden");
             d.ok();
         }),
         "<INPUT TYPE=\"file\" Name=\"f\"><BR>" + CRLF},
        {"SizeOfATextFieldIsGoneForACheckBox", input([](HtmlFormInputDialog& d) {
             // The size and maximum length are filled while the type is still text. Switching to a
             // check box must leave both out of the tag.
             d.sizeChanged("30");
             d.maxLengthChanged("9");
             d.typeChosen(HtmlFormInputDialog::CheckBox);
             d.nameChanged("c");
             d.ok();
         }),
         "<INPUT TYPE=\"CHECKBOX\" Name=\"c\"><BR>" + CRLF},
        {"ResetByNextWithoutAName", input([](HtmlFormInputDialog& d) {
             // Reset is the type that needs no name, so Next inserts at once, here a bare tag. The
             // second Next adds a caption and a value, and the closing Cancel takes neither piece
             // back.
             d.typeChosen(HtmlFormInputDialog::Reset);
             d.next();
             d.valueChanged("Clear");
             d.captionChanged("Start again:");
             d.next();
             d.cancel();
         }),
         "<INPUT TYPE=\"RESET\"><BR>" + CRLF +
             "Start again:<INPUT TYPE=\"RESET\" VALUE=\"Clear\"><BR>" + CRLF},
        {"ResetByOkAsByNext", input([](HtmlFormInputDialog& d) {
             // OK inserts a Reset button although the name is empty. For a text field the same
             // empty name makes OK close without inserting anything.
             d.typeChosen(HtmlFormInputDialog::Reset);
             d.valueChanged("Clear");
             d.ok();
         }),
         "<INPUT TYPE=\"RESET\" VALUE=\"Clear\"><BR>" + CRLF},
        {"SelectionListWithEverything", select([](HtmlFormSelectDialog& d) {
             // The expected tag has two spaces after SELECT, and the comparison is exact, so both
             // must stay. TEXTAREA below has the same spacing.
             d.nameChanged("colour");
             d.sizeChanged("3");
             d.multipleClicked(true);
             d.ok();
         }),
         "<SELECT  Name=\"colour\" SIZE=3 MULTIPLE>" + CRLF + CRLF + "</SELECT>", 11},
        {"SelectionListMultipleUncheckedByEnter", select([](HtmlFormSelectDialog& d) {
             d.nameChanged("s");
             // Checked and then unchecked, so the row shows that MULTIPLE follows the box's last
             // state.
             d.multipleClicked(true);
             d.multipleClicked(false);
             d.enterPressed();
         }),
         "<SELECT  Name=\"s\">" + CRLF + CRLF + "</SELECT>", 11},
        {"OptionsByNextThenOk", option([](HtmlFormOptionDialog& d) {
             // The two buttons write different starts: Next puts the option at the start of the
             // line, while OK and Enter put three spaces before it. The exact texts here and in
             // the next row depend on that.
             d.itemChanged("Red");
             d.valueChanged("r");
             d.next();
             d.itemChanged("Green");
             d.ok();
         }),
         "<OPTION VALUE=\"r\">Red" + CRLF + "   <OPTION>Green" + CRLF},
        {"OptionValueTypedAwayAndEnter", option([](HtmlFormOptionDialog& d) {
             d.itemChanged("Blue");
             d.valueChanged("b");
             // A value that was typed and then cleared counts as not given: the result has no
             // VALUE attribute, not an empty one.
             d.valueChanged("");
             d.enterPressed();
         }),
         "   <OPTION>Blue" + CRLF},
        {"TextArea", textArea([](HtmlFormTextAreaDialog& d) {
             d.nameChanged("comments");
             d.rowsChanged("4");
             d.columnsChanged("40");
             d.ok();
         }),
         "<TEXTAREA  Name=\"comments\" ROWS=4 COLS=40></TEXTAREA><BR>" + CRLF},
        {"TextAreaByEnter", textArea([](HtmlFormTextAreaDialog& d) {
             d.nameChanged("t");
             // Rows and columns only have to be filled in. Letters pass and are copied into the
             // tag as typed, without quotes.
             d.rowsChanged("x");
             d.columnsChanged("y");
             d.enterPressed();
         }),
         "<TEXTAREA  Name=\"t\" ROWS=x COLS=y></TEXTAREA><BR>" + CRLF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new EditorState, and the previous one lives in this local until the end
        // of the pass. The host is shared between rows, so its windows are destroyed separately.
        // Taking index 0 until the count is zero works because the list shrinks with each call.
        EditorState fresh;
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openDocument();
        build(c.script);
        EXPECT_EQ(activeArea().text(), "a " + c.inserted + " b");
        // For the list named "s" the opening tag has 18 characters and the whole piece 18 + 4 + 9
        // = 31. The caret is expected at 2 + 31 - 11 = 22, just after the first line break, where
        // an option belongs.
        EXPECT_EQ(activeArea().selStart(), 2 + c.inserted.size() - c.caretBack);
        EXPECT_EQ(activeArea().selLength(), 0);
        EXPECT_EQ(saveStatus(), SaveStatus::Unsaved);
        EXPECT_TRUE(host.messages.isEmpty());
        // The hub emptied the inserted text; no builder records its piece.
        EXPECT_EQ(state.undo.replacedText, "SEL");
        // The undo record must still describe the selection as it was before the first piece:
        // "SEL" at offset 2. The undo test further down depends on exactly this record.
        EXPECT_EQ(state.undo.replacedStart, 2);
        EXPECT_EQ(state.undo.insertedText, "");
        EXPECT_EQ(state.undo.insertedLength, 0);
    }
}

// Four builders run in one visit to the hub, with no caret movement in between. It works only if
// each leaves the caret where the next must write: the fields after the form's opening line, the
// options inside the list.
TEST_F(FormBuilder, PiecesBuiltOneAfterAnotherLandInsideTheFormAndTheList) {
    openWindow("page.html");
    build([](ScriptedHost& host, HtmlFormHubDialog& hub) {
        formTag([](HtmlFormTagDialog& d) {
            d.actionChanged("/go");
            d.ok();
        })(host, hub);
        input([](HtmlFormInputDialog& d) {
            d.nameChanged("who");
            d.next();
            // Next has kept the text type, so the second field must switch. Choosing a type
            // empties the name, which is why the name is set after it and not before.
            d.typeChosen(HtmlFormInputDialog::Submit);
            d.nameChanged("send");
            d.ok();
        })(host, hub);
        select([](HtmlFormSelectDialog& d) {
            d.nameChanged("c");
            d.ok();
        })(host, hub);
        option([](HtmlFormOptionDialog& d) {
            d.itemChanged("Red");
            d.next();
            d.itemChanged("Blue");
            d.ok();
        })(host, hub);
    });
    // The list ends with an empty line before "</SELECT>": the last option brings its own line
    // break and the list's second one still follows it. The form's second line break likewise
    // stands between "</SELECT>" and "</FORM>".
    EXPECT_EQ(activeArea().text(), "<FORM METHOD=POST ACTION=\"/go\">" + CRLF +
                                       "<INPUT TYPE=\"text\" Name=\"who\"><BR>" + CRLF +
                                       "<INPUT TYPE=\"SUBMIT\" Name=\"send\"><BR>" + CRLF +
                                       "<SELECT  Name=\"c\">" + CRLF + "<OPTION>Red" + CRLF +
                                       "   <OPTION>Blue" + CRLF + CRLF + "</SELECT>" + CRLF +
                                       "</FORM>");
}

// Every refusal: its message, title and style, and nothing inserted or marked.
TEST_F(FormBuilder, RefusalsShowTheirMessageAndKeepTheDialogOpen) {
    struct Case {
        const char* name;
        std::function<void(ScriptedHost&, HtmlFormHubDialog&)> script;
        QString message;
        QString title;
    };
    // The answer is queued before the act because the message appears, and needs its reply, during
    // it. The dialog must then still be open, and cancelling it lets the hub's script go on. The
    // table's scripts hold this helper by reference, which is sound because both live until the
    // test ends.
    const auto refused = [this](auto& d, auto act) {
        host.answerMessage(Answer::Ok);
        act(d);
        EXPECT_FALSE(d.isDone());
        d.cancel();
    };
    const QList<Case> cases = {
        {"FormTagWithoutAction",
         formTag([&](HtmlFormTagDialog& d) { refused(d, [](HtmlFormTagDialog& d) { d.ok(); }); }),
         "You must enter the Action !", "Pageloom"},
        {"FormTagActionTypedAwayByEnter", formTag([&](HtmlFormTagDialog& d) {
             // The action is filled and then cleared, so the check must look at the current text
             // and not at whether the box was ever edited. Enter has to refuse just as OK does.
             refused(d, [](HtmlFormTagDialog& d) {
                 d.actionChanged("x");
                 d.actionChanged("");
                 d.enterPressed();
             });
         }),
         "You must enter the Action !", "Pageloom"},
        {"InputNextWithoutName", input([&](HtmlFormInputDialog& d) {
             // Next with an empty name asks for one, whereas OK in the same situation closes
             // quietly. That is why this row uses Next, and why the texts typed so far must
             // survive the refusal.
             refused(d, [](HtmlFormInputDialog& d) {
                 d.captionChanged("c");
                 d.valueChanged("v");
                 d.next();
                 EXPECT_EQ(d.captionText(), "c");  // unchanged
                 EXPECT_EQ(d.value(), "v");
             });
         }),
         "You must give a name for input field !", "Pageloom"},
        {"ImageWithoutSourceAtNext", input([&](HtmlFormInputDialog& d) {
             // The name is filled in so that the missing source is the only thing left to refuse.
             // Without it Next would ask for the name instead.
             refused(d, [](HtmlFormInputDialog& d) {
                 d.typeChosen(HtmlFormInputDialog::Image);
                 d.nameChanged("i");
                 d.captionChanged("c");
                 d.next();
                 EXPECT_EQ(d.name(), "i");  // all fields kept
                 EXPECT_EQ(d.captionText(), "c");
             });
         }),
         "Please enter the URL of the Image !", "Pageloom"},
        {"ImageWithoutSourceAtOk", input([&](HtmlFormInputDialog& d) {
             refused(d, [](HtmlFormInputDialog& d) {
                 d.typeChosen(HtmlFormInputDialog::Image);
                 d.nameChanged("i");
                 d.sourceChanged("x");
                 d.sourceChanged("");
                 d.ok();
                 EXPECT_EQ(d.name(), "i");
             });
         }),
         "Please enter the URL of the Image !", "Pageloom"},
        {"SelectWithoutName", select([&](HtmlFormSelectDialog& d) {
             // The list builder refuses an empty name on OK itself, unlike the input builder,
             // which treats it as being finished.
             refused(d, [](HtmlFormSelectDialog& d) {
                 d.sizeChanged("3");
                 d.ok();
                 EXPECT_EQ(d.size(), "3");
             });
         }),
         "You must give a name for select field !", "Pageloom"},
        {"SelectWithoutNameByEnter", select([&](HtmlFormSelectDialog& d) {
             refused(d, [](HtmlFormSelectDialog& d) { d.enterPressed(); });
         }),
         "You must give a name for select field !", "Pageloom"},
        {"OptionNextWithoutItem", option([&](HtmlFormOptionDialog& d) {
             // Only Next complains about a missing item, since OK without one just closes. This
             // message also carries its own title, "Option", so the title is stored per row.
             refused(d, [](HtmlFormOptionDialog& d) {
                 d.valueChanged("v");
                 d.next();
                 EXPECT_EQ(d.value(), "v");
             });
         }),
         "You must enter your option !", "Option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        std::swap(state, fresh);
        // The host collects messages across rows and is not replaced with the state, so the list
        // is emptied here. Otherwise the count of one would fail from the second row on.
        host.messages.clear();
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openDocument();
        build(c.script);
        // An assertion that stops the test, because the next lines read element 0.
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].title, c.title);
        EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
        // The selected text is still there, so a refused builder has not even removed the
        // selection.
        EXPECT_EQ(activeArea().text(), "a SEL b");
        EXPECT_EQ(saveStatus(), SaveStatus::Saved);
    }
}

TEST_F(FormBuilder, TextAreaAsksForNameRowsAndColumnsInThatOrder) {
    openDocument();
    build(textArea([this](HtmlFormTextAreaDialog& d) {
        // One answer for each of the four refusals to come. The fifth OK has every box filled and
        // shows no message, so it needs none.
        for (int i = 0; i < 4; ++i) host.answerMessage(Answer::Ok);
        d.ok();
        d.rowsChanged("4");  // the name is still asked first
        d.ok();
        d.nameChanged("t");
        // With the name now given, clearing the rows makes the next refusal about rows. Filling
        // them again moves the one after to the columns, so the four messages run name, name,
        // rows, columns.
        d.rowsChanged("");
        d.ok();
        d.rowsChanged("4");
        d.ok();
        EXPECT_FALSE(d.isDone());
        // Checked between the last refusal and the successful OK, to show that the document
        // becomes unsaved through the insertion and not through the attempts.
        EXPECT_EQ(saveStatus(), SaveStatus::Saved);
        d.columnsChanged("9");
        d.ok();
        EXPECT_TRUE(d.isDone());
    }));
    QStringList shown;
    for (const ShownMessage& m : host.messages) {
        shown << m.text;
        EXPECT_EQ(m.title, "Pageloom");
        EXPECT_EQ(m.style, MessageStyle::Warning);
    }
    EXPECT_EQ(shown, QStringList({"You must enter the name for the text area !",
                                  "You must enter the name for the text area !",
                                  "You must enter number of rows for this text area !",
                                  "You must enter number of columns for this text area !"}));
    EXPECT_EQ(activeArea().text(),
              "a <TEXTAREA  Name=\"t\" ROWS=4 COLS=9></TEXTAREA><BR>" + CRLF + " b");
}

// Choosing a type: the word it writes, the boxes it shows, whether the name is enabled,
// the boxes it empties, and the line it gives with every shown box filled.
TEST_F(FormBuilder, InputTypeTable) {
    // One-letter aliases keep the table readable. They are combined with | into sets, so the test
    // relies on each box having a bit of its own.
    enum : unsigned {
        N = NameBox,
        V = ValueBox,
        S = SizeBox,
        M = MaxLengthBox,
        R = SrcBox,
        A = AlignBox
    };
    // The shown and emptied sets are separate because they differ. Image and File clear the value
    // although they hide its box, and the alignment is in no emptied set. A text type leaves the
    // hidden source as it was.
    struct Case {
        int type;
        const char* option;
        unsigned shown;
        bool nameEnabled;
        unsigned emptied;
        QString tag;  // with name n, value v, size s, max length m, source r
    };
    const QList<Case> cases = {
        {HtmlFormInputDialog::Text, "optText", N | V | S | M, true, N | V | S | M,
         R"(<INPUT TYPE="text" Name="n" VALUE="v" SIZE=s MAXLENGTH=m>)"},
        {HtmlFormInputDialog::CheckBox, "optCheckBox", N | V, true, N | V,
         R"(<INPUT TYPE="CHECKBOX" Name="n" VALUE="v">)"},
        {HtmlFormInputDialog::Radio, "optRadio", N | V, true, N | V,
         R"(<INPUT TYPE="RADIO" Name="n" VALUE="v">)"},
        {HtmlFormInputDialog::Submit, "optSubmit", N | V, true, N | V,
         R"(<INPUT TYPE="SUBMIT" Name="n" VALUE="v">)"},
        {HtmlFormInputDialog::Reset, "optReset", N | V, false, N | V,
         R"(<INPUT TYPE="RESET" VALUE="v">)"},
        {HtmlFormInputDialog::Image, "optImage", N | R | A, true, N | V | R,
         R"(<INPUT TYPE="Image" Name="n" SRC="r" ALIGN=Left>)"},
        {HtmlFormInputDialog::Hidden, "optHidden", N | V | S | M, true, N | V | S | M,
         R"(<INPUT TYPE="HIDDEN" Name="n" VALUE="v" SIZE=s MAXLENGTH=m>)"},
        {HtmlFormInputDialog::Password, "optPassword", N | V | S | M, true, N | V | S | M,
         R"(<INPUT TYPE="password" Name="n" VALUE="v" SIZE=s MAXLENGTH=m>)"},
        {HtmlFormInputDialog::File, "optFile", N | S | M, true, N | V | S | M,
         R"(<INPUT TYPE="file" Name="n" SIZE=s MAXLENGTH=m>)"},
    };
    // The sizes must match before the loop indexes inputTypes() by type. It also makes a newly
    // added type fail here until it gets its own row.
    ASSERT_EQ(inputTypes().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_STREQ(inputTypes()[c.type].option, c.option);
        // The dialog is built directly, without hub or document, and its snippets are collected
        // through the callback. Only the tag and the boxes are under test here.
        QList<HtmlFormSnippet> inserted;
        HtmlFormInputDialog d(host, [&](const HtmlFormSnippet& s) { inserted << s; });
        d.captionChanged("cap");
        // Gives the alignment box a text of its own, so that the loop below can tell "kept" from
        // "emptied" for that box as well.
        d.alignTyped("x");
        d.nameChanged("old");
        d.valueChanged("old");
        d.sizeChanged("old");
        d.maxLengthChanged("old");
        d.sourceChanged("old");
        // The boxes were filled while the type was Text, so for the first row this chooses the
        // type already set. Its boxes must be emptied all the same.
        d.typeChosen(c.type);
        const std::pair<unsigned, QString> boxes[] = {{N, d.name()},   {V, d.value()},
                                                      {S, d.size()},   {M, d.maxLength()},
                                                      {R, d.source()}, {A, d.alignText()}};
        for (const auto& [box, text] : boxes) {
            SCOPED_TRACE(box);
            // Masking with one box's bit gives zero or non-zero. For Image, N | R | A masked with
            // V is 0, so the value box must be hidden.
            EXPECT_EQ(d.isShown(InputBox(box)), bool(c.shown & box));
            EXPECT_EQ(text.isEmpty(), bool(c.emptied & box));
        }
        EXPECT_EQ(d.isEnabled(NameBox), c.nameEnabled);
        EXPECT_EQ(d.captionText(), "cap");  // the caption group never changes
        // Puts the list's first item in place of the typed "x". Otherwise the Image row would
        // write the typed text in quotes and not ALIGN=Left.
        d.alignPicked(0);
        // Reset shows the name box but disables it, so the test leaves it alone, and the expected
        // tag has no name.
        if (c.nameEnabled) d.nameChanged("n");
        // From here the boxes are filled whether or not the type shows them. The exact tag then
        // proves that hidden ones are left out: Image ignores v, s and m, and a check box ignores
        // s, m and r.
        d.valueChanged("v");
        d.sizeChanged("s");
        d.maxLengthChanged("m");
        d.sourceChanged("r");
        d.ok();
        ASSERT_EQ(inserted.size(), 1);
        EXPECT_EQ(inserted[0].text, "cap" + c.tag + "<BR>" + CRLF);
        EXPECT_TRUE(d.isDone());
    }
}

TEST_F(FormBuilder, InputDialogOpensWithTextLeftAndTheFirstAlignment) {
    // The callback itself reports a failure, so an insertion at any point of the test is caught
    // without a separate check.
    HtmlFormInputDialog d(host, [](const HtmlFormSnippet&) { ADD_FAILURE() << "inserted"; });
    EXPECT_EQ(d.type(), HtmlFormInputDialog::Text);
    EXPECT_EQ(d.typeWord(), "text");
    EXPECT_EQ(d.captionSide(), HtmlFormInputDialog::Side::Left);
    EXPECT_EQ(HtmlFormInputDialog::alignItems(),
              QStringList({"Left", "Right", "Top", "Middle", "Bottom", "TextTop", "AbsMiddle",
                           "BaseLine", "AbsBottom"}));
    EXPECT_EQ(d.alignText(), "Left");
    EXPECT_EQ(d.alignment(), "Left");
    for (const QString& v :
         {d.captionText(), d.name(), d.value(), d.size(), d.maxLength(), d.source()})
        EXPECT_TRUE(v.isEmpty());
    d.ok();  // an empty name closes without inserting or asking
    EXPECT_TRUE(d.isDone());
}

TEST_F(FormBuilder, InputNextKeepsTypeSideAndAlignmentAndEmptiesTheRest) {
    openDocument();
    build(input([](HtmlFormInputDialog& d) {
        d.typeChosen(HtmlFormInputDialog::Image);
        d.captionRightClicked();
        // Index 3 is Middle, which differs from the default Left. The checks after Next can
        // therefore tell a kept alignment from a reset one.
        d.alignPicked(3);
        d.captionChanged(" go");
        d.nameChanged("a");
        d.sourceChanged("a.gif");
        d.next();
        EXPECT_FALSE(d.isDone());
        EXPECT_EQ(d.type(), HtmlFormInputDialog::Image);
        EXPECT_EQ(d.captionSide(), HtmlFormInputDialog::Side::Right);
        EXPECT_EQ(d.alignment(), "Middle");
        EXPECT_EQ(d.alignText(), "Middle");
        for (const QString& v :
             {d.captionText(), d.name(), d.value(), d.size(), d.maxLength(), d.source()})
            EXPECT_TRUE(v.isEmpty());
        // Only the name and source are given for the second image. Its tag must still say
        // ALIGN=Middle without quotes, so the choice survives as a picked item, and the first
        // caption must not appear again.
        d.nameChanged("b");
        d.sourceChanged("b.gif");
        d.next();
        d.ok();  // empty name: closes, nothing more
        EXPECT_TRUE(d.isDone());
    }));
    EXPECT_EQ(activeArea().text(),
              "a <INPUT TYPE=\"Image\" Name=\"a\" SRC=\"a.gif\" ALIGN=Middle> go<BR>" + CRLF +
                  "<INPUT TYPE=\"Image\" Name=\"b\" SRC=\"b.gif\" ALIGN=Middle><BR>" + CRLF + " b");
}

TEST_F(FormBuilder, OptionNextEmptiesBothBoxesSoTheNextItemHasNoValue) {
    openWindow("page.html");
    build(option([](HtmlFormOptionDialog& d) {
        d.itemChanged("One");
        d.valueChanged("1");
        d.next();
        EXPECT_TRUE(d.item().isEmpty());
        EXPECT_TRUE(d.value().isEmpty());
        d.itemChanged("Two");
        d.next();
        d.cancel();  // what Next inserted stays
    }));
    // Both options came from Next, so neither has the three leading spaces that OK writes.
    EXPECT_EQ(activeArea().text(), "<OPTION VALUE=\"1\">One" + CRLF + "<OPTION>Two" + CRLF);
    EXPECT_EQ(saveStatus(), SaveStatus::Unsaved);
}

TEST_F(FormBuilder, NothingBuiltChangesNothing) {
    // Paths that close the builders without inserting. The wrappers return a script, so the last
    // row calls each of them at once with the host and the hub to run five builders in one visit.
    const QList<std::pair<const char*, HubScript>> cases = {
        {"HubAlone", [](ScriptedHost&, HtmlFormHubDialog&) {}},
        {"OptionOkWithoutItem", option([](HtmlFormOptionDialog& d) {
             // A value alone does not make an option. OK without an item closes the dialog and
             // shows no message, so no answer is queued.
             d.valueChanged("v");
             d.ok();
             EXPECT_TRUE(d.isDone());
         })},
        {"InputOkWithoutName", input([](HtmlFormInputDialog& d) {
             d.captionChanged("c");
             d.ok();
         })},
        {"EveryCancel",
         [](ScriptedHost& host, HtmlFormHubDialog& hub) {
             formTag([](HtmlFormTagDialog& d) {
                 d.actionChanged("a");
                 d.cancel();
             })(host, hub);
             input([](HtmlFormInputDialog& d) {
                 d.nameChanged("a");
                 // One builder in this row is closed by its close box, which must leave the text
                 // alone just as Cancel does.
                 d.closeBox();
             })(host, hub);
             select([](HtmlFormSelectDialog& d) {
                 d.nameChanged("a");
                 d.cancel();
             })(host, hub);
             option([](HtmlFormOptionDialog& d) {
                 d.itemChanged("a");
                 d.cancel();
             })(host, hub);
             textArea([](HtmlFormTextAreaDialog& d) {
                 d.nameChanged("a");
                 d.cancel();
             })(host, hub);
         }},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        EditorState fresh;
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openDocument();
        build(script);
        EXPECT_EQ(activeArea().text(), "a SEL b");
        EXPECT_EQ(saveStatus(), SaveStatus::Saved);
        // Undo after an empty build keeps the text as it is (no second SEL).
        undoOrRedo(state, host);
        EXPECT_EQ(activeArea().text(), "a SEL b");
    }
}

// The undo record holds "SEL" at offset 2 and an inserted length of 0. Undo therefore removes
// nothing and puts "SEL" back at 2, in front of the markup: "a " + "SEL" + markup + " b". The
// direction then turns to Redo.
TEST_F(FormBuilder, UndoGivesBackTheSelectionAndKeepsTheMarkup) {
    openDocument();
    build(textArea([](HtmlFormTextAreaDialog& d) {
        d.nameChanged("t");
        d.rowsChanged("1");
        d.columnsChanged("2");
        d.ok();
    }));
    const QString area = "<TEXTAREA  Name=\"t\" ROWS=1 COLS=2></TEXTAREA><BR>" + CRLF;
    EXPECT_EQ(state.undo.direction, UndoDirection::Undo);
    undoOrRedo(state, host);
    EXPECT_EQ(activeArea().text(), "a SEL" + area + " b");
    EXPECT_EQ(state.undo.direction, UndoDirection::Redo);
}

TEST_F(FormBuilder, HubButtonsOpenFreshBuildersAndCloseBoxCancels) {
    openDocument();
    build([](ScriptedHost& host, HtmlFormHubDialog& hub) {
        // The second round is the real test: it would find "kept?", GET or the checked box if a
        // builder carried its fields over from the round before.
        for (int i = 0; i < 2; ++i) {
            formTag([](HtmlFormTagDialog& d) {
                EXPECT_TRUE(d.action().isEmpty());
                EXPECT_EQ(d.method(), "POST");
                EXPECT_TRUE(d.enctype().isEmpty());
                d.actionChanged("kept?");
                d.getClicked();
                d.closeBox();
                EXPECT_FALSE(d.accepted());
            })(host, hub);
            select([](HtmlFormSelectDialog& d) {
                EXPECT_TRUE(d.name().isEmpty());
                EXPECT_FALSE(d.multiple());
                d.nameChanged("kept?");
                d.multipleClicked(true);
                d.cancel();
            })(host, hub);
        }
    });
    EXPECT_EQ(activeArea().text(), "a SEL b");
}

}  // namespace
}  // namespace pageloom

// Check Markup: the messages of a page, their places, the jump to one, and what is left out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/commandregistry.h"
#include "dialogs/bodydialog.h"
#include "dialogs/checkmarkupdialog.h"
#include "dialogs/headdatadialog.h"
#include "dialogs/htmlformhubdialog.h"
#include "dialogs/htmlforminputdialog.h"
#include "dialogs/htmlformoptiondialog.h"
#include "dialogs/htmlformselectdialog.h"
#include "dialogs/htmlformtagdialog.h"
#include "dialogs/htmlformtextareadialog.h"
#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "dialogs/newdocumentdialog.h"
#include "dialogs/ruledialog.h"
#include "dialogs/specialchardialog.h"
#include "dialogs/tableattributedialog.h"
#include "dialogs/tablecaptiondialog.h"
#include "dialogs/tabledialog.h"
#include "dialogs/tablerowdialog.h"
#include "editorfixture.h"
#include "tools/markupcheck.h"

namespace pageloom {

// Checks the list of faults that the markup checker returns for a page, first on small pages with
// one known fault a line, then through the menu command and its dialog, and last on a page put
// together by the other commands and dialogs. Whole message lists are compared where possible, so
// line, column, level, text and order all count. The fixture supplies real files in a temporary
// folder, since links and images are looked up on disk. This function makes a failed comparison
// readable; googletest finds it through the namespace of its argument, so it has to stay in the
// same namespace as MarkupMessage.
void PrintTo(const MarkupMessage& m, std::ostream* os) {
    *os << m.line << ":" << m.column << " " << qPrintable(levelText(m.level)) << " "
        << qPrintable(m.text);
}

namespace {

constexpr auto E = MarkupLevel::Error;
constexpr auto W = MarkupLevel::Warning;

class MarkupCheck : public EditorFixture {
  protected:
    // Creates an empty file with any folders above it; the lookup asks only whether a file is
    // there. A file that already exists is emptied.
    void touch(const QString& name) {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Goes through the command registry as a menu choice would. A failed ASSERT leaves only this
    // helper, so the calling test runs on after it.
    void run(const char* id) { ASSERT_TRUE(commandRegistry().run(id, state, host, {})) << id; }
};

// What users type wrong, one fault a line, with where each message points.
TEST_F(MarkupCheck, EachKindOfFaultIsListedAtItsLineAndColumn) {
    touch("here.gif");
    const QString page = QStringLiteral(
        "<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>\r\n"
        "<IMG SRC= \"p\"q.gif\" ALT=\"x\">\r\n"  // 4: a quote inside the value
        "<HR SIZE=>3>\r\n"                       // 5: a '>' typed into the size
        "<TABLE><CAPTION>c</TABLE></CAPTION><TR><TD>d</TD></TR></TABLE>\r\n"  // 6
        "<!-- a -- b -->\r\n"  // 7: "--" inside a comment
        "<IMG SRC=\"gone.gif\" ALT=\"g\"><IMG SRC=\"here.gif\" ALT=\"h\">\r\n"  // 8
        "\t&copy2004 &amp; &sup2; &#169; &#169 &#1692004 &#8364;\r\n"           // 9: references
        "caf\u00e9 <B>x</I>\r\n"  // 10: non-ASCII, no encoding; wrong end
        "</BODY>\r\n</HTML>\r\n");
    const QList<MarkupMessage> expected = {
        {4, 1, W, "<img> attribute with missing trailing quote mark"},
        {4, 1, E, "SRC names \"p\", which is not in the page's folder"},
        {5, 1, W, "<hr> attribute \"size\" lacks value"},
        {6, 8, W, "missing </caption> before </table>"},
        {6, 26, W, "</caption> isn't allowed in <body> elements"},
        {6, 26, W, "discarding unexpected </caption>"},
        {6, 36, W, "<tr> isn't allowed in <body> elements"},
        {6, 36, W, "inserting implicit <table>"},
        {7, 8, W, "\"--\" inside a comment, where a browser may end it"},
        {8, 1, E, "SRC names \"gone.gif\", which is not in the page's folder"},
        {9, 2, W, "character reference \"&copy\" without \";\" is followed by a digit"},
        {9, 38, W, "character reference \"&#169\" without \";\" is followed by a digit"},
        {10, 4, W, "non-ASCII character in a page that declares no encoding"},
        {10, 6, W, "replacing unexpected i with </i>"},
    };
    EXPECT_EQ(checkMarkup(page, dir.path()), expected);
}

TEST_F(MarkupCheck, LocalFilesAreLookedUpInThePagesFolder) {
    touch("here.gif");
    touch("sub/page.html");
    touch("my pic.gif");
    struct Case {
        QString markup;
        bool missing;
    };
    // A fragment or a query is cut off before the lookup and %20 is read as a space. References
    // within the page and to other schemes are not looked up. LOWSRC and BACKGROUND are checked
    // like SRC and HREF.
    const QList<Case> cases = {
        {"<IMG SRC=\"here.gif\" ALT=\"a\">", false},
        {"<IMG SRC=\"HERE.gif\" ALT=\"a\">", !QFileInfo::exists(path("HERE.gif"))},
        {"<IMG SRC=\"missing.gif\" ALT=\"a\">", true},
        {"<IMG SRC=\"here.gif\" LOWSRC=\"low.gif\" ALT=\"a\">", true},
        {"<A HREF=\"sub/page.html#part\">a</A>", false},
        {"<A HREF=\"sub/page.html?q=1\">a</A>", false},
        {"<A HREF=\"sub/other.html\">a</A>", true},
        {"<A HREF=\"my%20pic.gif\">a</A>", false},
        {"<A HREF=\"#top\">a</A>", false},
        {"<A HREF=\"http://example.com/missing.gif\">a</A>", false},
        {"<A HREF=\"mailto:a@example.com\">a</A>", false},
        {"<TABLE BACKGROUND=\"tile.gif\"><TR><TD>x</TD></TR></TABLE>", true},
        {"<A HREF=\"file://" + path("here.gif") + "\">a</A>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.markup));
        const QString page =
            "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n" + c.markup + "\r\n</BODY></HTML>";
        const QList<MarkupMessage> messages = checkMarkup(page, dir.path());
        const bool found =
            std::any_of(messages.begin(), messages.end(), [](const MarkupMessage& m) {
                // Only the missing-file error counts. The markup may draw other messages, as
                // LOWSRC does, and these have no bearing on the lookup.
                return m.level == MarkupLevel::Error && m.text.contains("not in the page's folder");
            });
        EXPECT_EQ(found, c.missing) << ::testing::PrintToString(messages);
        if (found) {
            EXPECT_EQ(messages.first().line, 2);
        }
    }
}

TEST_F(MarkupCheck, APageNeverSavedSaysOnceThatItsFilesAreNotChecked) {
    const QString page = QStringLiteral(
        "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><IMG SRC=\"a.gif\" ALT=\"a\">"
        "<IMG SRC=\"b.gif\" ALT=\"b\"><A HREF=\"c.html\">c</A></BODY></HTML>");
    // Three local references give one message. It stands at 0:0 because it concerns the page as a
    // whole and no place in it.
    const QList<MarkupMessage> expected = {
        {0, 0, W, "The page has not been saved: links and images to local files are not checked."}};
    EXPECT_EQ(checkMarkup(page, QString()), expected);
}

TEST_F(MarkupCheck, APageWithoutADoctypeIsCheckedAsHtml401Transitional) {
    // FONT, CENTER and MENU with its items are sound there; a FRAMESET in the body is not.
    const QString page =
        "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n<BODY>\r\n<P><FONT SIZE=3>a</FONT>"
        "<CENTER>c</CENTER>\r\n<B>x</I>\r\n<IMG SRC=\"\">\r\n<FRAMESET></FRAMESET>\r\n"
        "<MENU>\r\n   <LI>one\r\n</MENU>\r\n</BODY></HTML>";
    // The image with an empty SRC is reported for its missing value and ALT, but not as a missing
    // file: there is no name to look up.
    const QList<MarkupMessage> expected = {
        {4, 1, W, "replacing unexpected i with </i>"},
        {5, 1, W, "<img> attribute \"src\" lacks value"},
        {5, 1, W, "<img> lacks \"alt\" attribute"},
        {6, 1, W, "<frameset> isn't allowed in <body> elements"},
        {6, 11, W, "</frameset> isn't allowed in <body> elements"},
    };
    EXPECT_EQ(checkMarkup(page, dir.path()), expected);
    // Declared, the same messages one line further down.
    QList<MarkupMessage> below = expected;
    for (MarkupMessage& m : below) ++m.line;
    EXPECT_EQ(
        checkMarkup("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n" + page,
                    dir.path()),
        below);
    // A page that declares a later HTML is checked by that.
    const QList<MarkupMessage> later = checkMarkup("<!DOCTYPE html>\r\n" + page, dir.path());
    // Entry 3 is the FRAMESET message, already moved one line down, which fits the one-line
    // declaration used here as well. Its absence shows that other rules were applied.
    EXPECT_FALSE(later.contains(below[3])) << ::testing::PrintToString(later);
}

TEST(MarkupPlaces, LineAndColumnGiveThePositionInTheText) {
    const QString text = QString::fromUtf8("ab\r\n\xf0\x9f\x98\x80x\ry\nz");
    struct Case {
        int line;
        int column;
        qsizetype position;
    };
    // A line past the last one gives the end of the text, 11, just as a column past its line gives
    // the end of that line.
    const QList<Case> cases = {
        {1, 1, 0}, {1, 3, 2},  {1, 9, 2},   // beyond the line: its end, not the next line
        {2, 1, 4}, {2, 2, 6},               // a character outside the BMP is one column
        {3, 1, 8}, {4, 1, 10}, {9, 1, 11},  // CR, LF and CR LF each end a line
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionOfLineColumn(text, c.line, c.column), c.position)
            << c.line << ":" << c.column;
}

TEST_F(MarkupCheck, ChoosingAMessagePutsTheCaretOnTheFault) {
    // The page declares utf-8, so the emoji brings no message about the encoding and the wrong end
    // tag is the only fault.
    FakeWindow& w = openWindow(
        path("page.html"),
        QString::fromUtf8("<HTML><HEAD><TITLE>t</TITLE><META HTTP-EQUIV=\"Content-Type\" "
                          "CONTENT=\"text/html; charset=utf-8\"></HEAD>\r\n<BODY>\r\n"
                          "\xf0\x9f\x98\x80 <B>x</I>\r\n</BODY></HTML>"));
    touch("page.html");
    run("mnuCheckMarkup");
    // Without the dialog the lines below would follow a null pointer, so the test has to stop
    // here.
    ASSERT_TRUE(state.dialogs.checkMarkup);
    CheckMarkupDialog& d = *state.dialogs.checkMarkup;
    EXPECT_TRUE(host.isShown(d));
    ASSERT_EQ(d.rows().size(), 1);
    EXPECT_EQ(d.rows()[0].line, "3");
    EXPECT_EQ(d.rows()[0].level, "warning");
    EXPECT_EQ(d.summary(), path("page.html") + ": 0 error(s), 1 warning(s).");
    // Moves the caret away first, so that its place afterwards can only come from choose().
    w.textArea().setSelStart(0);
    d.choose(0);
    const QString text = w.textArea().text();
    // The emoji is one column but two units of text: "<B>" is at column 3, yet 3 units after the
    // start of its line. Using the column less one as an offset would leave the caret one unit
    // short.
    EXPECT_EQ(w.textArea().selStart(), text.indexOf("<B>"));
    EXPECT_EQ(w.textArea().selLength(), 0);
    // Chosen again after the window closed: nothing happens.
    host.windows().destroy(&w);
    d.choose(0);
}

// The markup every dialog writes, with ordinary values, checks clean: what is left is the
// program's own non-standard markup.
TEST_F(MarkupCheck, APageBuiltFromTheDialogsChecksCleanButForTheOwnMarkup) {
    // The names given to the dialogs below must exist in the folder, or the check would report
    // missing files on top of the markup.
    touch("pic.gif");
    touch("low.gif");
    touch("other.html");
    touch("back.gif");
    host.runDialog<NewDocumentDialog>([this](NewDocumentDialog& d) {
        d.commentChanged("A test page");
        d.titleChanged("Test page");
        // Queued inside the outer script, because the body dialog opens while the new-document
        // dialog is still up, in the call to body().
        host.runDialog<BodyDialog>([](BodyDialog& b) {
            b.colourChanged(BodyDialog::Background, "FFFFFF");
            b.colourChanged(BodyDialog::Text, "000000");
            b.imageChanged("back.gif");
            b.ok();
        });
        d.body();
        d.ok();
    });
    run("mnuNew");
    FakeWindow* w = host.windows().active();
    ASSERT_NE(w, nullptr);
    // The new page gets a name in the test folder; the check at the end looks up its files there.
    w->setCaption(path("page.html"));
    TextArea& area = w->textArea();
    // A new line of text at the end of the body, selected, as the user would mark it.
    const auto word = [&](const QString& text) {
        const qsizetype end = area.text().lastIndexOf("</BODY>");
        area.setSelStart(end);
        area.setSelText("\r\n" + text + "\r\n");
        area.setSelStart(end + 2);
        area.setSelLength(text.size());
    };
    // For commands that insert at the caret instead of wrapping a selection; the fresh line keeps
    // their markup apart from what is already there.
    const auto caretAtEnd = [&] {
        area.setSelStart(area.text().lastIndexOf("</BODY>"));
        area.setSelText("\r\n");
    };
    for (const char* id :
         {"mnuH1",         "mnuH2",         "mnuH3",      "mnuH4",        "mnuH5",
          "mnuH6",         "mnuBold",       "mnuItalic",  "mnuUnderLine", "mnuCenter",
          "mnuEmphasis",   "mnuStronger",   "mnuCode",    "mnuSample",    "mnuDefinition",
          "mnuCite",       "mnuTypeWriter", "mnuSize1",   "mnuSize7",     "mnuAddress",
          "mnuBlockQuote", "mnuBlink",      "mnuNotWrap", "imgParagraph", "mnuLineBreak",
          "mnuWrap",       "imgHR"}) {
        // Cuts the three-letter prefix from the id, so "mnuH1" wraps the word "H1" and the command
        // behind a piece of markup can be seen in the page.
        word(QString::fromLatin1(id).mid(3));
        run(id);
    }
    for (const char* id : {"imgNumberList", "imgBulletList"}) {
        caretAtEnd();
        run(id);
        // Typed where the command left the caret. The second item needs its own line and "<LI>"
        // before its text.
        area.setSelText("one");
        area.setSelText("\r\n");
        run("imgLI");
        area.setSelText("two");
    }
    caretAtEnd();
    run("imgDefinitionList");
    area.setSelText("definition");
    // The definition was typed at the caret that the command left, so the place for the term has
    // to be looked up: 4 is the length of "<DT>".
    area.setSelStart(area.text().indexOf("<DT>") + 4);
    area.setSelText("term");
    // The comment command asks for its text, so the answer must be waiting before it runs.
    host.answerInput("a comment");
    caretAtEnd();
    run("mnuComments");

    word("Home");
    host.runDialog<LinksDialog>([](LinksDialog& d) {
        d.urlChanged("http://example.com");
        // The port is written after a space, which the checker reports as a fault in the address.
        // "URI" in the list of allowed words covers it.
        d.portChanged("8080");
        d.methodChanged("GET");
        d.ok();
    });
    run("mnuLink");
    word("Other");
    host.runDialog<LinksDialog>([](LinksDialog& d) {
        d.urlChanged("other.html");
        d.ok();
    });
    run("mnuLink");
    caretAtEnd();
    host.runDialog<ImagesDialog>([](ImagesDialog& d) {
        d.sourceChanged("pic.gif");
        d.fieldChanged(ImagesDialog::Alt, "A picture");
        d.fieldChanged(ImagesDialog::Width, "20");
        d.fieldChanged(ImagesDialog::Height, "10");
        // A non-standard attribute, set on purpose: its message must be among those let through at
        // the end.
        d.fieldChanged(ImagesDialog::Lowsrc, "low.gif");
        d.ok();
    });
    run("mnuImage");
    caretAtEnd();
    host.runDialog<RuleDialog>([](RuleDialog& d) {
        d.sizeChanged("2");
        d.sizePixel();
        d.widthChanged("50");
        d.widthPercent();
        d.ok();
    });
    run("mnuRuleLine");
    caretAtEnd();
    host.runDialog<ListDialog>([](ListDialog& d) {
        d.listTypePicked(0);
        d.itemChanged("first");
        d.next();
        d.itemChanged("second");
        d.ok();
    });
    run("mnuList");
    caretAtEnd();
    host.runDialog<ListDialog>([](ListDialog& d) {
        d.listTypePicked(3);  // Menu
        d.itemChanged("menu item");
        // OK alone is enough for a list with one item, frame included.
        d.ok();
    });
    run("mnuList");
    caretAtEnd();
    host.runDialog<TableDialog>([this](TableDialog& t) {
        // Each inner dialog is queued directly before the call that opens it, so the scripts are
        // used up in the order in which the table dialog asks for them.
        host.runDialog<TableAttributeDialog>([](TableAttributeDialog& d) { d.ok(); });
        t.attribute();
        host.runDialog<TableCaptionDialog>([](TableCaptionDialog& d) {
            d.captionChanged("Prices");
            d.ok();
        });
        t.caption();
        host.runDialog<TableRowDialog>([](TableRowDialog& d) { d.ok(); });
        t.row();
        // Heading and data cells share one dialog class, so it is queued twice, once for each
        // call.
        host.runDialog<HeadDataDialog>([](HeadDataDialog& d) { d.ok(); });
        t.heading();
        host.runDialog<HeadDataDialog>([](HeadDataDialog& d) { d.ok(); });
        t.data();
        t.ok();
    });
    run("mnuTable");
    caretAtEnd();
    // The hub works like the table dialog: each part of the form is written by an inner dialog
    // that opens from its own call.
    host.runDialog<HtmlFormHubDialog>([this](HtmlFormHubDialog& hub) {
        host.runDialog<HtmlFormTagDialog>([](HtmlFormTagDialog& d) {
            d.actionChanged("/cgi-bin/guest");
            d.ok();
        });
        hub.formTag();
        host.runDialog<HtmlFormInputDialog>([](HtmlFormInputDialog& d) {
            d.captionChanged("Your name:");
            d.nameChanged("user");
            d.sizeChanged("30");
            d.ok();
        });
        hub.input();
        host.runDialog<HtmlFormSelectDialog>([](HtmlFormSelectDialog& d) {
            d.nameChanged("colour");
            d.ok();
        });
        hub.select();
        host.runDialog<HtmlFormOptionDialog>([](HtmlFormOptionDialog& d) {
            d.itemChanged("Red");
            d.valueChanged("r");
            d.ok();
        });
        hub.optionItem();
        hub.ok();
    });
    run("mnuForms");
    // The text area goes after the selection list, still inside the form.
    area.setSelStart(area.text().indexOf("</SELECT>") + 9);
    // A second showing, since the caret has to be moved between the selection list and the text
    // area.
    host.runDialog<HtmlFormHubDialog>([this](HtmlFormHubDialog& hub) {
        host.runDialog<HtmlFormTextAreaDialog>([](HtmlFormTextAreaDialog& d) {
            d.nameChanged("comments");
            d.rowsChanged("4");
            d.columnsChanged("40");
            d.ok();
        });
        hub.textArea();
        host.runDialog<HtmlFormInputDialog>([](HtmlFormInputDialog& d) {
            d.typeChosen(HtmlFormInputDialog::Submit);
            d.valueChanged("Send");
            d.ok();
        });
        hub.input();
        hub.ok();
    });
    run("mnuForms");
    caretAtEnd();
    host.runDialog<SpecialCharDialog>([](SpecialCharDialog& d) { d.click("Command1"); });
    run("mnuCharEntities");

    const QString page = area.text();
    const QList<MarkupMessage> messages = checkMarkup(page, dir.path());
    // Only the program's own markup: BLINK, NOBR, WBR, LOWSRC, the link's METHOD, the space
    // before the port.
    const QStringList own = {"blink", "nobr", "wbr", "lowsrc", "method", "URI"};
    for (const MarkupMessage& m : messages) {
        const bool listed = std::any_of(own.begin(), own.end(), [&](const QString& o) {
            return m.text.contains(o, Qt::CaseInsensitive);
        });
        // Prints the message and the full page, as its line and column mean little without the
        // text they point into.
        EXPECT_TRUE(listed) << ::testing::PrintToString(m) << "\n" << qPrintable(page);
    }
    // Each dialog's markup is in the page.
    for (const char* markup :
         {"BGCOLOR=#FFFFFF", "<TITLE>", "<A HREF", "<IMG SRC", "<HR SIZE", "<OL>", "<MENU>",
          "<TABLE", "<CAPTION>", "<TH", "<TD", "<FORM", "<INPUT", "<SELECT", "<OPTION", "<TEXTAREA",
          "&#169", "<!--", "LOWSRC"})
        EXPECT_TRUE(page.contains(markup)) << markup << "\n" << qPrintable(page);
}

}  // namespace
}  // namespace pageloom

// Printing the source: line pieces, page breaks, the header, failures, range and copies.
#include <QFile>

#include "core/markup.h"
#include "editorfixture.h"
#include "printing/printcommands.h"
#include "printing/printdocument.h"

namespace pageloom {
namespace {

// Body texts are the ones below the header's two lines.
struct Printing : EditorFixture {
    // The recorder is 8 inches wide with a 144-twip "A": 66 characters a line between
    // the start-up margins, as in the worked example.
    void print(const QString& text, const QString& caption = QStringLiteral("C:\\web\\page.html")) {
        // Printing uses the margins in state.print at this moment, so a test changes them before
        // calling print.
        openWindow(caption, text);
        printFromToolbar(state, host);
    }
    // Returns the document's own texts on one sheet of the latest job, told from the header by
    // height alone: with a top margin of 25 they start at 25 * 50 = 1250, while the header sits at
    // 0 and 240. The margin is read now, so it must still be the one used for printing. Sheets are
    // counted from 1 within the job and can differ from the printed page number.
    QList<PrintedText> body(int sheet) const {
        QList<PrintedText> texts;
        for (const PrintedText& t : host.recorder.last())
            if (t.sheet == sheet && t.y >= state.print.topMargin * kTwipsPerMillimetre) texts << t;
        return texts;
    }
    QStringList bodyTexts(int sheet) const {
        QStringList texts;
        for (const PrintedText& t : body(sheet)) texts << t.text;
        return texts;
    }
    // Expects exactly one message, so a test that provokes a second error clears host.messages
    // first. A failed ASSERT here leaves this helper only, and the calling test goes on.
    void expectPrintingError() {
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text, "Printing Error !");
        EXPECT_EQ(host.messages[0].style, MessageStyle::Stop);
        EXPECT_EQ(host.messages[0].title, "Print Error");
    }
    // 60 lines "L0" .. "L59".
    static QString numberedLines(int count, int from = 0) {
        // The lines are joined without a final break; one more break would print an extra empty
        // line and upset the counts.
        QStringList lines;
        for (int i = from; i < from + count; ++i) lines << QStringLiteral("L%1").arg(i);
        return lines.join(kLineBreak);
    }
};

TEST_F(Printing, LongLinesBreakIntoPiecesOfPerLineCharacters) {
    // The table holds the edges: 132 fills two pieces with no empty third, 67 leaves one character
    // over, and an empty line still prints one empty piece.
    struct Case {
        int length;
        QList<int> pieces;
    };
    const Case cases[] = {
        {150, {66, 66, 18}}, {132, {66, 66}}, {66, {66}}, {67, {66, 1}}, {0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        host.recorder.documents.clear();
        QString line;
        // The letters repeat every 26 and a piece has 66, so neighbouring pieces differ and a lost
        // or swapped one shows when they are joined again.
        for (int i = 0; i < c.length; ++i) line += QChar('a' + i % 26);
        print(line);
        const QList<PrintedText> texts = body(1);
        // Must hold before the loop indexes texts by the expected pieces.
        ASSERT_EQ(texts.size(), c.pieces.size());
        QString joined;
        for (int i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(texts[i].text.size(), c.pieces[i]);
            EXPECT_EQ(texts[i].x, 1000);
            EXPECT_EQ(texts[i].y, 1250 + 240 * i);
            joined += texts[i].text;
        }
        EXPECT_EQ(joined, line);
    }
}

TEST_F(Printing, HeaderShowsDateCentredCaptionAndPageAtTheRightEdge) {
    print(QStringLiteral("<P>"), QStringLiteral("Untitled1.html"));
    const PrintedDocument& doc = host.recorder.last();
    ASSERT_GE(doc.size(), 4);
    EXPECT_EQ(doc[0].text, "03-07-2004");  // the scripted clock: 7 March 2004
    // The date starts three character widths in, at 432.
    EXPECT_EQ(doc[0].x, 3 * 144);
    EXPECT_EQ(doc[0].y, 0);
    EXPECT_EQ(doc[1].text, "Untitled1.html");
    // Fourteen characters are 2016 twips wide, so the caption starts at (11520 - 2016) / 2 = 4752.
    EXPECT_EQ(doc[1].x, (11520 - 14 * 144) / 2);
    EXPECT_EQ(doc[1].y, 0);
    EXPECT_EQ(doc[2].text, "Page: 1");
    // The text is placed so that it ends at the right edge: seven characters take 1008 twips, so
    // it starts at 10512. A wider page number would have to start further left.
    EXPECT_EQ(doc[2].x, 11520 - 7 * 144);
    EXPECT_EQ(doc[2].y, 0);
    EXPECT_EQ(doc[3].text, "");  // the empty line below the header
    EXPECT_EQ(doc[3].y, 240);
    EXPECT_EQ(bodyTexts(1), QStringList({"<P>"}));
}

TEST_F(Printing, EmptyDocumentPrintsOneSheetWithHeaderAndOneEmptyLine) {
    print(QString());
    ASSERT_EQ(host.recorder.documents.size(), 1);
    EXPECT_EQ(host.recorder.sheets(), 1);
    // The first empty text belongs to the header, the second is the single empty line of the
    // document.
    EXPECT_EQ(host.recorder.sheetTexts(1),
              QStringList({"03-07-2004", "C:\\web\\page.html", "Page: 1", "", ""}));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Printing, FinalLineBreakPrintsOneExtraEmptyLine) {
    // What follows the last break counts as a line even when it is empty, so two breaks give three
    // lines.
    print(QStringLiteral("one\r\ntwo\r\n"));
    EXPECT_EQ(bodyTexts(1), QStringList({"one", "two", ""}));
}

TEST_F(Printing, EveryKindOfLineEndEndsALine) {
    // A lone CR, a lone LF and a CR LF pair each end one line; the pair must not count twice.
    print(QStringLiteral("a\rb\nc\r\nd"));
    EXPECT_EQ(bodyTexts(1), QStringList({"a", "b", "c", "d"}));
}

TEST_F(Printing, PageBreaksAfterTheLineThatBeganWithLessRoomThanTheBottomMargin) {
    // Lines start at 1250 + 240 k; the room below line 53 (13970) is 1150, less than the
    // bottom margin of 1250, so line 53 is the last of the first sheet.
    print(numberedLines(60));
    ASSERT_EQ(host.recorder.sheets(), 2);
    const QStringList first = bodyTexts(1);
    ASSERT_EQ(first.size(), 54);
    EXPECT_EQ(first.back(), "L53");
    const QList<PrintedText> second = body(2);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second[0].text, "L54");
    // The second sheet starts again at the top margin, level with the first line of sheet one.
    EXPECT_EQ(second[0].y, 1250);
    EXPECT_TRUE(host.recorder.sheetTexts(2).contains("Page: 2"));
}

TEST_F(Printing, PiecesOfTheLastLineOfAPageStayOnItWhileTheyFit) {
    // Line 53 begins at 13970 and breaks in three: 14450 + 240 still ends above 15120.
    print(numberedLines(53) + kLineBreak + QString(150, 'x') + kLineBreak + "after");
    const QStringList first = bodyTexts(1);
    // The pieces start at 13970, 14210 and 14450. The bottom margin is tested once the whole line
    // is out, so it does not split them, although the first already began with too little room.
    EXPECT_EQ(first.mid(53), QStringList({QString(66, 'x'), QString(66, 'x'), QString(18, 'x')}));
    EXPECT_EQ(bodyTexts(2).first(), "after");
}

TEST_F(Printing, PieceThatWouldFallOffThePageStartsANewPageWithItsHeader) {
    // Line 53 begins at 13970 and breaks in ten; the fifth would start at 14930 and end
    // below the printable area, so six go to the second sheet.
    print(numberedLines(53) + kLineBreak + QString(660, 'x') + kLineBreak + "after");
    ASSERT_EQ(host.recorder.sheets(), 2);
    for (const PrintedText& t : host.recorder.last())
        EXPECT_LE(t.y + 240, 15120) << qPrintable(t.text);
    // Four pieces start at 13970, 14210, 14450 and 14690, the last ending at 14930. A fifth would
    // end at 15170, past 15120.
    EXPECT_EQ(bodyTexts(1).mid(53).size(), 4);
    const QStringList second = host.recorder.sheetTexts(2);
    // A page begun in the middle of a line gets the same full header as one begun between lines.
    EXPECT_EQ(second.mid(0, 4), QStringList({"03-07-2004", "C:\\web\\page.html", "Page: 2", ""}));
    // The page-break test after the line measures from the top of the new page.
    EXPECT_EQ(bodyTexts(2),
              QStringList({QString(66, 'x'), QString(66, 'x'), QString(66, 'x'), QString(66, 'x'),
                           QString(66, 'x'), QString(66, 'x'), QStringLiteral("after")}));
    EXPECT_EQ(body(2)[0].y, 1250);
}

TEST_F(Printing, NoBottomMarginStillKeepsEveryLineOnThePage) {
    // With no bottom margin the break after a line has no room to reserve, which leaves the test
    // for a piece that no longer fits to end the page.
    state.print.bottomMargin = 0;
    print(numberedLines(70));
    ASSERT_EQ(host.recorder.sheets(), 2);
    for (const PrintedText& t : host.recorder.last()) EXPECT_LE(t.y + 240, 15120);
    EXPECT_EQ(bodyTexts(2).first(), "L57");  // (15120 - 1250) / 240 = 57.8: 57 whole lines
}

TEST_F(Printing, WidthsBeyondSixteenBitsPrint) {
    // Both sizes exceed 32767, the largest signed 16-bit value, so positions must be computed in a
    // wider type.
    host.recorder.width = 40000;
    host.recorder.height = 50000;
    print(QString(300, 'w'));
    EXPECT_TRUE(host.messages.isEmpty());
    const QStringList texts = bodyTexts(1);
    ASSERT_EQ(texts.size(), 2);
    // 38000 / 144 gives 263 whole characters; the other 37 make the second text.
    EXPECT_EQ(texts[0].size(), (40000 - 2000) / 144);
}

TEST_F(Printing, MarginsThatFitNoCharacterReportPrintingErrorAndLeaveNothingBehind) {
    struct Case {
        int left, right, top;
    };
    // Not one character across; then not one line below the top margin.
    for (const Case c : {Case{100, 131, 25}, Case{20, 20, 300}}) {
        // Messages and pointer changes pile up in the shared host, and the checks below expect
        // those of one round.
        host.messages.clear();
        host.pointers.clear();
        // At 50 twips to the millimetre, 100 and 131 take 11550 of the 11520 across. In the other
        // case a line starting at 15000 would end at 15240, below 15120.
        state.print.leftMargin = c.left;
        state.print.rightMargin = c.right;
        state.print.topMargin = c.top;
        host.answerMessage(Answer::Ok);
        print(QStringLiteral("text"));
        expectPrintingError();
        EXPECT_TRUE(host.recorder.documents.isEmpty());
        EXPECT_FALSE(QFile::exists(path("pntfile.tmp")));
        // The pointer must return to its default on the failing path too, or it would stay an
        // hourglass after the message.
        EXPECT_EQ(host.pointers,
                  QList<MousePointer>({MousePointer::Hourglass, MousePointer::Default}));
    }
    EXPECT_EQ(host.recorder.aborted, 1);  // the header had begun a sheet once
}

TEST_F(Printing, PrintAfterAPrintingErrorWorksAndStartsAtPageOne) {
    // 300 millimetres are 15000 twips, more than the whole width of 11520.
    state.print.leftMargin = 300;
    host.answerMessage(Answer::Ok);
    print(QStringLiteral("first"));
    expectPrintingError();
    state.print.leftMargin = 20;
    // Prints the window that is still open, so only the margin differs from the failed attempt.
    printFromToolbar(state, host);
    ASSERT_EQ(host.recorder.documents.size(), 1);
    // Text 2 of a sheet is the page label; it shows that the failed job left no page count behind.
    EXPECT_EQ(host.recorder.sheetTexts(1).mid(2, 1), QStringList({"Page: 1"}));
    EXPECT_EQ(bodyTexts(1), QStringList({"first"}));
}

TEST_F(Printing, NoUsablePrinterOrUnwritablePrintFileIsAPrintingError) {
    host.recorder.deviceFails = true;
    host.answerMessage(Answer::Ok);
    print(QStringLiteral("text"));
    expectPrintingError();
    EXPECT_FALSE(QFile::exists(path("pntfile.tmp")));

    // The printer works again, so the second error can only come from the print file.
    host.recorder.deviceFails = false;
    host.messages.clear();
    // A folder that already has the file's name makes opening it for writing fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("pntfile.tmp"));  // cannot be written as a file
    host.answerMessage(Answer::Ok);
    printFromToolbar(state, host);
    expectPrintingError();
    EXPECT_TRUE(host.recorder.documents.isEmpty());
}

TEST_F(Printing, PrintFileReplacesAnEarlierOneAndIsRemovedAfter) {
    openWindow("page.html", QStringLiteral("caf\u00e9 <B>"));
    // An earlier file of that name is replaced.
    writeBytes(path("pntfile.tmp"), "stale");
    printFromToolbar(state, host);
    EXPECT_FALSE(QFile::exists(path("pntfile.tmp")));
    // Neither "stale" nor a damaged accented letter may show up in the printed text.
    EXPECT_EQ(bodyTexts(1), QStringList({QStringLiteral("caf\u00e9 <B>")}));
}

TEST_F(Printing, MenuPrintHonoursPageRangeAndCopiesForThatJobOnly) {
    openWindow("long.html", numberedLines(200));  // four sheets of 54 lines
    // The values are first page, last page and copies.
    host.choosePrint(PrintRequest{2, 3, 2});
    printWithDialog(state, host);
    EXPECT_EQ(state.print.toPage, 3);
    ASSERT_EQ(host.recorder.documents.size(), 1);
    EXPECT_EQ(host.recorder.sheets(), 2);
    // The job has two sheets, but they keep the page numbers they have in the whole document:
    // sheet 1 is page 2.
    EXPECT_TRUE(host.recorder.sheetTexts(1).contains("Page: 2"));
    EXPECT_TRUE(host.recorder.sheetTexts(2).contains("Page: 3"));
    // With 54 lines to a page, page 2 starts at L54 and page 3 ends at 3 * 54 - 1 = 161.
    EXPECT_EQ(bodyTexts(1).first(), "L54");
    EXPECT_EQ(bodyTexts(2).last(), "L161");  // page 3 printed whole
    // One entry holding 2: the copies are left to the printer, and the pages are not laid out
    // twice.
    EXPECT_EQ(host.recorder.copiesAtEnd, QList<int>({2}));

    // The range of the last job must not carry over: toPage was still 3 after it, yet this prints
    // all four pages with one copy.
    printFromToolbar(state, host);  // the whole document, once
    EXPECT_EQ(host.recorder.sheets(), 4);
    EXPECT_EQ(host.recorder.copiesAtEnd.back(), 1);
}

TEST_F(Printing, MenuPrintSetsOrientationAndCancelPrintsNothing) {
    openWindow("page.html", "text");
    state.print.orientation = PrintOrientation::Landscape;
    host.choosePrint(std::nullopt);
    printWithDialog(state, host);
    // The orientation reaches the printer before the dialog is answered, so it stays set even
    // after Cancel.
    EXPECT_EQ(host.recorder.orientation(), PaperOrientation::Landscape);
    EXPECT_TRUE(host.recorder.documents.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pointers, QList<MousePointer>({MousePointer::Hourglass, MousePointer::Default}));

    // A range of 0 to 0 sets no limit, and the page is printed.
    host.choosePrint(PrintRequest{0, 0, 1});
    printWithDialog(state, host);
    ASSERT_EQ(host.recorder.documents.size(), 1);
    // Landscape: 15120 wide, so the page number ends at that edge.
    EXPECT_EQ(host.recorder.last()[2].x, 15120 - 7 * 144);
    EXPECT_EQ(host.pointers.back(), MousePointer::Default);
}

TEST_F(Printing, ToolbarPrintKeepsThePrinterOrientationAndNeedsAnOpenDocument) {
    // With no window open the command returns quietly, without a message or a job.
    printFromToolbar(state, host);
    EXPECT_TRUE(host.recorder.documents.isEmpty());

    openWindow("page.html", "text");
    state.print.orientation = PrintOrientation::Landscape;
    printFromToolbar(state, host);
    // Unlike the menu command, the toolbar does not pass the stored orientation on, so the page
    // number still ends at the portrait width of 11520.
    EXPECT_EQ(host.recorder.orientation(), PaperOrientation::Portrait);
    EXPECT_EQ(host.recorder.last()[2].x, 11520 - 7 * 144);
}

TEST_F(Printing, PreviewLaysOutThePagesOnThePreviewPrinterOnly) {
    openWindow("page.html", numberedLines(60));
    state.print.orientation = PrintOrientation::Landscape;
    host.expectPreview();
    previewDocument(state, host);
    // The real printer and the preview have separate recorders, so a page sent to the wrong one
    // shows up here.
    EXPECT_TRUE(host.recorder.documents.isEmpty());
    ASSERT_EQ(host.previewRecorder.documents.size(), 1);
    EXPECT_EQ(host.previewRecorder.sheets(), 2);
    // Shown as the page setup has it, and the printer left as it was.
    EXPECT_EQ(host.recorder.orientation(), PaperOrientation::Portrait);
}

TEST(NumberPictures, FormatLikeTheirPicture) {
    struct Case {
        qint64 value;
        const char* picture;
        const char* shown;
    };
    // "#" shows a digit only where there is one, so 0 under "###" gives nothing, while "0" fills
    // its place: 7 under "#00" gives "07". Digits beyond the picture are kept, as 1234 shows.
    const Case cases[] = {{1, "###", "1"},   {42, "###", "42"}, {1234, "###", "1234"},
                          {0, "###", ""},    {7, "000", "007"}, {7, "#00", "07"},
                          {-5, "###", "-5"}, {0, "0", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(Host::formatNumber(c.value, c.picture), c.shown) << c.value << " " << c.picture;
}

}  // namespace
}  // namespace pageloom

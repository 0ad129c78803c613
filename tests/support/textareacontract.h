// One table of cases for the TextArea rules, run against every text area.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "host/textarea.h"
#include "qtprinters.h"

namespace pageloom {

// Drives a TextArea through setters, replacements, searches and scrolling, and compares what it
// reads back with tables of expected results. Each table comes from a function holding a static
// list, and checkTextAreaContract walks the five lists one after another. For each row it takes a
// new area from the factory, loads the row's text, acts, then reads the state back. Positions and
// lengths throughout are UTF-16 units, so a CR LF pair counts as two and so does an emoji. Rows
// share no area, so their order does not matter.
struct TextAreaCase {
    const char* name;
    QString text;
    // Runs after setText, so it starts with the caret at 0 and an empty selection. An action that
    // does nothing therefore tests setText alone.
    std::function<void(TextArea&)> act;
    QString expectedText;
    qsizetype expectedStart;
    qsizetype expectedLength;
    QString expectedSelText;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid while a caller loops over it.
inline const QList<TextAreaCase>& textAreaCases() {
    static const QList<TextAreaCase> cases = {
        {"SetTextPutsCaretAtZero", "abc", [](TextArea&) {}, "abc", 0, 0, ""},
        {"CrLfCountsAsTwo", "a\r\nb",
         [](TextArea& t) {
             // The units are a at 0, CR at 1, LF at 2 and b at 3. Were the line end counted as
             // one, b would sit at 2 and this would select nothing.
             t.setSelStart(3);
             t.setSelLength(1);
         },
         "a\r\nb", 3, 1, "b"},
        {"SetSelStartEmptiesSelection", "abcdef",
         [](TextArea& t) {
             t.setSelStart(1);
             t.setSelLength(3);
             // The three units selected from 1 must not carry over to the new start. This is why
             // callers set the start first and the length second.
             t.setSelStart(2);
         },
         "abcdef", 2, 0, ""},
        {"StartPastEndGoesToEnd", "abc", [](TextArea& t) { t.setSelStart(99); }, "abc", 3, 0, ""},
        {"NegativeStartCountsAsZero", "abc", [](TextArea& t) { t.setSelStart(-5); }, "abc", 0, 0,
         ""},
        {"LengthPastEndSelectsToEnd", "abcdef",
         [](TextArea& t) {
             t.setSelStart(4);
             // Only two units remain after 4 in a text of six, so 50 is cut to 2.
             t.setSelLength(50);
         },
         "abcdef", 4, 2, "ef"},
        {"NegativeLengthCountsAsZero", "abc",
         [](TextArea& t) {
             t.setSelStart(1);
             t.setSelLength(-2);
         },
         "abc", 1, 0, ""},
        {"SetSelTextReplacesAndCaretAfter", "hello world",
         [](TextArea& t) {
             t.setSelStart(6);
             t.setSelLength(5);
             // The replacement is eight units long, so the caret lands at 6 + 8 = 14 with nothing
             // selected.
             t.setSelText("<B>x</B>");
         },
         "hello <B>x</B>", 14, 0, ""},
        {"SetSelTextInsertsAtCaret", "ab",
         [](TextArea& t) {
             t.setSelStart(1);
             // Setting only the start leaves an empty selection, so this inserts without removing
             // anything. The caret moves on by both units of the line end, from 1 to 3.
             t.setSelText("\r\n");
         },
         "a\r\nb", 3, 0, ""},
        {"PositionsCountUtf16Units", QString::fromUtf8("é€😀x"),
         [](TextArea& t) {
             // The first two characters take one unit each, so the emoji fills 2 and 3. Counting
             // in UTF-8 bytes would put it at 5, and counting whole characters would give it
             // length 1.
             t.setSelStart(2);
             t.setSelLength(2);
         },
         QString::fromUtf8("é€😀x"), 2, 2, QString::fromUtf8("😀")},
        {"NonAsciiReplacedExactly", QString::fromUtf8("ÿ€ab"),
         [](TextArea& t) {
             t.setSelStart(1);
             t.setSelLength(1);
             t.setSelText(QString::fromUtf8("ß"));
         },
         QString::fromUtf8("ÿßab"), 2, 0, ""},
        {"NulAndBomSurvive", (QString(QChar(0xFEFF)) + "a") + QChar(0) + "b",
         [](TextArea& t) {
             // The BOM is at 0, a at 1, NUL at 2 and b at 3. An area that dropped the BOM or
             // stopped at the NUL would fail on both the text and the position. The NUL is added
             // as a QChar because a plain string literal would end there.
             t.setSelStart(3);
             t.setSelLength(1);
         },
         (QString(QChar(0xFEFF)) + "a") + QChar(0) + "b", 3, 1, "b"},
        {"MixedLineEndsKept", "a\rb\nc\r\nd",
         [](TextArea& t) {
             t.setSelStart(7);
             // The caret is at 7, just after the CR LF and before d. Only the new LF may be added;
             // the lone CR, the lone LF and the CR LF already there must not be converted to one
             // style.
             t.setSelText("\n");
         },
         "a\rb\nc\r\n\nd", 8, 0, ""},
        {"EmptyTextEmptySelection", "",
         [](TextArea& t) {
             t.setSelStart(1);
             t.setSelLength(1);
         },
         "", 0, 0, ""},
        {"ReplaceRangeAsASelectionWould", QString::fromUtf8("a😀bc"),
         [](TextArea& t) {
             t.setSelStart(4);
             // Offset 2 is the second half of the emoji, so the start moves back to 1. The length
             // then counts from the moved start, giving 1 to 3: the emoji goes and b stays.
             // Keeping the end at 2 + 2 = 4 would have removed b too. The selection set before at
             // 4 is dropped, and the caret follows the X.
             t.replaceRange(2, 2, "X");
         },
         "aXbc", 2, 0, ""},
        {"ReplaceRangePastTheEnd", "abc", [](TextArea& t) { t.replaceRange(1, 50, "Z\r\n"); },
         "aZ\r\n", 4, 0, ""},
        {"StartInsideAPairMovesToItsStart", QString::fromUtf8("a😀b"),
         [](TextArea& t) {
             t.setSelStart(2);
             t.setSelLength(2);
         },
         QString::fromUtf8("a😀b"), 1, 2, QString::fromUtf8("😀")},
        {"EndInsideAPairMovesToItsStart", QString::fromUtf8("ab😀c"),
         [](TextArea& t) {
             t.setSelStart(1);
             // The end, 1 + 2 = 3, falls between the halves of the emoji at 2 and 3, so it moves
             // back to 2 and only b is selected.
             t.setSelLength(2);
         },
         QString::fromUtf8("ab😀c"), 1, 1, "b"},
    };
    return cases;
}

// textRange: text, start, length and what it reads; the selection never moves.
struct TextRangeCase {
    const char* name;
    QString text;
    // May be negative, past the end or inside a surrogate pair; the range is adjusted by the same
    // rules as a selection. From 2 in the pair case it reads from 1.
    qsizetype start;
    qsizetype length;
    QString expected;
};

inline const QList<TextRangeCase>& textRangeCases() {
    static const QList<TextRangeCase> cases = {
        {"Middle", "abcdef", 2, 3, "cde"},
        {"PastTheEnd", "abcdef", 4, 50, "ef"},
        {"StartPastTheEnd", "abc", 9, 2, ""},
        {"Negative", "abc", -3, -1, ""},
        {"CrLf", "a\r\nb", 1, 2, "\r\n"},
        {"NonAscii", QString::fromUtf8("é€😀x"), 1, 3, QString::fromUtf8("€😀")},
        {"StartInsideAPair", QString::fromUtf8("a😀b"), 2, 2, QString::fromUtf8("😀")},
        {"EndInsideAPair", QString::fromUtf8("ab😀c"), 1, 2, "b"},
        {"Nul", QString("a") + QChar(0) + "b", 0, 3, QString("a") + QChar(0) + "b"},
    };
    return cases;
}

// find: the text, the selection before, what is looked for, how, and the selection after
// (unchanged when nothing is found).
struct FindCase {
    const char* name;
    QString text;
    // The search origin depends on the direction: forwards starts at the end of this selection,
    // backwards takes the nearest match ending no later than its start. With 0 to 3 selected in
    // "one two one", forwards finds 8, while backwards finds nothing unless it wraps.
    qsizetype start;
    qsizetype length;
    QString what;
    FindOptions options;
    bool found;
    qsizetype expectedStart;
    qsizetype expectedLength;
};

inline const QList<FindCase>& findCases() {
    constexpr FindOptions fwd{};
    constexpr FindOptions fwdWrap{.wrap = true};
    constexpr FindOptions back{.forward = false};
    // Designated initialisers must follow the order in which the members are declared, so wrap has
    // to come before forward.
    constexpr FindOptions backWrap{.wrap = true, .forward = false};
    constexpr FindOptions cased{.matchCase = true};
    // A match counts when neither edge has a neighbour of the same kind. "<b>" is found in "a<b>c"
    // because letters border punctuation, but not in "<<b>", where another punctuation mark
    // touches it. Accented letters count as letters, so "caf" is refused inside "café".
    constexpr FindOptions word{.wholeWord = true};
    static const QList<FindCase> cases = {
        {"ForwardFromTheCaret", "one two one", 0, 0, "one", fwd, true, 0, 3},
        {"ForwardStartsAfterTheSelection", "one two one", 0, 3, "one", fwd, true, 8, 3},
        {"ForwardStopsAtTheEnd", "one two one", 8, 3, "one", fwd, false, 8, 3},
        {"ForwardWrapsToTheStart", "one two one", 8, 3, "one", fwdWrap, true, 0, 3},
        {"BackwardEndsBeforeTheSelection", "one two one", 8, 3, "one", back, true, 0, 3},
        {"BackwardFindsTheAdjacentMatch", "abab", 2, 2, "ab", back, true, 0, 2},
        {"BackwardFromInsideTheText", "xx yy xx", 3, 2, "xx", back, true, 0, 2},
        {"BackwardOverlapping", "aaa", 3, 0, "aa", back, true, 1, 2},
        {"BackwardStopsAtTheStart", "one two one", 0, 3, "one", back, false, 0, 3},
        {"BackwardWrapsToTheEnd", "one two one", 0, 3, "one", backWrap, true, 8, 3},
        {"CaseIgnoredByDefault", "Hello hello", 0, 0, "HELLO", fwd, true, 0, 5},
        {"MatchCase", "Hello hello", 0, 0, "hello", cased, true, 6, 5},
        {"MatchCaseNotFound", "Hello", 0, 0, "hello", cased, false, 0, 0},
        {"CaseIgnoredBeyondAscii", QString::fromUtf8("x ÉTÉ"), 0, 0, QString::fromUtf8("été"), fwd,
         true, 2, 3},
        {"AnyPartOfAWord", "cat concat cat", 0, 3, "cat", fwd, true, 7, 3},
        {"WholeWordSkipsPartsOfWords", "cat concat cat", 0, 3, "cat", word, true, 11, 3},
        {"WholeWordInsideMarkup", "<b>bold</b>", 1, 1, "b", word, true, 9, 1},
        {"WholeWordBeyondAscii", QString::fromUtf8("café caf"), 0, 0, "caf", word, true, 5, 3},
        {"WholeWordOfPunctuation", "a<b>c", 0, 0, "<b>", word, true, 1, 3},
        {"WholeWordPunctuationRun", "<<b>", 0, 0, "<b>", word, false, 0, 0},
        {"CrLfCountsAsTwo", "a\r\nb\r\nb", 0, 0, "b", fwd, true, 3, 1},
        {"PositionsInUtf16Units", QString::fromUtf8("é😀 x😀"), 0, 0, QString::fromUtf8("x😀"), fwd,
         true, 4, 3},
        {"EmptyIsNeverFound", "abc", 1, 1, "", fwdWrap, false, 1, 1},
    };
    return cases;
}

// topLine over a text of 200 lines: what is set, and the lines it may read back (a
// view shows more than one line, so a line near the end may show further up).
struct TopLineCase {
    const char* name;
    std::function<void(TextArea&)> act;
    // Lines count from 0. Equal bounds demand an exact line; the wide range from 100 to 200 leaves
    // room for views of different heights.
    qsizetype lowest;
    qsizetype highest;
};

inline const QList<TopLineCase>& topLineCases() {
    static const QList<TopLineCase> cases = {
        {"ShowsTheLineSet", [](TextArea& t) { t.setTopLine(50); }, 50, 50},
        {"NegativeShowsTheFirst", [](TextArea& t) { t.setTopLine(-4); }, 0, 0},
        {"PastTheEndShowsTheLastLines", [](TextArea& t) { t.setTopLine(10000); }, 100, 200},
        {"SetTextShowsTheFirst",
         [](TextArea& t) {
             t.setTopLine(50);
             // Setting the very same text must still scroll back to the first line, so an area may
             // not skip the call as unchanged.
             t.setText(t.text());
         },
         0, 0},
        {"CaretMovesKeepTheLineSet",
         [](TextArea& t) {
             t.setSelStart(60 * 6);
             t.setTopLine(40);
         },
         40, 40},
    };
    return cases;
}

// findAll: the text, what is looked for, how, and every match from the start.
struct FindAllCase {
    const char* name;
    QString text;
    QString what;
    FindOptions options;
    // Start and length of each match. The search resumes after the end of a match, so matches
    // never overlap: "aa" in "aaaaa" gives 0 and 2, and the single a left at 4 is not enough.
    QList<TextMatch> expected;
};

inline const QList<FindAllCase>& findAllCases() {
    constexpr FindOptions any{};
    constexpr FindOptions cased{.matchCase = true};
    constexpr FindOptions word{.wholeWord = true};
    // The direction and wrap are not read: every search goes on forwards to the end.
    constexpr FindOptions backWrap{.wrap = true, .forward = false};
    static const QList<FindAllCase> cases = {
        {"EachAfterTheOneBefore", "aaaaa", "aa", any, {{0, 2}, {2, 2}}},
        {"CaseIgnored", "Ab ab AB", "ab", backWrap, {{0, 2}, {3, 2}, {6, 2}}},
        {"MatchCase", "Ab ab AB", "AB", cased, {{6, 2}}},
        {"WholeWord", "cat concat cat", "cat", word, {{0, 3}, {11, 3}}},
        {"CaseIgnoredBeyondAscii",
         QString::fromUtf8("été ÉTÉ Été"),
         QString::fromUtf8("été"),
         any,
         {{0, 3}, {4, 3}, {8, 3}}},
        {"PositionsInUtf16Units", QString::fromUtf8("😀é\r\nx😀x"), "x", any, {{5, 1}, {8, 1}}},
        {"MatchHoldingAPair",
         QString::fromUtf8("a😀b😀"),
         QString::fromUtf8("😀"),
         any,
         {{1, 2}, {4, 2}}},
        {"NoneFound", "abc", "x", any, {}},
        {"EmptyIsNeverFound", "abc", "", any, {}},
    };
    return cases;
}

// Runs every case on a fresh text area from the factory.
inline void checkTextAreaContract(const std::function<std::unique_ptr<TextArea>()>& make) {
    for (const TextAreaCase& c : textAreaCases()) {
        // Adds the row's name to any failure below. The checks are EXPECT ones, so a failing row
        // does not stop the rows after it.
        SCOPED_TRACE(c.name);
        auto area = make();
        area->setText(c.text);
        c.act(*area);
        EXPECT_EQ(area->text(), c.expectedText);
        EXPECT_EQ(area->selStart(), c.expectedStart);
        EXPECT_EQ(area->selLength(), c.expectedLength);
        EXPECT_EQ(area->selText(), c.expectedSelText);
    }
    for (const TextRangeCase& c : textRangeCases()) {
        SCOPED_TRACE(c.name);
        auto area = make();
        area->setText(c.text);
        area->setSelStart(1);
        area->setSelLength(1);
        // The selection is read back because the area may have adjusted it. In "a😀b" a length of 1
        // from 1 ends inside the pair and shrinks to 0, so comparing with 1 and 1 would fail
        // wrongly.
        const qsizetype start = area->selStart();
        const qsizetype length = area->selLength();
        EXPECT_EQ(area->textRange(c.start, c.length), c.expected);
        EXPECT_EQ(area->selStart(), start);
        EXPECT_EQ(area->selLength(), length);
    }
    for (const FindCase& c : findCases()) {
        SCOPED_TRACE(c.name);
        auto area = make();
        area->setText(c.text);
        area->setSelStart(c.start);
        area->setSelLength(c.length);
        EXPECT_EQ(area->find(c.what, c.options), c.found);
        EXPECT_EQ(area->selStart(), c.expectedStart);
        EXPECT_EQ(area->selLength(), c.expectedLength);
        // A search may move the selection but must leave the text as it was.
        EXPECT_EQ(area->text(), c.text);
    }
    for (const TopLineCase& c : topLineCases()) {
        SCOPED_TRACE(c.name);
        auto area = make();
        area->setText(QStringLiteral("line\r\n").repeated(200));
        c.act(*area);
        EXPECT_GE(area->topLine(), c.lowest);
        EXPECT_LE(area->topLine(), c.highest);
    }
    for (const FindAllCase& c : findAllCases()) {
        SCOPED_TRACE(c.name);
        auto area = make();
        area->setText(c.text);
        area->setSelStart(1);
        area->setSelLength(1);
        const qsizetype start = area->selStart();
        const qsizetype length = area->selLength();
        // The order of the matches is compared too, so they must come in ascending position even
        // when the options ask for backwards.
        EXPECT_EQ(area->findAll(c.what, c.options), c.expected);
        EXPECT_EQ(area->selStart(), start);
        EXPECT_EQ(area->selLength(), length);
    }
}

}  // namespace pageloom

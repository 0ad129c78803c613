// One table of cases for the TextArea rules, run against every text area.
#pragma once

#include <gtest/gtest.h>

#include "qtprinters.h"

#include <functional>
#include <memory>

#include "host/textarea.h"

namespace pageloom {

struct TextAreaCase {
    const char* name;
    QString text;
    std::function<void(TextArea&)> act;
    QString expectedText;
    qsizetype expectedStart;
    qsizetype expectedLength;
    QString expectedSelText;
};

inline const QList<TextAreaCase>& textAreaCases() {
    static const QList<TextAreaCase> cases = {
        {"SetTextPutsCaretAtZero", "abc", [](TextArea&) {}, "abc", 0, 0, ""},
        {"CrLfCountsAsTwo", "a\r\nb", [](TextArea& t) { t.setSelStart(3); t.setSelLength(1); },
         "a\r\nb", 3, 1, "b"},
        {"SetSelStartEmptiesSelection", "abcdef",
         [](TextArea& t) { t.setSelStart(1); t.setSelLength(3); t.setSelStart(2); },
         "abcdef", 2, 0, ""},
        {"StartPastEndGoesToEnd", "abc", [](TextArea& t) { t.setSelStart(99); }, "abc", 3, 0, ""},
        {"NegativeStartCountsAsZero", "abc", [](TextArea& t) { t.setSelStart(-5); }, "abc", 0, 0, ""},
        {"LengthPastEndSelectsToEnd", "abcdef",
         [](TextArea& t) { t.setSelStart(4); t.setSelLength(50); }, "abcdef", 4, 2, "ef"},
        {"NegativeLengthCountsAsZero", "abc",
         [](TextArea& t) { t.setSelStart(1); t.setSelLength(-2); }, "abc", 1, 0, ""},
        {"SetSelTextReplacesAndCaretAfter", "hello world",
         [](TextArea& t) { t.setSelStart(6); t.setSelLength(5); t.setSelText("<B>x</B>"); },
         "hello <B>x</B>", 14, 0, ""},
        {"SetSelTextInsertsAtCaret", "ab",
         [](TextArea& t) { t.setSelStart(1); t.setSelText("\r\n"); }, "a\r\nb", 3, 0, ""},
        {"PositionsCountUtf16Units", QString::fromUtf8("é€😀x"),
         [](TextArea& t) { t.setSelStart(2); t.setSelLength(2); },
         QString::fromUtf8("é€😀x"), 2, 2, QString::fromUtf8("😀")},
        {"NonAsciiReplacedExactly", QString::fromUtf8("ÿ€ab"),
         [](TextArea& t) { t.setSelStart(1); t.setSelLength(1); t.setSelText(QString::fromUtf8("ß")); },
         QString::fromUtf8("ÿßab"), 2, 0, ""},
        {"NulAndBomSurvive", (QString(QChar(0xFEFF)) + "a") + QChar(0) + "b",
         [](TextArea& t) { t.setSelStart(3); t.setSelLength(1); },
         (QString(QChar(0xFEFF)) + "a") + QChar(0) + "b", 3, 1, "b"},
        {"MixedLineEndsKept", "a\rb\nc\r\nd", [](TextArea& t) { t.setSelStart(7); t.setSelText("\n"); },
         "a\rb\nc\r\n\nd", 8, 0, ""},
        {"EmptyTextEmptySelection", "", [](TextArea& t) { t.setSelStart(1); t.setSelLength(1); },
         "", 0, 0, ""},
        {"StartInsideAPairMovesToItsStart", QString::fromUtf8("a😀b"),
         [](TextArea& t) { t.setSelStart(2); t.setSelLength(2); },
         QString::fromUtf8("a😀b"), 1, 2, QString::fromUtf8("😀")},
        {"EndInsideAPairMovesToItsStart", QString::fromUtf8("ab😀c"),
         [](TextArea& t) { t.setSelStart(1); t.setSelLength(2); },
         QString::fromUtf8("ab😀c"), 1, 1, "b"},
    };
    return cases;
}

// textRange: text, start, length and what it reads; the selection never moves.
struct TextRangeCase {
    const char* name;
    QString text;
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

// Runs every case on a fresh text area from the factory.
inline void checkTextAreaContract(const std::function<std::unique_ptr<TextArea>()>& make) {
    for (const TextAreaCase& c : textAreaCases()) {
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
        const qsizetype start = area->selStart();
        const qsizetype length = area->selLength();
        EXPECT_EQ(area->textRange(c.start, c.length), c.expected);
        EXPECT_EQ(area->selStart(), start);
        EXPECT_EQ(area->selLength(), length);
    }
}

}  // namespace pageloom

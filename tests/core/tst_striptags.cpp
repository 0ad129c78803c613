// stripTags and the untag command.
#include <gtest/gtest.h>

#include "app/commandregistry.h"
#include "editing/striptags.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Checks stripTags as a plain function and through the imgUnTags command. The function drops
// everything from a "<" to the next ">", keeps a ">" outside a tag as well as entities, and
// returns no value when a tag is still open at the end. The command applies it to the selection:
// success replaces the selection and records an undo step, while failure shows a warning and
// leaves text and undo record alone.
TEST(StripTags, RemovesEveryTagAndNothingElse) {
    const QList<std::pair<QString, QString>> cases = {
        {"", ""},
        {"<HR>", ""},
        {"plain text", "plain text"},
        {"a > b", "a > b"},
        {"<B>bold</B> and <I>it</I>", "bold and it"},
        {"<<B>x</B>y", "xy"},                  // a "<" inside a tag means nothing
        {"<!-- a > b -->rest", " b -->rest"},  // the comment ends at its first ">"
        {"one\r\ntwo <A\r\nHREF=x>link</A>\r\n", "one\r\ntwo link\r\n"},
        {"&amp; &#169 &lt;", "&amp; &#169 &lt;"},
        {QString::fromUtf8("<P>é€😀</P>"), QString::fromUtf8("é€😀")},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(qPrintable(input));
        const auto result = stripTags(input);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, expected);
    }
}

TEST(StripTags, FailsOnAnUnclosedTag) {
    // In the last input the ">" comes before the "<", so it closes nothing and the tag stays open.
    for (const QString& input :
         {QStringLiteral("a <B"), QStringLiteral("<B>x</B> <"), QStringLiteral("x > y < z")}) {
        SCOPED_TRACE(qPrintable(input));
        EXPECT_FALSE(stripTags(input).has_value());
    }
}

TEST(StripTags, HasNoLengthLimit) {
    QString input;
    for (int i = 0; i < 20000; ++i) input += "<B>ab</B>";
    const auto result = stripTags(input);
    ASSERT_TRUE(result.has_value());
    // Two characters survive from each of the 20000 pieces.
    EXPECT_EQ(result->size(), 40000);
    EXPECT_FALSE(result->contains('<'));
}

class Untag : public EditorFixture {
  protected:
    void untag() { commandRegistry().run("imgUnTags", state, host, {}); }
};

TEST_F(Untag, StripsTheSelectionAndUndoPutsTheTagsBack) {
    openWindow("doc", "keep <B>bold</B> and <I>it</I> keep");
    activeArea().setSelStart(5);
    // The 25 characters are 11 for the bold part, 5 for " and " and 9 for the italic part.
    activeArea().setSelLength(25);
    untag();
    EXPECT_EQ(activeArea().text(), "keep bold and it keep");
    // The caret ends behind the stripped text: 5 + 11.
    EXPECT_EQ(activeArea().selStart(), 16);
    EXPECT_EQ(state.undo.insertedText, "bold and it");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    commandRegistry().run("mnuUndo", state, host, {});
    EXPECT_EQ(activeArea().text(), "keep <B>bold</B> and <I>it</I> keep");
}

TEST_F(Untag, EmptySelectionOrNoDocumentDoesNothing) {
    untag();
    openWindow("doc", "<B>x</B>");
    activeArea().setSelStart(2);
    untag();
    EXPECT_EQ(activeArea().text(), "<B>x</B>");
    // "&Undo" is the caption while no change has been recorded.
    EXPECT_EQ(undoCaption(state.undo.direction), "&Undo");
}

TEST_F(Untag, UnclosedTagKeepsTextAndRecordAndSaysSo) {
    openWindow("doc", "say word <B now");
    activeArea().setSelStart(4);
    activeArea().setSelLength(4);
    commandRegistry().run("imgBold", state, host, {});  // say <B>word</B> <B now
    activeArea().setSelStart(4);
    // From 4, these 14 characters cover the closed bold pair, a space and "<B". The selection
    // therefore holds complete tags before the open one, and even those must stay.
    activeArea().setSelLength(14);
    host.answerMessage(Answer::Ok);
    untag();
    EXPECT_EQ(activeArea().text(), "say <B>word</B> <B now");
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, kUnclosedTagMessage);
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Pageloom");
    // The Bold is still the change that Undo takes back.
    commandRegistry().run("mnuUndo", state, host, {});
    EXPECT_EQ(activeArea().text(), "say word <B now");
}

}  // namespace
}  // namespace pageloom

// The special-character palette: its 96 places, what each inserts, and its hide/load life.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "app/commandregistry.h"
#include "dialogs/specialchardialog.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// The two grids row by row: "name:code", "-" for an empty place.
const QStringList kSymbolRows = {
    "Command1:169 Command2:174 Command3:64 Image1:38 Command5:35 Command6:164 Command7:167 "
    "Command8:182 Command32:191 Command31:161 Command30:124",
    "Command9:37 Command10:36 Command11:163 Command12:165 Command13:162 Command14:181 "
    "Command15:177 Command16:172 Command25:178 Command26:179 -",
    "Command17:170 Command18:171 Command19:187 Command20:176 Command21:180 Command22:186 "
    "Command23:175 Command24:166 Command27:188 Command28:189 Command29:190",
};
// Eleven cells to a row, and a cell's position gives its column, so the dash must stay: in the
// fifth row it keeps Command69 in column 7. Both grids have 99 cells together, three of them
// empty, which leaves 96 places.
const QStringList kCharacterRows = {
    "Command4:192 Command38:198 Command44:204 Command50:210 Command57:217 Command62:222 "
    "Command65:225 Command71:231 Command76:236 Command82:242 Command89:249",
    "Command33:193 Command39:199 Command45:205 Command51:211 Command58:218 Command63:223 "
    "Command66:226 Command72:232 Command77:237 Command83:243 Command90:250",
    "Command34:194 Command40:200 Command46:206 Command52:212 Command59:219 Command94:254 "
    "Command67:227 Command73:233 Command78:238 Command84:244 Command91:251",
    "Command35:195 Command41:201 Command47:207 Command53:213 Command60:220 Command87:247 "
    "Command68:228 Command74:234 Command79:239 Command85:245 Command92:252",
    "Command36:196 Command42:202 Command48:208 Command54:214 Command55:215 - "
    "Command69:229 Command75:235 Command80:240 Command86:246 Command93:253",
    "Command37:197 Command43:203 Command49:209 Command56:216 Command61:221 - "
    "Command64:224 Command70:230 Command81:241 Command88:248 Command95:255",
};

// What the grids above expect of one CharPlace. Row and column count from 1 within the place's own
// frame, so the same pair can occur in both frames.
struct Place {
    QString name;
    int code;
    CharPlace::Frame frame;
    int row, column;
};

// Turns the two grids into a flat list, symbols first. Command69:229, at indexes 4 and 6 of the
// second grid, becomes code 229 at row 5, column 7.
QList<Place> gridPlaces() {
    QList<Place> places;
    const std::pair<const QStringList*, CharPlace::Frame> grids[] = {
        {&kSymbolRows, CharPlace::Symbol}, {&kCharacterRows, CharPlace::Character}};
    for (const auto& [rows, frame] : grids) {
        for (int r = 0; r < rows->size(); ++r) {
            const QStringList cells = (*rows)[r].split(' ', Qt::SkipEmptyParts);
            // A cell lost or added in a row would silently shift the columns after it, so the
            // width is checked wherever the grids are used.
            EXPECT_EQ(cells.size(), 11);
            for (int c = 0; c < cells.size(); ++c) {
                // The column index still advances past an empty place, which keeps the cells after
                // it in their own columns.
                if (cells[c] == "-") continue;
                const QStringList parts = cells[c].split(':');
                places.append({parts[0], parts[1].toInt(), frame, r + 1, c + 1});
            }
        }
    }
    return places;
}

TEST(SpecialCharPlaces, MatchTheTwoGrids) {
    const QList<Place> expected = gridPlaces();
    ASSERT_EQ(expected.size(), 96);
    ASSERT_EQ(charPlaces().size(), 96);
    QSet<QString> names;
    // The set drops repeated names, so a size of 96 means that no two places share one. Together
    // with the search below, this shows that both lists hold the same names.
    for (const CharPlace& p : charPlaces()) names.insert(QString::fromLatin1(p.name));
    EXPECT_EQ(names.size(), 96);
    for (const Place& e : expected) {
        SCOPED_TRACE(qPrintable(e.name));
        auto it = std::find_if(charPlaces().begin(), charPlaces().end(),
                               [&](const CharPlace& p) { return e.name == QLatin1String(p.name); });
        // Must stop the test here when the name is not found, because the iterator is used in the
        // lines that follow.
        ASSERT_NE(it, charPlaces().end());
        EXPECT_EQ(it->code, e.code);
        EXPECT_EQ(it->frame, e.frame);
        EXPECT_EQ(it->row, e.row);
        EXPECT_EQ(it->column, e.column);
    }
}

// Drives the palette through registered commands. A click has to be scripted with clickNext before
// the run that opens the palette.
class Palette : public EditorFixture {
  protected:
    void run(const char* name) { commandRegistry().run(name, state, host, {}); }
    // The next opening of the palette: checks the caption, then clicks the place.
    void clickNext(const QString& place, const QString& caption = {}) {
        // The place and the caption are captured by value because the script runs later, when this
        // function has returned and its arguments may be gone.
        host.runDialog<SpecialCharDialog>([place, caption](SpecialCharDialog& d) {
            EXPECT_EQ(d.caption(place), caption);
            d.click(place);
        });
    }
};

TEST_F(Palette, EveryPlaceInsertsItsReference) {
    for (const Place& p : gridPlaces()) {
        SCOPED_TRACE(qPrintable(p.name));
        EditorState fresh;
        // Puts an untouched state in place and leaves the used one, with its kept palette and undo
        // record, to end with this pass. The windows belong to the host and not to the state, so
        // they have to be destroyed separately.
        std::swap(state, fresh);
        while (host.windows().count()) host.windows().destroy(host.windows().at(0));
        openWindow("doc", "a word b");
        activeArea().setSelStart(2);
        activeArea().setSelLength(4);
        // Image1 stands for the ampersand and has no caption; the other places show their own
        // character.
        const QString caption = p.name == "Image1" ? QString() : QString(QChar(p.code));
        clickNext(p.name, caption);
        run("imgCharacter");
        // The inserted number equals the place's code except for Command9, whose code is 37 and
        // whose insertion is 137.
        const QString reference = p.name == "Command9" ? "&#137" : "&#" + QString::number(p.code);
        EXPECT_EQ(activeArea().text(), "a " + reference + " b");
        // The reference replaces the four selected letters and the caret ends behind it: for
        // Command1, "&#169" has five characters, so 2 + 5 = 7.
        EXPECT_EQ(activeArea().selStart(), 2 + reference.size());
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    }
}

// The user's guide quotes references as the palette inserts them, letter for letter.
TEST(SpecialCharGuide, QuotesReferencesAsThePaletteInsertsThem) {
    // USER_GUIDE is a macro that must expand to a string literal, the path of the guide.
    QFile guide(QStringLiteral(USER_GUIDE));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(guide.readAll());
    // The page is HTML, so an ampersand appears as &amp;. The capture runs on from the number to
    // the next tag, so that characters behind the digits take part in the comparison too.
    const QRegularExpression quoted(QStringLiteral("<code>&amp;(#[0-9]+[^<]*)</code>"));
    int found = 0;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(page)) {
        const QString reference = QLatin1Char('&') + m.captured(1);
        // Takes the number between "&#" and a possible semicolon: both "&#169" and "&#169;" give
        // 169 and find the same place, and the full comparison below then tells them apart.
        const int code = reference.mid(2).section(QLatin1Char(';'), 0, 0).toInt();
        const auto place = std::find_if(charPlaces().begin(), charPlaces().end(),
                                        [code](const CharPlace& p) { return p.code == code; });
        ASSERT_NE(place, charPlaces().end()) << qPrintable(reference);
        EXPECT_EQ(reference, place->insertion());
        ++found;
    }
    // With no match the loop would check nothing and the test would pass, for example after a
    // change in the guide's markup.
    EXPECT_GT(found, 0) << "the guide quotes no reference";
}

// The two commands open the same palette: the first loads it, the second shows the kept object
// again.
TEST_F(Palette, ClickHidesItAndKeepsItLoaded) {
    openWindow("doc", "");
    clickNext("Command1", QString::fromUtf8("©"));
    run("mnuCharEntities");
    const SpecialCharDialog* first = state.dialogs.specialChar.get();
    ASSERT_TRUE(first);
    // A kept palette is not loaded again: the record's inserted text stays.
    state.undo.insertedText = "earlier";
    // These marks are values that a click does not write but a load would clear, so finding them
    // unchanged later shows that no load took place.
    state.undo.insertedLength = 7;
    clickNext("Command30", "|");
    run("imgCharacter");
    // The first click leaves the caret behind its reference, so the second reference follows
    // directly.
    EXPECT_EQ(activeArea().text(), "&#169&#124");
    EXPECT_EQ(state.dialogs.specialChar.get(), first);
    EXPECT_EQ(state.undo.insertedText, "earlier");
}

TEST_F(Palette, CloseBoxUnloadsItAndInsertsNothing) {
    openWindow("doc", "text");
    // Closes the palette without a click. The script needs nothing beyond the base Dialog, so no
    // dialog type is named.
    host.runDialog([](Dialog& d) { d.closeBox(); });
    run("imgCharacter");
    EXPECT_EQ(activeArea().text(), "text");
    EXPECT_FALSE(state.dialogs.specialChar);
    // The same mark as in the test before, with the opposite result: the closed palette has to be
    // loaded again, and loading empties the inserted text.
    state.undo.insertedText = "earlier";
    clickNext("Image1");
    run("imgCharacter");  // loaded afresh
    EXPECT_TRUE(state.undo.insertedText.isEmpty());
    // The caret is still at the start of the text, so the reference goes in front of it.
    EXPECT_EQ(activeArea().text(), "&#38text");
}

TEST_F(Palette, UndoAfterTheFirstClickPutsTheSelectionBackInFront) {
    openWindow("doc", "a word b");
    activeArea().setSelStart(2);
    activeArea().setSelLength(4);
    clickNext("Command73", QString::fromUtf8("é"));
    run("imgCharacter");
    ASSERT_EQ(activeArea().text(), "a &#233 b");
    EXPECT_EQ(state.undo.replacedText, "word");
    // The selection was captured when the palette was loaded, but the click does not enter its
    // reference in the record, so the inserted length stays 0.
    EXPECT_EQ(state.undo.insertedLength, 0);
    run("mnuUndo");
    // With an inserted length of 0, undo removes nothing and puts "word" back at offset 2, in
    // front of the reference that stays.
    EXPECT_EQ(activeArea().text(), "a word&#233 b");
}

// No window is opened and no script is queued: without a document both commands must return before
// they load or show the palette.
TEST_F(Palette, OpenersNeedADocument) {
    run("imgCharacter");
    run("mnuCharEntities");  // a scripted step would be needed if either opened it
    EXPECT_FALSE(state.dialogs.specialChar);
}

}  // namespace
}  // namespace pageloom

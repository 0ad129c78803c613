// The settings file: the reader over hand-written files and the writer's exact bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editorfixture.h"
#include "state/recentfiles.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

using SettingsFile = EditorFixture;

// The paths as stored and in list order, without the number that a menu caption puts in front.
QStringList recentPaths(const EditorState& state) {
    QStringList paths;
    for (const RecentEntry& e : state.recent.entries) paths << e.path;
    return paths;
}

// Sections may come in either order and follow each other without an empty line, but a header must
// match its whole line exactly. Name, Company and Email are found by key, the last one winning;
// for the browser, only the line right after its header is looked at. Values keep their spaces.
TEST_F(SettingsFile, ReaderTable) {
    QByteArray junk;
    // Since 73 is odd, 512 steps run through all 256 byte values twice, line ends included, and
    // the result is the same on each run. The values start 11, 84, 157.
    for (int i = 0; i < 512; ++i) junk.append(char((i * 73 + 11) % 256));
    // The settings are listed as name, company, e-mail and browser path. Bytes that are not valid
    // UTF-8 are read as Windows-1252: in "Jos\xE9 \x80" the E9 is followed by a space, which UTF-8
    // does not allow, so it becomes é and the 80 becomes the euro sign.
    const struct {
        const char* name;
        std::optional<QByteArray> file;  // nothing: no settings file at all
        Settings settings;
        QStringList recent;
        // Kept apart from the list of paths because the list's header alone shows the separator,
        // even with no entry after it.
        bool separator;
    } cases[] = {
        {"NoFile", std::nullopt, {}, {}, false},
        {"AsWritten",
         "[CurrentFileList]\r\n1=C:\\a.html\r\n2=/home/b.htm\r\n\r\n[PersonInfo]\r\nName=Ann\r\n"
         "Company=Loom Ltd\r\nEmail=ann@example.org\r\n\r\n[Browser]\r\nBrowser=/usr/bin/web\r\n"
         "\r\n\r\n",
         {"Ann", "Loom Ltd", "ann@example.org", "/usr/bin/web"},
         {"C:\\a.html", "/home/b.htm"},
         true},
        {"FourEmptyLines", "\r\n\r\n\r\n\r\n", {}, {}, false},
        {"EmptyListStillShowsTheSeparator", "[CurrentFileList]\r\n\r\n", {}, {}, true},
        {"OtherOrderExtraLinesLaterKeyWins",
         "[PersonInfo]\r\nEmail=e@x\r\nNote=ignored\r\nName=First\r\nCompany=C\r\nName=Second\r\n",
         {"Second", "C", "e@x", ""},
         {},
         false},
        {"LowerCaseKeysAreIgnored",
         "[PersonInfo]\r\nname=Ann\r\ncompany=C\r\nemail=e@x\r\n[Browser]\r\nbrowser=/b\r\n",
         {},
         {},
         false},
        {"HeadersAreCaseSensitiveWholeLines",
         "[personinfo]\r\nName=Ann\r\n[Browser] \r\nBrowser=/b\r\n [CurrentFileList]\r\n1=x\r\n",
         {},
         {},
         false},
        {"SectionsWithoutEmptyLinesBetween",
         "[CurrentFileList]\r\n1=a.html\r\n[PersonInfo]\r\nName=Ann\r\n[Browser]\r\nBrowser=/b\r\n",
         {"Ann", "", "", "/b"},
         {"a.html"},
         true},
        {"BrowserHeaderOnTheLastLine",
         "[PersonInfo]\r\nName=Ann\r\n\r\n[Browser]",
         {"Ann", "", "", ""},
         {},
         false},
        {"BrowserHeaderOnTheLastLineWithItsLineEnd", "[Browser]\r\n", {}, {}, false},
        {"OnlyTheLineAfterBrowserCounts", "[Browser]\r\n\r\nBrowser=/late\r\n", {}, {}, false},
        {"MoreThanFourEntriesKeepsTheFirstFour",
         "[CurrentFileList]\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n5=e\r\n6=f\r\n",
         {},
         {"a", "b", "c", "d"},
         true},
        {"LastLineWithoutLineEndIsAnEntry",
         "[CurrentFileList]\r\n1=a\r\n2=b",
         {},
         {"a", "b"},
         true},
        {"ValuesAreTakenUntrimmed",
         "[PersonInfo]\r\nName= Ann \r\n[CurrentFileList]\r\n1= x \r\n",
         {" Ann ", "", "", ""},
         {" x "},
         true},
        {"LfAndCrLineEnds",
         "[CurrentFileList]\n1=a\n\n[PersonInfo]\rName=Ann\r",
         {"Ann", "", "", ""},
         {"a"},
         true},
        {"Windows1252Bytes",
         "[PersonInfo]\r\nName=Jos\xE9 \x80\r\n",
         {"Jos\u00E9 \u20AC", "", "", ""},
         {},
         false},
        {"Utf8Bom",
         "\xEF\xBB\xBF[PersonInfo]\r\nName=\xC3\x85sa\r\n",
         {"\u00C5sa", "", "", ""},
         {},
         false},
        {"BinaryJunkAroundSections",
         junk + "\r\n[Browser]\r\nBrowser=/b\r\n" + junk + "\r\n\r\n[PersonInfo]\r\nEmail=e@x\r\n",
         {"", "", "e@x", "/b"},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case wrote, so that a case without a file really runs without
        // one.
        QFile::remove(path("pageloom.ini"));
        if (c.file) writeBytes(path("pageloom.ini"), *c.file);
        EditorState fresh;  // the separator hidden, as start-up leaves it
        readSettingsFile(fresh, host);
        EXPECT_EQ(fresh.settings.name, c.settings.name);
        EXPECT_EQ(fresh.settings.company, c.settings.company);
        EXPECT_EQ(fresh.settings.email, c.settings.email);
        EXPECT_EQ(fresh.settings.browserPath, c.settings.browserPath);
        EXPECT_EQ(recentPaths(fresh), c.recent);
        EXPECT_EQ(fresh.recent.separatorVisible, c.separator);
    }
}

// Each section ends with an empty line, and one more ends the file. A section without content
// shrinks to its empty line, so an empty state gives four line ends. The personal section is
// written when one of its three values is set, and then with all three lines, as "Company=" for an
// empty one.
TEST_F(SettingsFile, WriterTable) {
    const struct {
        const char* name;
        QStringList recent;
        Settings settings;
        // The expected bytes are exact. For line breaks inside values, a CR LF pair, a single CR
        // and a single LF each become one space: "Ann\r\n[Browser]" is written as "Ann [Browser]".
        // Otherwise the rest of the value would start a line of its own and be read back as a
        // section header.
        QByteArray bytes;
    } cases[] = {
        {"Nothing", {}, {}, "\r\n\r\n\r\n\r\n"},
        {"TwoEntriesNameAndBrowser",
         {"C:\\a.html", "b.html"},
         {"Ann", "Loom", "ann@example.org", "/usr/bin/web"},
         "[CurrentFileList]\r\n1=C:\\a.html\r\n2=b.html\r\n\r\n[PersonInfo]\r\nName=Ann\r\n"
         "Company=Loom\r\nEmail=ann@example.org\r\n\r\n[Browser]\r\nBrowser=/usr/bin/"
         "web\r\n\r\n\r\n"},
        {"FourEntries",
         {"a", "b", "c", "d"},
         {},
         "[CurrentFileList]\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n\r\n\r\n\r\n\r\n"},
        {"NameOnly",
         {},
         {"Ann", "", "", ""},
         "\r\n[PersonInfo]\r\nName=Ann\r\nCompany=\r\nEmail=\r\n\r\n\r\n\r\n"},
        {"EmailWithoutAName",
         {},
         {"", "", "ann@example.org", ""},
         "\r\n[PersonInfo]\r\nName=\r\nCompany=\r\nEmail=ann@example.org\r\n\r\n\r\n\r\n"},
        {"CompanyWithoutAName",
         {},
         {"", "Loom", "", ""},
         "\r\n[PersonInfo]\r\nName=\r\nCompany=Loom\r\nEmail=\r\n\r\n\r\n\r\n"},
        {"LineBreaksInValuesBecomeSpaces",
         {"a\nb"},
         {"Ann\r\n[Browser]\r\nBrowser=/evil", "L\ro", "e\n", ""},
         "[CurrentFileList]\r\n1=a b\r\n\r\n[PersonInfo]\r\nName=Ann [Browser] Browser=/evil\r\n"
         "Company=L o\r\nEmail=e \r\n\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        // These lists hold at most four paths, so addRecentEntry appends them in the order given
        // and the numbering in the file follows the table.
        for (const QString& p : c.recent) addRecentEntry(fresh, p);
        fresh.settings = c.settings;
        // Stops on a failed write, since the file of the previous case would still be there to be
        // compared. The file is not removed between cases, so a shorter result also has to replace
        // a longer one completely.
        ASSERT_TRUE(writeSettingsFile(fresh, host));
        EXPECT_EQ(readBytes(path("pageloom.ini")), c.bytes);
    }
}

TEST_F(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    EditorState written;
    // Three paths stay below the limit of four, so none is dropped and the order is kept.
    for (const char* p : {"C:\\x.html", "/home/ann/y.htm", "Untitle1.html"})
        addRecentEntry(written, p);
    // The empty company still gets its line, because the name is set, and the spaces in the name
    // and the browser path must come back unchanged.
    written.settings = {"Ann Lee", "", "ann@example.org", "/opt/web browser/run"};
    ASSERT_TRUE(writeSettingsFile(written, host));
    // Reading into a separate state makes sure that what is compared came from the file and not
    // from the state that wrote it.
    EditorState read;
    readSettingsFile(read, host);
    EXPECT_EQ(recentPaths(read), recentPaths(written));
    EXPECT_EQ(read.settings.name, written.settings.name);
    EXPECT_EQ(read.settings.company, "");
    EXPECT_EQ(read.settings.email, written.settings.email);
    EXPECT_EQ(read.settings.browserPath, written.settings.browserPath);
    EXPECT_TRUE(read.recent.separatorVisible);
}

TEST_F(SettingsFile, AWindows1252FileIsWrittenBackInWindows1252) {
    // The E9 is followed by a line end, so the file is not valid UTF-8 and is taken as
    // Windows-1252. Writing it back must give the single byte E9 again.
    writeBytes(path("pageloom.ini"), "[PersonInfo]\r\nName=Jos\xE9\r\n");
    readSettingsFile(state, host);
    ASSERT_TRUE(writeSettingsFile(state, host));
    EXPECT_EQ(readBytes(path("pageloom.ini")),
              "\r\n[PersonInfo]\r\nName=Jos\xE9\r\nCompany=\r\nEmail=\r\n\r\n\r\n\r\n");
    // A character it cannot hold makes it UTF-8 rather than be lost.
    state.settings.company = QString::fromUtf8("\xE2\x98\x83");
    ASSERT_TRUE(writeSettingsFile(state, host));
    // The whole file changes encoding, not just the new value: the é that was the single byte E9
    // is now C3 A9. No byte order mark is put in front.
    EXPECT_EQ(
        readBytes(path("pageloom.ini")),
        "\r\n[PersonInfo]\r\nName=Jos\xC3\xA9\r\nCompany=\xE2\x98\x83\r\nEmail=\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace pageloom

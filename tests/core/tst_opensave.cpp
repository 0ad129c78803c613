// Open, Save and Save As: limits, messages, exact bytes, the replace question, failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "childprocess.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editorfixture.h"

namespace pageloom {
namespace {

// Drives the open and save commands through a fake host while the files themselves are real ones
// on disk. A test queues the file names and message answers the user would give, calls the
// command, then compares the messages, windows, slots, recent list and file bytes. The queued
// answers must be in place before the command runs. Tests that need a file system failure run the
// command in a child process, which sends its findings back as a string that is empty when all is
// well.
class OpenSave : public EditorFixture {
  protected:
    // Opens the file through the Open command, as the user picking it in the dialog.
    FakeWindow* open(const QString& file) {
        // The choice is queued first because openDocument asks for it during the call. The window
        // returned is whichever is active afterwards, so it shows this file only if the open
        // succeeded.
        host.chooseOpenFile(file);
        openDocument(state, host);
        return host.windows().active();
    }
    // Gives the recent list as captions with their numbers, such as "&1 " and the path, so one
    // comparison covers both order and numbering. Captions count from 1 and entries from 0, hence
    // n - 1.
    QStringList recentPaths() const {
        QStringList paths;
        for (int n = 1; n <= state.recentCount(); ++n)
            paths << recentCaption(n, state.recent.entries[n - 1]);
        return paths;
    }
};

const QString kTooBig =
    "This file is too big for this editor,\r\n"
    "please use an other editor program to create Web page !";
// Shared by the dialog and the named-file tests, since both ways of opening must give the same
// text. New has a different wording for the same limit.
const QString kOpenLimit =
    "Maximum multi open files for this program is 15.\r\n"
    "please close some files and re-open this file again !";

TEST_F(OpenSave, OpenShowsTheFileInANewSavedWindow) {
    writeBytes(path("page.html"), "<P>one</P>\r\n");
    // A label left by an earlier document must be emptied by the open, although the new slot
    // itself is marked Saved.
    state.view.saveStatus = SaveStatus::Unsaved;
    FakeWindow* w = open(path("page.html"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->caption(), path("page.html"));
    EXPECT_EQ(w->textArea().text(), "<P>one</P>\r\n");
    EXPECT_EQ(w->textArea().selStart(), 0);
    ASSERT_EQ(state.openCount(), 1);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.activeMarker, ActiveMarker::Active);
    EXPECT_TRUE(state.view.documentCommandsEnabled);
    EXPECT_TRUE(!state.view.saveStatus.has_value());
    EXPECT_EQ(recentPaths(), QStringList{"&1 " + path("page.html")});
    EXPECT_TRUE(state.recent.separatorVisible);

    ASSERT_EQ(host.fileDialogs.size(), 1);
    const FileDialogRequest& r = host.fileDialogs[0];
    EXPECT_EQ(r.filterIndex, 2);
    const QList<std::pair<QString, QString>> expected = {
        {"All Files (*.*)", "*.*"},
        {"HTML Files (*.html, *.htm)", "*.html; *.htm"},
        {"Text File (*.txt)", "*.txt"},
        {"Publish File (*.pub)", "*.txt"},
    };
    // Stops the test on a wrong count, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(r.filters.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.filters[i].label, expected[i].first);
        EXPECT_EQ(r.filters[i].pattern, expected[i].second);
    }
}

TEST_F(OpenSave, OpenTakesAtMost63999Bytes) {
    const struct {
        // The two sizes sit on either side of the limit: 63999 bytes still open and 64000 are
        // refused.
        qsizetype size;
        bool opens;
    } cases[] = {{63999, true}, {64000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EditorState fresh;
        host.messages.clear();
        const QString file = path(QString("size%1.html").arg(c.size));
        writeBytes(file, QByteArray(c.size, 'x'));
        host.chooseOpenFile(file);
        // An answer is queued just for the size that should bring up the message; the other must
        // open without one.
        if (!c.opens) host.answerMessage(Answer::Ok);
        openDocument(fresh, host);
        EXPECT_EQ(fresh.openCount(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_TRUE(host.messages.isEmpty());
            EXPECT_EQ(host.windows().active()->textArea().length(), c.size);
        } else {
            ASSERT_EQ(host.messages.size(), 1);
            EXPECT_EQ(host.messages[0].text, kTooBig);
            EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
            EXPECT_EQ(host.messages[0].title, "Pageloom");
            // A refusal must leave no trace in the state: no active marker and no recent entry.
            EXPECT_TRUE(fresh.activeMarker == ActiveMarker::None);
            EXPECT_TRUE(fresh.recent.entries.isEmpty());
        }
    }
    // The states were separate but the host was shared, so the one window left is that of the
    // 63999-byte file.
    EXPECT_EQ(host.windows().count(), 1);
}

TEST_F(OpenSave, SixteenthWindowIsRefusedBeforeTheDialog) {
    // Fills all fifteen places. No file choice is queued, because the limit must be checked before
    // the file dialog is shown.
    for (int i = 1; i <= 15; ++i) openWindow(QString("Untitle%1.html").arg(i));
    host.answerMessage(Answer::Ok);
    openDocument(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, kOpenLimit);
    EXPECT_EQ(host.messages[0].style, MessageStyle::Warning);
    EXPECT_EQ(host.messages[0].title, "Maixmum open file");
    EXPECT_TRUE(host.fileDialogs.isEmpty());
    EXPECT_EQ(state.openCount(), 15);
}

TEST_F(OpenSave, NamedFilesOpenAsChosenOnesWithAMissingOneReported) {
    writeBytes(path("good.html"), "<P>good</P>");
    writeBytes(path("largest.html"), QByteArray(63999, 'x'));
    writeBytes(path("big.html"), QByteArray(64000, 'x'));
    // A folder with a page's name does exist, so it has to be reported as not being a text file
    // rather than as not found.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.html"));
    const struct {
        const char* name;
        QString text, title;
        MessageStyle style;
    } refused[] = {
        {"gone.html", "\"" + path("gone.html") + "\" is not found !", "Open Error",
         MessageStyle::Stop},
        {"folder.html", "This file is not a HTML text file !", "Open Error", MessageStyle::Stop},
        {"big.html", kTooBig, "Pageloom", MessageStyle::Warning},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // The state is new for each refused file, so good.html lands in slot 1 every time, while
        // the windows in host add up over the rounds.
        EditorState fresh;
        host.messages.clear();
        // One answer is enough, since good.html must open without a message.
        host.answerMessage(Answer::Ok);
        // A refused file does not keep the next one from opening.
        openNamedFiles(fresh, host, {path(c.name), path("good.html")});
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_EQ(host.messages[0].text, c.text);
        EXPECT_EQ(host.messages[0].title, c.title);
        EXPECT_EQ(host.messages[0].style, c.style);
        ASSERT_EQ(fresh.openCount(), 1);
        EXPECT_EQ(fresh.documents.slot(1).caption, path("good.html"));
        EXPECT_EQ(fresh.recent.entries.size(), 1);
    }
    host.messages.clear();
    state.view.saveStatus = SaveStatus::Unsaved;
    // Named files have the same size limit as chosen ones: 63999 bytes open here, while the 64000
    // of big.html were refused above.
    openNamedFiles(state, host, {path("largest.html")});
    EXPECT_TRUE(host.messages.isEmpty());
    ASSERT_EQ(state.openCount(), 1);
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(host.windows().active()->caption(), path("largest.html"));
    EXPECT_EQ(host.windows().active()->textArea().length(), 63999);
    EXPECT_TRUE(!state.view.saveStatus.has_value());
}

TEST_F(OpenSave, NamedFilesBeyondFifteenOpenFifteenAndTellTheLimitOnce) {
    QStringList files;
    // Two files more than fit, so that a message for each refused file would show up as two
    // messages instead of one.
    for (int i = 1; i <= 17; ++i) {
        files << path(QString("page%1.html").arg(i));
        writeBytes(files.last(), "<P>" + QByteArray::number(i) + "</P>");
    }
    host.answerMessage(Answer::Ok);
    openNamedFiles(state, host, files);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, kOpenLimit);
    EXPECT_EQ(host.messages[0].title, "Maixmum open file");
    ASSERT_EQ(state.openCount(), 15);
    // Files open in the order given: slot 1 holds page1.html and slot 15 holds page15.html, while
    // page16 and page17 are left out.
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(state.documents.slot(n).caption, files[n - 1]);
    EXPECT_EQ(host.windows().count(), 15);
}

TEST_F(OpenSave, CancelAndANameOfNoFileOpenNothingSilently) {
    writeBytes(path("a.html"), "a");
    // One file is opened first, so the test can show that its window and recent entry survive both
    // attempts below.
    open(path("a.html"));
    const QStringList recentBefore = recentPaths();
    // An empty choice stands for Cancel. The next choice is a path with no file behind it, which
    // the dialog route ignores silently, whereas openNamedFiles reports a missing file.
    host.chooseOpenFile(std::nullopt);
    openDocument(state, host);
    host.chooseOpenFile(path("typed-but-missing.html"));
    openDocument(state, host);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(state.openCount(), 1);
    EXPECT_EQ(host.windows().count(), 1);
    EXPECT_EQ(recentPaths(), recentBefore);
}

TEST_F(OpenSave, UnreadableFileShowsOpenError) {
    // Others get read and pass rights on the fixture's folder, so that a child without privileges
    // can still reach the files in it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    writeBytes(path("secret.html"), "<P>hidden</P>");
    // Leaves the owner with write access but no read access, so the file exists and yet cannot be
    // read.
    QFile::setPermissions(path("secret.html"), QFileDevice::WriteOwner);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.html"));
    for (const char* name : {"secret.html", "folder.html"}) {
        SCOPED_TRACE(name);
        // Runs without privileges because root may read a file whatever its permission bits say.
        // Neither the messages nor the state is cleared between the two names, so the checks for
        // one message and no window rely on the child's changes staying in the child.
        const QString report = runInChild({.unprivileged = true}, [&](ChildReport& r) {
            host.chooseOpenFile(path(name));
            host.answerMessage(Answer::Ok);
            openDocument(state, host);
            r.check(host.messages.size() == 1, "one message");
            // Ends the child's checks here, since the lines below read the first message and there
            // might be none.
            if (host.messages.size() != 1) return;
            r.equal(host.messages[0].text, "This file is not a HTML text file !", "text");
            r.check(host.messages[0].style == MessageStyle::Stop, "style 16");
            r.equal(host.messages[0].title, "Open Error", "title");
            r.check(state.openCount() == 0 && host.windows().count() == 0, "no window");
            r.check(state.activeMarker == ActiveMarker::None, "activeMarker stays empty");
            r.check(state.recent.entries.isEmpty(), "no recent entry");
        });
        // Each failed check adds to the report, so an empty one means that all of them passed.
        EXPECT_EQ(report.toStdString(), "");
    }
}

// Each file is opened and saved unchanged, then saved as another name; the second save
// and the copy must be the first save's bytes, and a file that ended with a line break
// must come back exactly as it was.
TEST_F(OpenSave, SaveAndSaveAsWriteTheDocumentsOwnBytes) {
    // Takes all 32 byte values from 0x80 to 0x9F, including those to which Windows-1252 assigns no
    // character, such as 0x81; they too must come back unchanged.
    QByteArray all1252Specials;
    for (int b = 0x80; b <= 0x9F; ++b) all1252Specials.append(char(b));
    // The saved bytes are the original ones, plus CR LF if the text did not end in a line break.
    // An empty file thus becomes one line break, "a\nb\r\nc" gains CR LF, and "a\rb\r" gains
    // nothing because a lone CR counts as an ending. A byte order mark is kept, and the row with
    // 0xFF, a byte that cannot occur in UTF-8, must survive as well.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray saved;
    } cases[] = {
        {"Utf8", "<P>caf\xC3\xA9 \xE2\x82\xAC</P>\r\n", "<P>caf\xC3\xA9 \xE2\x82\xAC</P>\r\n"},
        {"Windows1252Specials", "<P>" + all1252Specials + "\xE9\xFF</P>\r\n",
         "<P>" + all1252Specials + "\xE9\xFF</P>\r\n"},
        {"Utf8Bom", "\xEF\xBB\xBF<HTML>\r\n", "\xEF\xBB\xBF<HTML>\r\n"},
        {"Lf", "a\nb\n", "a\nb\n"},
        {"CrLf", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"LoneCr", "a\rb\r", "a\rb\r"},
        {"Mixed", "a\r\nb\nc\rd\r\n", "a\r\nb\nc\rd\r\n"},
        {"Empty", "", "\r\n"},
        {"NoFinalLineBreak", "<P>end</P>", "<P>end</P>\r\n"},
        {"MixedNoFinalLineBreak", "a\nb\r\nc", "a\nb\r\nc\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state puts each case's file in slot 1, which the status check below reads.
        EditorState fresh;
        const QString file = path(QString("%1.html").arg(c.name));
        const QString copy = path(QString("%1-copy.html").arg(c.name));
        writeBytes(file, c.bytes);
        host.chooseOpenFile(file);
        openDocument(fresh, host);
        ASSERT_EQ(fresh.openCount(), 1);

        saveDocument(fresh, host);
        EXPECT_EQ(readBytes(file), c.saved);
        // Saving again must not add another line break to the one that the first save may have
        // added.
        saveDocument(fresh, host);
        EXPECT_EQ(readBytes(file), c.saved) << "a second save changed the file";
        EXPECT_EQ(fresh.documents.slot(1).saveStatus, SaveStatus::Saved);
        EXPECT_EQ(fresh.view.saveStatus, SaveStatus::Saved);

        // The copy does not exist yet, so no replace question comes up and no answer is queued.
        host.chooseSaveFile(copy);
        saveDocumentAs(fresh, host);
        EXPECT_EQ(readBytes(copy), c.saved);

        host.chooseOpenFile(copy);
        openDocument(fresh, host);
        saveDocument(fresh, host);
        EXPECT_EQ(readBytes(copy), c.saved) << "the round trip changed the copy";
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST_F(OpenSave, SaveOfAnUntitledDocumentWritesIntoTheCurrentFolder) {
    // The caption is a bare file name, so Save resolves it against the current folder and needs no
    // file dialog. The recent list then shows that bare name too.
    openWindow("Untitle1.html", "<P>new</P>", SaveStatus::Unsaved);
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("Untitle1.html")), "<P>new</P>\r\n");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Saved);
    EXPECT_EQ(recentPaths(), QStringList{"&1 Untitle1.html"});
    EXPECT_TRUE(host.fileDialogs.isEmpty());
}

TEST_F(OpenSave, SaveAsRenamesTheWindowAndItsSlot) {
    // Another window takes slot 1, so the test can tell that Save As renames the active document's
    // slot and not simply the first.
    openWindow("P");
    openWindow("Untitle2.html", "text", SaveStatus::Unsaved);
    host.chooseSaveFile(path("named.html"));
    saveDocumentAs(state, host);
    ASSERT_EQ(host.fileDialogs.size(), 1);
    const FileDialogRequest& r = host.fileDialogs[0];
    // The dialog starts out with the current caption as its suggested file name.
    EXPECT_EQ(r.fileName, "Untitle2.html");
    EXPECT_EQ(r.filterIndex, 2);
    const QList<std::pair<QString, QString>> expected = {
        {"All File (*.*)", "*.*"},
        {"HTML File (*.html, *.htm)", "*.html; *.htm"},
        {"Publish File (*.pub)", "*.pub"},
    };
    ASSERT_EQ(r.filters.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.filters[i].label, expected[i].first);
        EXPECT_EQ(r.filters[i].pattern, expected[i].second);
    }
    EXPECT_EQ(host.windows().active()->caption(), path("named.html"));
    EXPECT_EQ(state.documents.slot(1).caption, "P");
    EXPECT_EQ(state.documents.slot(2).caption, path("named.html"));
    EXPECT_EQ(state.documents.slot(2).saveStatus, SaveStatus::Saved);
    EXPECT_EQ(state.view.saveStatus, SaveStatus::Saved);
    EXPECT_EQ(readBytes(path("named.html")), "text\r\n");
    EXPECT_EQ(recentPaths(), QStringList{"&1 " + path("named.html")});
    // Save As writes under the new name alone; no file may appear under the old caption.
    EXPECT_FALSE(QFile::exists(path("Untitle2.html")));
}

TEST_F(OpenSave, SaveAsCancelledChangesNothing) {
    openWindow("Untitle1.html", "text", SaveStatus::Unsaved);
    host.chooseSaveFile(std::nullopt);
    saveDocumentAs(state, host);
    EXPECT_EQ(host.windows().active()->caption(), "Untitle1.html");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_TRUE(host.messages.isEmpty());
    // The fixture's folder held no files beforehand, so an empty listing shows that nothing was
    // written under any name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(OpenSave, ReplaceQuestionNoLeavesEverythingAsItWas) {
    writeBytes(path("other.html"), "old other");
    openWindow("Untitle1.html", "mine", SaveStatus::Unsaved);
    host.chooseSaveFile(path("other.html"));
    // After No, the caption, slot, status, recent list and the file on disk must all be as before,
    // so none of them may change ahead of the answer.
    host.answerMessage(Answer::No);
    saveDocumentAs(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "\"" + path("other.html") + "\" already existing.\r\rReplace existing file ?");
    EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
    EXPECT_EQ(host.messages[0].title, "Pageloom");
    EXPECT_EQ(host.windows().active()->caption(), "Untitle1.html");
    EXPECT_EQ(state.documents.slot(1).caption, "Untitle1.html");
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_EQ(readBytes(path("other.html")), "old other");
    EXPECT_TRUE(state.recent.entries.isEmpty());
}

TEST_F(OpenSave, ReplaceQuestionIsAskedForTheDocumentsOwnFile) {
    writeBytes(path("own.html"), "before");
    FakeWindow* w = open(path("own.html"));
    // The new text differs from the file, so the bytes read at the end show whether the save
    // really took place after Yes.
    w->textArea().setText("after");
    host.chooseSaveFile(path("own.html"));
    host.answerMessage(Answer::Yes);
    saveDocumentAs(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "\"" + path("own.html") + "\" already existing.\r\rReplace existing file ?");
    EXPECT_EQ(readBytes(path("own.html")), "after\r\n");
    // Both Open and Save As put this path on the recent list, yet it must appear there once.
    EXPECT_EQ(recentPaths(), QStringList{"&1 " + path("own.html")});
}

// A write that fails must leave the old file whole and the document "Unsaved", so that
// closing it still asks.
TEST_F(OpenSave, FailedSaveReportsAndStaysUnsaved) {
    enum class Command { Save, SaveAs };
    enum class Failure { ReadOnlyFolder, OutOfRoom };
    // Pairs both commands with both failures, because Save and Save As differ in their message
    // text, in the case of the title and in what happens to the name.
    const struct {
        const char* name;
        Command command;
        Failure failure;
    } cases[] = {
        {"SaveIntoReadOnlyFolder", Command::Save, Failure::ReadOnlyFolder},
        {"SaveOutOfRoom", Command::Save, Failure::OutOfRoom},
        {"SaveAsIntoReadOnlyFolder", Command::SaveAs, Failure::ReadOnlyFolder},
        {"SaveAsOutOfRoom", Command::SaveAs, Failure::OutOfRoom},
    };
    // The old content fits under the 16384-byte limit set below, while the new text of 65536
    // characters does not, so the write fails for lack of room.
    const QByteArray oldBytes(4096, 'o');
    const QString newText(65536, QLatin1Char('n'));  // well past the file-size limit
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(c.name);
        // Each case has a folder of its own, so the listing at the end can expect page.html and
        // nothing else.
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath("page.html");
        writeBytes(file, oldBytes);
        // Others may pass through the fixture's folders; only the read-only one is shut.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(dir.path(), open);
        QFile::setPermissions(folder,
                              c.failure == Failure::ReadOnlyFolder
                                  ? open & ~QFileDevice::Permissions(QFileDevice::WriteOwner)
                                  : open);

        ChildLimits limits;
        // Permission bits do not hold back root, so the read-only case has to drop privileges. The
        // other case keeps them and limits the file size instead.
        if (c.failure == Failure::ReadOnlyFolder)
            limits.unprivileged = true;
        else
            limits.fileSizeLimit = 16384;
        const QString report = runInChild(limits, [&](ChildReport& r) {
            EditorState fresh;
            FakeWindow* w = host.windows().create();
            // Save writes to the caption, so the window must already carry the file's path. Save
            // As starts from an untitled name and gets the path from the dialog.
            w->setCaption(c.command == Command::Save ? file : "Untitle1.html");
            w->textArea().setText(newText);
            // Slot and label both start as Saved, so finding them Unsaved afterwards shows that
            // the failed save changed them.
            registerWindow(fresh, w->caption(), SaveStatus::Saved);
            fresh.view.saveStatus = SaveStatus::Saved;
            QString expected = "Save Error for this program!!";
            QString title = "Save error";
            if (c.command == Command::Save) {
                host.answerMessage(Answer::Ok);
                saveDocument(fresh, host);
            } else {
                host.chooseSaveFile(file);
                // The order matters: Yes goes to the replace question, as page.html already
                // exists, and Ok then closes the error message.
                host.answerMessage(Answer::Yes);
                host.answerMessage(Answer::Ok);
                saveDocumentAs(fresh, host);
                expected = "Some error occurs when saveing the file(\"" + file +
                           "\")!!\rplease report to program vendor for this problem !";
                title = "Save Error";
                // The rename stands even though the write failed, so the window and its slot must
                // still agree on the new path.
                r.equal(w->caption(), file, "Save As keeps the new name");
                r.equal(fresh.documents.slot(1).caption, file, "the slot keeps the new name");
            }
            r.check(!host.messages.isEmpty(), "a message");
            if (host.messages.isEmpty()) return;
            // Looks at the last message because Save As has already shown the replace question
            // before the error.
            r.equal(host.messages.last().text, expected, "text");
            r.check(host.messages.last().style == MessageStyle::Stop, "style 16");
            r.equal(host.messages.last().title, title, "title");
            r.check(fresh.documents.slot(1).saveStatus == SaveStatus::Unsaved, "slot");
            r.check(fresh.view.saveStatus == SaveStatus::Unsaved, "label");
            r.check(fresh.recent.entries.isEmpty(), "no recent entry");
            r.equal(w->textArea().text(), newText, "the text stays in its window");
        });
        // Gives the owner write access to the folder again, without which an ordinary user could
        // not delete page.html from it later.
        QFile::setPermissions(folder, open);
        EXPECT_EQ(report.toStdString(), "");
        const QByteArray after = readBytes(file);
        // Compares inside EXPECT_TRUE, so a failure prints the size found instead of thousands of
        // bytes.
        EXPECT_TRUE(after == oldBytes) << "the old file was damaged: " << after.size() << " bytes";
        // Hidden files are listed too, so a leftover whose name starts with a dot would also be
        // noticed.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"})
            << "a temporary file was left behind";
    }
}

}  // namespace
}  // namespace pageloom

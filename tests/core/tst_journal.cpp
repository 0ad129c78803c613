// The crash journal: written for unsaved documents only, dropped at save, close and exit,
// and offered back at start-up only for an instance that is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "childprocess.h"
#include "documents/closedocument.h"
#include "documents/exiteditor.h"
#include "documents/journal.h"
#include "documents/savedocument.h"
#include "editorfixture.h"
#include "files/journalfolder.h"
#include "journaltext.h"

namespace pageloom {
namespace {

// Another instance in a forked child: it claims its own journal, writes the entries and
// waits, running, until it is killed.
class OtherInstance {
  public:
    OtherInstance(const QString& root, const QList<JournalEntry>& entries) {
        int ready[2];
        int hold[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(hold), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            std::unique_ptr<JournalFolder> folder = JournalFolder::claim(root);
            bool ok = folder != nullptr;
            quint64 key = 1;
            for (const JournalEntry& e : entries) ok = ok && folder->write(key++, e);
            const char answer = ok ? 'y' : 'n';
            [[maybe_unused]] ssize_t n = ::write(ready[1], &answer, 1);
            char byte;
            n = ::read(hold[0], &byte, 1);  // until killed
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        m_hold = hold[1];
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y') << "the other instance could not write its journal";
        ::close(ready[0]);
    }
    ~OtherInstance() { kill(SIGKILL); }
    // Reaped too: a zombie still counts as running.
    void kill(int signal) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        ::close(m_hold);
        m_pid = -1;
    }

  private:
    pid_t m_pid = -1;
    int m_hold = -1;
};

class Journal : public EditorFixture {
  protected:
    Journal() {
        host.dataFolder = path("data");
        startJournal(state, host);
    }
    JournalFolder& own() { return *state.journal.folder; }
    // The instance folders under the journal root, this one's included.
    QStringList folders() const {
        return QDir(journalRoot(const_cast<ScriptedHost&>(host)))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // The folder of the one instance that is not this one.
    QString otherFolder() const {
        QStringList others = folders();
        others.removeAll(QFileInfo(state.journal.folder->path()).fileName());
        if (others.size() != 1) return QString();
        return QDir(journalRoot(const_cast<ScriptedHost&>(host))).filePath(others[0]);
    }
    static JournalEntry entry(const QString& caption, const QString& text) {
        JournalEntry e;
        e.caption = caption;
        e.fileName = caption;
        e.text = text;
        return e;
    }
};

TEST_F(Journal, EntryComesBackExactly) {
    const struct {
        const char* what;
        QString text;
        TextEncoding encoding;
        bool readOrWritten;
    } cases[] = {
        {"empty", QString(), TextEncoding::Utf8, true},
        {"line ends, NUL, BOM, non-ASCII", journalTestText(), TextEncoding::Utf8, true},
        {"a lone surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b\r\n"),
         TextEncoding::Windows1252, true},
        {"a text that looks like a header", QStringLiteral("\ntext 3 9\npageloom-journal 1\n"),
         TextEncoding::Utf8, true},
        {"a document that never met its file", QStringLiteral("new"), TextEncoding::Utf8, false},
    };
    for (const auto& c : cases) {
        JournalEntry e = entry(QStringLiteral("C:\\odd name\n%20.html"), c.text);
        e.baseDirectory = QStringLiteral("/some where");
        e.encoding = c.encoding;
        e.readOrWritten = c.readOrWritten;
        e.disk = {true, 12, 1700000000123, QByteArray(32, '\x7f')};
        const QByteArray bytes = encodeJournalEntry(e);
        EXPECT_EQ(decodeJournalEntry(bytes), e) << c.what;
        // A torn or padded entry is not taken for the document.
        EXPECT_FALSE(decodeJournalEntry(bytes.chopped(1))) << c.what;
        EXPECT_FALSE(decodeJournalEntry(bytes + 'x')) << c.what;
    }
}

TEST_F(Journal, HoldsUnsavedDocumentsOnlyOnceWritten) {
    openWindow(path("saved.html"), "kept on disk");
    FakeWindow& changed = openWindow("Untitle2.html", "typed", SaveStatus::Unsaved);
    changed.setEncoding(TextEncoding::Windows1252);
    EXPECT_TRUE(own().keys().isEmpty()) << "written before the timer ran";

    writeJournal(state, host);
    ASSERT_EQ(own().keys(), QList<quint64>{changed.id()});
    const std::optional<JournalEntry> e = own().read(changed.id());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->caption, "Untitle2.html");
    EXPECT_EQ(e->fileName, path("Untitle2.html"));
    EXPECT_EQ(e->baseDirectory, changed.baseDirectory());
    EXPECT_EQ(e->encoding, TextEncoding::Windows1252);
    EXPECT_EQ(e->text, "typed");

    changed.textArea().setText("typed more");
    writeJournal(state, host);
    EXPECT_EQ(own().read(changed.id())->text, "typed more");
}

TEST_F(Journal, EntryGoesWhenTheDocumentIsSavedOrLetGo) {
    const struct {
        const char* what;
        QList<Answer> answers;
        std::function<void(EditorState&, Host&)> act;
    } cases[] = {
        {"Save", {}, [](EditorState& s, Host& h) { saveDocument(s, h); }},
        {"close with No", {Answer::No}, [](EditorState& s, Host& h) { closeDocument(s, h); }},
        {"close with Yes", {Answer::Yes}, [](EditorState& s, Host& h) { closeDocument(s, h); }},
    };
    for (const auto& c : cases) {
        FakeWindow& w = openWindow(path("a.html"), c.what, SaveStatus::Unsaved);
        writeJournal(state, host);
        ASSERT_EQ(own().keys(), QList<quint64>{w.id()}) << c.what;
        for (Answer a : c.answers) host.answerMessage(a);
        c.act(state, host);
        EXPECT_TRUE(own().keys().isEmpty()) << c.what;
        if (state.openCount() > 0) closeDocument(state, host);
    }
}

TEST_F(Journal, NormalExitRemovesTheWholeFolder) {
    openWindow("Untitle1.html", "typed", SaveStatus::Unsaved);
    writeJournal(state, host);
    const QString folder = own().path();
    ASSERT_TRUE(QDir(folder).exists());
    host.answerMessage(Answer::Yes);  // exit
    host.answerMessage(Answer::No);   // do not save
    EXPECT_TRUE(exitEditor(state, host));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(folders().isEmpty());
}

TEST_F(Journal, ExitCancelledKeepsTheJournal) {
    FakeWindow& w = openWindow("Untitle1.html", "typed", SaveStatus::Unsaved);
    writeJournal(state, host);
    host.answerMessage(Answer::Yes);     // exit
    host.answerMessage(Answer::Cancel);  // the save question
    EXPECT_FALSE(exitEditor(state, host));
    EXPECT_EQ(own().keys(), QList<quint64>{w.id()});
}

TEST_F(Journal, RecoveryOfferedOnlyOnceTheOtherInstanceIsGone) {
    JournalEntry untitled =
        entry(QStringLiteral("Untitle3.html"), journalTestText() + QChar(0xDC00));
    untitled.encoding = TextEncoding::Windows1252;
    untitled.baseDirectory = dir.path();
    OtherInstance other(journalRoot(host), {untitled});
    ASSERT_EQ(folders().size(), 2);

    // Running: its journal is not ours to take, and nothing is asked.
    offerRecovery(state, host);
    EXPECT_EQ(host.windows().count(), 0);
    EXPECT_EQ(folders().size(), 2);

    other.kill(SIGKILL);
    host.answerMessage(Answer::Yes);
    offerRecovery(state, host);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text,
              "Pageloom did not end normally, and the changes of one document were not "
              "saved.\r\rDo you want to recover it ?");
    EXPECT_EQ(host.messages[0].style, MessageStyle::QuestionYesNo);
    ASSERT_EQ(host.windows().count(), 1);
    FakeWindow& back = *host.windows().at(0);
    EXPECT_EQ(back.caption(), "Untitle3.html");
    EXPECT_EQ(back.textArea().text(), untitled.text);
    EXPECT_EQ(back.encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(back.baseDirectory(), dir.path());
    EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
    EXPECT_TRUE(state.view.documentCommandsEnabled);
    // The text moved into this instance's journal; the dead one's folder is gone.
    EXPECT_EQ(own().read(back.id())->text, untitled.text);
    EXPECT_EQ(folders(), QStringList{QFileInfo(own().path()).fileName()});
}

TEST_F(Journal, NoAsksOnceMoreBeforeDeleting) {
    for (Answer second : {Answer::Yes, Answer::No}) {
        {
            OtherInstance other(journalRoot(host), {entry("Untitle1.html", "lost?")});
            other.kill(SIGKILL);
        }
        host.answerMessage(Answer::No);
        host.answerMessage(second);
        offerRecovery(state, host);
        ASSERT_EQ(host.messages.size(), 2);
        EXPECT_EQ(host.messages[1].style, MessageStyle::WarningYesNo);
        EXPECT_EQ(host.windows().count(), 0);
        EXPECT_EQ(folders().size(), second == Answer::Yes ? 1 : 2);
        if (second == Answer::No) {
            // Kept: offered again at the next start.
            host.answerMessage(Answer::Yes);
            offerRecovery(state, host);
            EXPECT_EQ(host.windows().count(), 1);
        }
        host.messages.clear();
    }
}

TEST_F(Journal, WhatDoesNotFitStaysForTheNextStart) {
    for (int n = 1; n <= 13; ++n) openWindow(QStringLiteral("P%1").arg(n));
    {
        OtherInstance other(journalRoot(host),
                            {entry("A", "a"), entry("B", "b"), entry("C", "c"), entry("D", "d")});
    }
    host.answerMessage(Answer::Yes);
    host.answerMessage(Answer::Ok);
    offerRecovery(state, host);
    ASSERT_EQ(state.openCount(), 15);
    EXPECT_EQ(state.documents.slot(14).caption, "A");
    EXPECT_EQ(state.documents.slot(15).caption, "B");
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages[1].text,
              "2 documents could not be opened: no more than 15 windows can be open at once."
              "\r\rThey will be offered again at the next start.");

    // Two saved windows close without a question.
    for (int n = 0; n < 2; ++n) {
        host.windows().activate(host.windows().at(0));
        closeDocument(state, host);
    }
    host.answerMessage(Answer::Yes);
    offerRecovery(state, host);
    QStringList captions;
    for (DocumentWindow* w : host.windows().all()) captions << w->caption();
    EXPECT_TRUE(captions.contains("C") && captions.contains("D"))
        << captions.join(',').toStdString();
    EXPECT_EQ(folders().size(), 1);
}

TEST_F(Journal, NothingToRecoverAsksNothing) {
    // A dead instance that had nothing unsaved leaves an empty folder: it goes quietly.
    { OtherInstance other(journalRoot(host), {}); }
    ASSERT_EQ(folders().size(), 2);
    offerRecovery(state, host);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(folders().size(), 1);
}

// A dead instance that had nothing unsaved leaves an empty folder: it goes at the next
// start whatever is answered about the others.
TEST_F(Journal, EmptyFoldersOfDeadInstancesGoWhateverTheAnswer) {
    { OtherInstance empty(journalRoot(host), {}); }
    { OtherInstance unsaved(journalRoot(host), {entry("Untitle1.html", "kept")}); }
    ASSERT_EQ(folders().size(), 3);
    host.answerMessage(Answer::No);
    host.answerMessage(Answer::No);  // keep them for the next start
    offerRecovery(state, host);
    EXPECT_EQ(folders().size(), 2) << "only the folder with an entry stays";
    host.answerMessage(Answer::Yes);
    offerRecovery(state, host);
    EXPECT_EQ(host.windows().count(), 1);
}

// Ended by a signal: a journal with entries stays for the next start, an empty one goes.
TEST_F(Journal, ASignalLeavesAFolderOnlyWhenItHoldsEntries) {
    for (const bool unsaved : {true, false}) {
        SCOPED_TRACE(unsaved ? "unsaved" : "nothing unsaved");
        EditorState fresh;
        startJournal(fresh, host);
        const QString folder = fresh.journal.folder->path();
        if (unsaved) fresh.journal.folder->write(1, entry("Untitle1.html", "typed"));
        releaseJournal(fresh);
        EXPECT_EQ(QFileInfo::exists(folder), unsaved);
        EXPECT_EQ(QFileInfo::exists(QDir(folder).filePath("1.entry")), unsaved);
    }
}

// Links, and files the journal did not write, put into its folders: nothing outside is
// read, made or removed, and only the journal's own files go.
TEST_F(Journal, TidyUpNeverFollowsALinkNorRemovesWhatItDidNotWrite) {
    const QString root = journalRoot(host);
    // A dead instance's folder holding a file of someone else's beside a torn write.
    { OtherInstance dead(root, {}); }
    const QString dead = otherFolder();
    ASSERT_FALSE(dead.isEmpty());
    writeBytes(QDir(dead).filePath("keep.txt"), "k");
    writeBytes(QDir(dead).filePath(".7.entry.pageloom-Ab12Cd"), "torn");
    const QString outside = path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    const QStringList outsideFiles = {".hidden", "1.entry", "a.txt"};
    writeBytes(QDir(outside).filePath(".hidden"), "h");
    writeBytes(QDir(outside).filePath("1.entry"), encodeJournalEntry(entry("Stolen", "s")));
    writeBytes(QDir(outside).filePath("a.txt"), "a");
    // A link that looks like an instance's folder, and a folder the journal never made.
    ASSERT_TRUE(QFile::link(outside, QDir(root).filePath("4242-deadbeef")));
    ASSERT_TRUE(QDir().mkpath(QDir(root).filePath("notes")));
    writeBytes(QDir(root).filePath("notes/n.txt"), "n");
    // A dead instance's lock that is a link to a file that is not there yet.
    ASSERT_TRUE(QDir().mkpath(QDir(root).filePath("4243-0badf00d")));
    ASSERT_TRUE(QFile::link(QDir(outside).filePath("victim"),
                            QDir(root).filePath("4243-0badf00d/instance.lock")));

    const QString report = runInChild({.timeoutSeconds = 10}, [&](ChildReport& r) {
        offerRecovery(state, host);
        r.check(host.messages.isEmpty(), "nothing asked");
    });
    EXPECT_EQ(report.toStdString(), "");
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden | QDir::System), outsideFiles);
    EXPECT_TRUE(QFileInfo(QDir(root).filePath("4242-deadbeef")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QDir(root).filePath("notes/n.txt")));
    EXPECT_TRUE(QFileInfo(QDir(root).filePath("4243-0badf00d/instance.lock")).isSymLink());
    EXPECT_EQ(QDir(dead).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"keep.txt"});
}

// Entries that are links, FIFOs, endless devices or garbage: skipped without a hang,
// said once in the recovery question and removed; what they point at stays.
TEST_F(Journal, BadEntriesAreSkippedSaidOnceAndRemoved) {
    const QString outside = path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString fifo = QDir(outside).filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString elsewhere = QDir(outside).filePath("elsewhere.entry");
    writeBytes(elsewhere, encodeJournalEntry(entry("Elsewhere", "not ours")));
    const struct {
        const char* name;
        QList<JournalEntry> good;
        QString message;
        MessageStyle style;
    } cases[] = {
        {"BesideAGoodEntry",
         {entry("Untitle1.html", "good")},
         "Pageloom did not end normally, and the changes of one document were not saved.\r\r"
         "The journals of 5 more documents could not be read; they have been removed.\r\r"
         "Do you want to recover it ?",
         MessageStyle::QuestionYesNo},
        {"Alone",
         {},
         "Pageloom did not end normally.\r\rThe journals of 5 documents could not be read; they "
         "have been removed.",
         MessageStyle::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        { OtherInstance dead(journalRoot(host), c.good); }
        const QString folder = otherFolder();
        ASSERT_FALSE(folder.isEmpty());
        auto at = [&](const char* name) { return QDir(folder).filePath(name); };
        ASSERT_TRUE(QFile::link(fifo, at("12.entry")));
        ASSERT_TRUE(QFile::link("/dev/zero", at("13.entry")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(at("14.entry")).constData(), 0600), 0);
        writeBytes(at("15.entry"), "pageloom-journal 1\ntext utf-8 99\nshort");
        ASSERT_TRUE(QFile::link(elsewhere, at("16.entry")));

        const QString report = runInChild({.timeoutSeconds = 10}, [&](ChildReport& r) {
            host.answerMessage(c.good.isEmpty() ? Answer::Ok : Answer::Yes);
            offerRecovery(state, host);
            r.check(host.messages.size() == 1, "one message");
            if (host.messages.isEmpty()) return;
            r.equal(host.messages[0].text, c.message, "message");
            r.check(host.messages[0].style == c.style, "style");
            r.check(host.windows().count() == c.good.size(), "the good entry comes back");
            // Said once: the next start finds nothing.
            offerRecovery(state, host);
            r.check(host.messages.size() == 1, "said once");
            r.check(!QFileInfo::exists(folder), "the dead folder is gone");
        });
        EXPECT_EQ(report.toStdString(), "");
        EXPECT_TRUE(QFileInfo(fifo).exists());
        EXPECT_EQ(readBytes(elsewhere), encodeJournalEntry(entry("Elsewhere", "not ours")));
        // The child's work is undone for the next case: its recovered entry is in our folder.
        for (quint64 key : own().keys()) own().remove(key);
        QDir(folder).removeRecursively();
    }
}

// No data folder to claim, or a write that fails: the status strip says so, once.
TEST_F(Journal, AJournalThatCannotBeWrittenSaysSoOnceInTheStatusStrip) {
    EXPECT_TRUE(state.view.hint.isEmpty()) << "a journal that works says nothing";
    FakeWindow& w = openWindow("Untitle1.html", "typed", SaveStatus::Unsaved);
    ASSERT_TRUE(QDir(own().path()).removeRecursively());
    writeJournal(state, host);
    EXPECT_EQ(state.view.hint, kJournalFailedHint);
    state.view.hint.clear();
    w.textArea().setText("typed more");
    writeJournal(state, host);
    EXPECT_TRUE(state.view.hint.isEmpty()) << "said once";

    writeBytes(path("file"), "a file where the data folder would be");
    ScriptedHost blocked(dir.path());
    blocked.dataFolder = path("file/data");
    EditorState fresh;
    startJournal(fresh, blocked);
    EXPECT_FALSE(fresh.journal.folder);
    EXPECT_EQ(fresh.view.hint, kJournalFailedHint);
}

}  // namespace
}  // namespace pageloom

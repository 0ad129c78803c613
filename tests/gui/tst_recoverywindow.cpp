// The real main window's journal: written a while after a change and not before, kept
// by a program ended with SIGTERM or SIGKILL and given back byte for byte.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "app/mainwindow.h"
#include "documents/journal.h"
#include "documents/savedocument.h"
#include "files/journalfolder.h"
#include "journaltext.h"
#include "qt/qthost.h"
#include "scriptedhost.h"
#include "state/commonoperations.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

// The entry files below a journal root.
QStringList entriesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.entry")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

TEST(RecoveryWindow, JournalWrittenAfterAChangeAndNotBefore) {
    QTemporaryDir program;
    MainWindow window(program.path());
    window.setJournalDelay(100);
    const QString root = journalRoot(window.host());
    ASSERT_TRUE(root.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))) << "not a test folder";

    DocumentWindow* document = window.host().windows().create();
    document->setCaption(QStringLiteral("Untitle1.html"));
    registerWindow(window.state(), document->caption(), SaveStatus::Saved);
    window.render();
    QTest::qWait(300);
    EXPECT_TRUE(entriesBelow(root).isEmpty()) << "an unchanged document was journalled";

    document->textArea().setText(QStringLiteral("typed"));
    markActiveUnsaved(window.state(), window.host());
    window.render();
    EXPECT_TRUE(entriesBelow(root).isEmpty()) << "written before the delay";
    ASSERT_TRUE(QTest::qWaitFor([&] { return entriesBelow(root).size() == 1; }, 5000));

    saveDocument(window.state(), window.host());
    EXPECT_TRUE(entriesBelow(root).isEmpty()) << "still journalled after Save";
}

// Runs the program that is killed, with the journal below its own data folder.
class KilledProgram : public ::testing::Test {
  protected:
    void start(int journalDelayMs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_child.setProcessEnvironment(env);
        m_child.start(QStringLiteral(JOURNAL_CHILD),
                      {m_program.path(), QString::number(journalDelayMs)});
        ASSERT_TRUE(m_child.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_child.canReadLine(); }, 20000));
        ASSERT_EQ(m_child.readLine().trimmed(), "ready");
    }
    void end(int signal) {
        ::kill(pid_t(m_child.processId()), signal);
        ASSERT_TRUE(m_child.waitForFinished(10000));
    }
    QString root() const {
        return QDir(m_data.path()).filePath(QStringLiteral("Pageloom/Pageloom/journal"));
    }

    // The next start: answers Yes and finds the document as it was.
    void expectRecovered() {
        ScriptedHost host(m_program.path());
        host.dataFolder = QFileInfo(root()).path();
        EditorState state;
        startJournal(state, host);
        host.answerMessage(Answer::Yes);
        offerRecovery(state, host);
        EXPECT_EQ(host.pendingSteps(), 0u) << "no recovery offered";
        ASSERT_EQ(host.windows().count(), 1);
        FakeWindow& back = *host.windows().at(0);
        EXPECT_EQ(back.caption(), "Untitle1.html");
        const QString text = back.textArea().text();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
                  QByteArray(reinterpret_cast<const char*>(journalTestText().utf16()),
                             journalTestText().size() * 2));
        ASSERT_EQ(state.openCount(), 1);
        EXPECT_EQ(state.documents.slot(1).saveStatus, SaveStatus::Unsaved);
        endJournal(state);
    }

    QTemporaryDir m_data;
    QTemporaryDir m_program;
    QProcess m_child;
};

TEST_F(KilledProgram, SigtermWritesTheJournalAtOnceAndEnds) {
    start(600000);  // the timer alone would not write for ten minutes
    EXPECT_TRUE(entriesBelow(root()).isEmpty());
    end(SIGTERM);
    EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_child.exitCode(), 0);
    ASSERT_EQ(entriesBelow(root()).size(), 1);
    expectRecovered();
}

TEST_F(KilledProgram, SighupWritesTheJournalAtOnceAndEnds) {
    start(600000);
    end(SIGHUP);
    EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(entriesBelow(root()).size(), 1);
    expectRecovered();
}

// Every signal that asks the program to end keeps the documents and the settings of the run.
TEST_F(KilledProgram, EndingSignalsWriteTheJournalAndTheSettings) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const QString settings = QDir(m_program.path()).filePath(kSettingsFileName);
        QFile::remove(settings);
        start(600000);
        end(signal);
        EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_child.exitCode(), 0);
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("\r\nName=Signalled\r\n"));
        ASSERT_EQ(entriesBelow(root()).size(), 1);
        expectRecovered();
    }
}

// A closed output pipe must not end the program: it goes on until it is asked to end.
TEST_F(KilledProgram, SigpipeDoesNotEndTheProgram) {
    start(600000);
    ::kill(pid_t(m_child.processId()), SIGPIPE);
    end(SIGTERM);  // the lower signal is taken first when both are pending
    EXPECT_EQ(m_child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_child.exitCode(), 0);
}

TEST_F(KilledProgram, SigkillAfterTheJournalWasWrittenLosesNothing) {
    start(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entriesBelow(root()).size() == 1; }, 10000));
    end(SIGKILL);
    EXPECT_EQ(m_child.exitStatus(), QProcess::CrashExit);
    expectRecovered();
}

}  // namespace
}  // namespace pageloom

// Hostile files and faults through the real reading and writing paths: no hang, no crash,
// no silent change of a file's bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "childprocess.h"
#include "dialogs/imagesdialog.h"
#include "dialogs/linksdialog.h"
#include "dialogs/listdialog.h"
#include "documents/closedocument.h"
#include "documents/exiteditor.h"
#include "documents/filechanges.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editing/elementcommands.h"
#include "editorfixture.h"
#include "files/documentfile.h"
#include "files/historyfile.h"
#include "files/savefile.h"
#include "state/recentfiles.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

// Puts pipes, devices, links, folders, oversized files and odd encodings where the editor expects
// documents, settings or histories, then checks the bytes on disk, the messages and the editor
// state. Most tests walk a table of cases. Answers and file choices are queued on a ScriptedHost
// before the command that asks for them. Work that might hang, or that needs a process limit or
// fewer rights, runs through runInChild, whose report is empty when the checks pass. What the
// child changes in memory stays there, while its changes to files are seen by the parent.
const QString kNotText = "This file is not a HTML text file !";
const QString kTooBig =
    "This file is too big for this editor,\r\n"
    "please use an other editor program to create Web page !";

// What a name in the folder is made to be.
enum class Kind { Bytes, Fifo, Device, DanglingLink, Folder, LinkToBytes };

// The bytes count only for Bytes and LinkToBytes. A dangling link points at the path plus ".gone",
// which is not created, and LinkToBytes writes the path plus ".target" before linking to it. A
// failed ASSERT here returns from this helper alone: the failure is recorded, but the calling test
// goes on.
void make(const QString& path, Kind kind, const QByteArray& bytes) {
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
        case Kind::Bytes:
            writeBytes(path, bytes);
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
            break;
        case Kind::Device:
            // A link to the device is used because making a device node needs privileges. Reading
            // /dev/zero never reaches an end, so a reader that waits for one would hang.
            ASSERT_TRUE(QFile::link("/dev/zero", path));
            break;
        case Kind::DanglingLink:
            ASSERT_TRUE(QFile::link(path + ".gone", path));
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Kind::LinkToBytes:
            writeBytes(path + ".target", bytes);
            ASSERT_TRUE(QFile::link(path + ".target", path));
            break;
    }
}

// Opened means one window and no message, and Silent means neither. The other three mean no window
// and exactly one message, whose text and title checkOutcome() compares.
enum class Outcome { Opened, Silent, NotText, TooBig, NotFound };

struct BadInput {
    const char* name;
    Kind kind;
    QByteArray bytes;
    TextEncoding encoding;  // when opened
    Outcome open;           // through Open
    Outcome recent;         // through a recent entry, which has no size limit
};

// One byte apart, on either side of the limit that Open applies. Both must be defined above
// kBadInputs, because globals in one file are initialized in order and the table copies them.
const QByteArray k63999(63999, 'a');
const QByteArray k64000(64000, 'a');

// Arrays with zero bytes give their length, since a plain C string would end at the first zero.
// Windows-1252 is the expected fallback when the bytes do not fit the encoding they seem to have:
// FF FE 3C 00 50 has five bytes and so half a unit at its end, and FF FE 00 D8 3C 00 has a high
// surrogate with no low one after it. In the big-endian row, D8 3D DE 00 is a valid surrogate
// pair. Rows that are not opened leave the encoding empty because it is not looked at.
const QList<BadInput> kBadInputs = {
    {"Fifo", Kind::Fifo, {}, {}, Outcome::NotText, Outcome::NotFound},
    {"CharacterDevice", Kind::Device, {}, {}, Outcome::NotText, Outcome::NotFound},
    {"DanglingLink", Kind::DanglingLink, {}, {}, Outcome::Silent, Outcome::NotFound},
    {"Folder", Kind::Folder, {}, {}, Outcome::NotText, Outcome::NotFound},
    {"LinkToAFile", Kind::LinkToBytes, "<P>linked</P>", TextEncoding::Utf8, Outcome::Opened,
     Outcome::Opened},
    {"Largest", Kind::Bytes, k63999, TextEncoding::Utf8, Outcome::Opened, Outcome::Opened},
    {"OneByteTooMany", Kind::Bytes, k64000, TextEncoding::Utf8, Outcome::TooBig, Outcome::Opened},
    {"Nul", Kind::Bytes, QByteArray("a\0b\0", 4), TextEncoding::Utf8, Outcome::Opened,
     Outcome::Opened},
    {"Utf8ButOneBadByte", Kind::Bytes, "caf\xC3\xA9 \xFF", TextEncoding::Windows1252,
     Outcome::Opened, Outcome::Opened},
    {"Utf8Bom", Kind::Bytes, "\xEF\xBB\xBF<P>\xC3\xA9</P>", TextEncoding::Utf8, Outcome::Opened,
     Outcome::Opened},
    {"Utf16LittleEndian", Kind::Bytes, QByteArray("\xFF\xFE<\0P\0>\0\xE9\0\r\0\n\0", 14),
     TextEncoding::Utf16LE, Outcome::Opened, Outcome::Opened},
    {"Utf16BigEndian", Kind::Bytes, QByteArray("\xFE\xFF\0<\0P\0>\xD8\x3D\xDE\x00", 12),
     TextEncoding::Utf16BE, Outcome::Opened, Outcome::Opened},
    {"Utf16OddLength", Kind::Bytes, QByteArray("\xFF\xFE<\0P", 5), TextEncoding::Windows1252,
     Outcome::Opened, Outcome::Opened},
    {"Utf16LoneSurrogate", Kind::Bytes, QByteArray("\xFF\xFE\x00\xD8<\0", 6),
     TextEncoding::Windows1252, Outcome::Opened, Outcome::Opened},
    {"CarriageReturnsOnly", Kind::Bytes, "a\rb\r\r", TextEncoding::Utf8, Outcome::Opened,
     Outcome::Opened},
    {"Empty", Kind::Bytes, "", TextEncoding::Utf8, Outcome::Opened, Outcome::Opened},
};

// The three dialogs that store what was typed into a history file.
enum class Writer { Links, Images, List };

// The names also become folder names in some tests, so they have to differ.
const struct {
    const char* name;
    Writer writer;
} kWriters[] = {{"Links", Writer::Links}, {"Images", Writer::Images}, {"List", Writer::List}};

class BadInputTest : public EditorFixture {
  protected:
    // Links and List share the URL history file, and Images has its own. A test that loops over
    // the writers must therefore rewrite or remove the file, or use a folder for each writer, or
    // one writer would find the other's entries.
    static QString historyName(Writer w) {
        return w == Writer::Images ? kImageHistoryFileName : kUrlHistoryFileName;
    }
    // Types the value into the writer's dialog over h's active window and presses OK.
    void store(ScriptedHost& h, Writer w, const QString& value) {
        // The dialogs work on the active window, so the first call makes one and registers it in
        // the state as well as in the host. Later calls with the same host reuse it.
        if (!h.windows().active()) {
            h.windows().create()->setCaption("doc.html");
            registerWindow(state, "doc.html", SaveStatus::Saved);
        }
        switch (w) {
            case Writer::Links:
                // The script is handed to the host before the dialog is opened, because opening is
                // what runs it. The other two branches keep the same order. The value is captured
                // by copy, so the script does not depend on the argument's lifetime.
                h.runDialog<LinksDialog>([value](LinksDialog& d) {
                    d.urlChanged(value);
                    d.ok();
                });
                openLinkDialog(state, h);
                break;
            case Writer::Images:
                h.runDialog<ImagesDialog>([value](ImagesDialog& d) {
                    d.sourceChanged(value);
                    d.ok();
                });
                openImageDialog(state, h);
                break;
            case Writer::List:
                h.runDialog<ListDialog>([value](ListDialog& d) {
                    d.listTypePicked(3);  // a menu list: no style to pick
                    d.urlChanged(value);
                    d.itemChanged("i");
                    d.ok();
                });
                openListDialog(state, h);
                break;
        }
    }
};

// Checks the outcome in the child: the window's text must give the file's bytes back.
void checkOutcome(ChildReport& r, ScriptedHost& host, EditorState& state, const BadInput& c,
                  Outcome outcome, const QString& file) {
    if (outcome == Outcome::Opened) {
        r.check(host.messages.isEmpty(), "no message");
        r.check(state.openCount() == 1, "one window");
        DocumentWindow* w = host.windows().active();
        if (!w) return;
        r.check(w->encoding() == c.encoding, "encoding");
        // Encodes the window's text again and compares it with the input, which catches a lost
        // zero byte, a changed line end or a wrongly guessed encoding. For the UTF-8 file with a
        // byte order mark, the mark has to be in the text: encodeText() gets just text and
        // encoding, and the other UTF-8 rows must come back without one.
        r.check(encodeText(w->textArea().text(), w->encoding()) == c.bytes, "byte-exact");
        return;
    }
    // Looks at the state's count and at the host's windows, since a failed open could leave a
    // trace in one and not in the other.
    r.check(state.openCount() == 0 && host.windows().count() == 0, "no window");
    r.check(state.activeMarker == ActiveMarker::None, "activeMarker stays empty");
    if (outcome == Outcome::Silent) {
        r.check(host.messages.isEmpty(), "no message");
        return;
    }
    r.check(host.messages.size() == 1, "one message");
    // A failed check is recorded and does not stop the function, so this return keeps messages[0]
    // from being read on an empty list.
    if (host.messages.size() != 1) return;
    const ShownMessage& m = host.messages[0];
    switch (outcome) {
        case Outcome::NotText:
            r.equal(m.text, kNotText, "text");
            r.equal(m.title, "Open Error", "title");
            break;
        case Outcome::TooBig:
            r.equal(m.text, kTooBig, "text");
            r.equal(m.title, "Pageloom", "title");
            break;
        case Outcome::NotFound:
            r.equal(m.text, "\"" + file + "\" is not found !", "text");
            r.equal(m.title, "Open Error", "title");
            break;
        default:
            break;
    }
}

TEST_F(BadInputTest, OpenAndRecentEntriesReadOnlyRegularFilesAndNeverHang) {
    for (const BadInput& c : kBadInputs) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name) + ".html");
        make(file, c.kind, c.bytes);
        // Turns an endless read or a blocked open of a pipe into a failed report, so the rest of
        // the table still runs.
        const ChildLimits limits{.timeoutSeconds = 10};
        const QString open = runInChild(limits, [&](ChildReport& r) {
            // Open is given the device itself, while the recent entry further down names the link
            // to it. Both ways of reaching a device are covered.
            host.chooseOpenFile(c.kind == Kind::Device ? QStringLiteral("/dev/zero") : file);
            // An answer is queued just for the outcomes that show a message box.
            if (c.open != Outcome::Opened && c.open != Outcome::Silent)
                host.answerMessage(Answer::Ok);
            openDocument(state, host);
            checkOutcome(r, host, state, c, c.open, file);
        });
        EXPECT_EQ(open.toStdString(), "") << "through Open";
        const QString recent = runInChild(limits, [&](ChildReport& r) {
            // The entry is added inside the child, so nothing piles up from one input to the next
            // and the new entry is number 1.
            addRecentEntry(state, file);
            if (c.recent != Outcome::Opened) host.answerMessage(Answer::Ok);
            openRecentFile(state, host, 1);
            checkOutcome(r, host, state, c, c.recent, file);
        });
        EXPECT_EQ(recent.toStdString(), "") << "through a recent entry";
    }
}

TEST_F(BadInputTest, SettingsFileThatIsNoRegularFileReadsAsNone) {
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"Fifo", Kind::Fifo},
                 {"Device", Kind::Device},
                 {"Folder", Kind::Folder},
                 {"DanglingLink", Kind::DanglingLink}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        // No bytes are passed because none of these four kinds uses them.
        make(QDir(folder).filePath(kSettingsFileName), c.kind, {});
        const QString report = runInChild({.timeoutSeconds = 10}, [&](ChildReport& r) {
            ScriptedHost own(folder);
            QDir::setCurrent(folder);
            // Set to true first, so that the check below proves the read itself hid the separator.
            // With the flag already false, a read that did nothing would pass.
            state.recent.separatorVisible = true;
            readSettingsFile(state, own);
            r.check(!state.recent.separatorVisible, "separator hidden");
            r.check(state.recent.entries.isEmpty(), "no entries");
            r.check(state.settings.name.isEmpty(), "no name");
        });
        EXPECT_EQ(report.toStdString(), "");
    }
    // A settings file far beyond any the program writes is not read either.
    const QString big = path("big");
    ASSERT_TRUE(QDir().mkpath(big));
    QFile sparse(QDir(big).filePath(kSettingsFileName));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // The head is a valid entry, so a reader that accepted the file would set the name to "huge".
    // The resize then extends the file to one byte past the limit without writing the rest.
    sparse.write("[PersonInfo]\r\nName=huge\r\n");
    ASSERT_TRUE(sparse.resize(kLargestSettingsFile + 1));
    sparse.close();
    QDir::setCurrent(big);
    ScriptedHost own(big);
    readSettingsFile(state, own);
    EXPECT_TRUE(state.settings.name.isEmpty());
}

// The folder beside the program is read-only, so the program's directory is the per-user
// folder: a file there wins, else the one beside the program is read; exit writes the
// per-user one.
TEST_F(BadInputTest, SettingsComeFromThePerUserFolderElseFromBesideTheProgram) {
    const QString beside = path("bin");
    const QString perUser = path("user");
    ASSERT_TRUE(QDir().mkpath(beside) && QDir().mkpath(perUser));
    writeBytes(QDir(beside).filePath(kSettingsFileName), "[PersonInfo]\r\nName=Beside\r\n");
    ScriptedHost own(perUser);
    own.executableFolder = beside;
    QDir::setCurrent(perUser);
    {
        EditorState fresh;
        readSettingsFile(fresh, own);
        EXPECT_EQ(fresh.settings.name, "Beside");
        // Answers the one question that exiting asks here. The last check of the test, that no
        // steps are pending, confirms that it was used.
        own.answerMessage(Answer::Yes);
        ASSERT_TRUE(exitEditor(fresh, own));
    }
    // The name read from beside the program is now in the per-user file. Company and Email were
    // not in the source and are written as empty values.
    EXPECT_EQ(readBytes(QDir(perUser).filePath(kSettingsFileName)),
              "\r\n[PersonInfo]\r\nName=Beside\r\nCompany=\r\nEmail=\r\n\r\n\r\n\r\n");
    // From here on both folders hold a file, with different names in them, so the next read shows
    // which one wins.
    writeBytes(QDir(perUser).filePath(kSettingsFileName), "[PersonInfo]\r\nName=Own\r\n");
    EditorState again;
    readSettingsFile(again, own);
    EXPECT_EQ(again.settings.name, "Own");
    EXPECT_EQ(readBytes(QDir(beside).filePath(kSettingsFileName)),
              "[PersonInfo]\r\nName=Beside\r\n");
    EXPECT_EQ(own.pendingSteps(), 0u);
}

// A link in a history's place is never written through: as root it could rewrite any file.
TEST_F(BadInputTest, HistoryThatIsALinkIsNeverWrittenThrough) {
    for (const auto& w : kWriters) {
        for (const Kind kind : {Kind::LinkToBytes, Kind::DanglingLink}) {
            SCOPED_TRACE(std::string(w.name) + (kind == Kind::LinkToBytes ? " link" : " dangling"));
            // The number of the kind keeps the rounds apart: Links uses the folder "Links5" for
            // the link to a file and "Links3" for the dangling one.
            const QString folder = path(QString::fromLatin1(w.name) + QString::number(int(kind)));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString file = QDir(folder).filePath(historyName(w.writer));
            const QString target = file + (kind == Kind::LinkToBytes ? ".target" : ".gone");
            make(file, kind, "kept\r\n");
            const QString report = runInChild({.timeoutSeconds = 10}, [&](ChildReport& r) {
                ScriptedHost own(folder);
                store(own, w.writer, "new");
                // Refusing to write the history must not stop the dialog: the typed value still
                // has to reach the document.
                r.check(own.windows().active()->textArea().text().contains("\"new\""),
                        "the value is used");
            });
            EXPECT_EQ(report.toStdString(), "");
            // The link must also not have been replaced by a regular file. For a dangling link, a
            // write that followed it would have created the target, hence the check that it does
            // not exist.
            EXPECT_TRUE(QFileInfo(file).isSymLink());
            if (kind == Kind::LinkToBytes)
                EXPECT_EQ(readBytes(target), "kept\r\n");
            else
                EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

// The reader takes at most kHistoryFileLimit bytes: a write that took the file past it would
// cost every entry at the next reading, so the oldest entries make room.
TEST_F(BadInputTest, HistoryNeverGrowsPastWhatItsReaderTakes) {
    const qsizetype lineBytes = 1024;
    QByteArray full;
    // Each line is its number padded with zeros to 1022 characters plus CR LF, which makes 1024
    // bytes. The file is then exactly at the limit, and one more entry of any length would go past
    // it.
    for (qsizetype n = 0; n < kHistoryFileLimit / lineBytes; ++n)
        full += QByteArray::number(n).rightJustified(lineBytes - 2, '0') + "\r\n";
    ASSERT_EQ(full.size(), kHistoryFileLimit);
    // The line before the last: it starts 2048 bytes from the end and is taken without its line
    // end. It must become the last one when a single entry is dropped.
    const QByteArray secondLast = full.mid(full.size() - 2 * lineBytes, lineBytes - 2);
    for (const auto& w : kWriters) {
        SCOPED_TRACE(w.name);
        const QString file = path(historyName(w.writer));
        writeBytes(file, full);
        store(host, w.writer, "new");
        EXPECT_LE(QFileInfo(file).size(), kHistoryFileLimit);
        const HistoryFile back = readHistoryFile(file);
        ASSERT_EQ(back.status, HistoryFile::Status::Read);
        // The count is the same as before: one entry came in and one went out, although "new" and
        // its line end need just 5 of the 1024 bytes that were freed. The new entry is expected
        // first for List too, which in a small file puts it last.
        ASSERT_EQ(back.lines.size(), kHistoryFileLimit / lineBytes);
        EXPECT_EQ(back.lines.first(), "new");
        EXPECT_EQ(back.lines.last(), QString::fromLatin1(secondLast)) << "the oldest made room";
        QFile::remove(file);
    }
}

// Windows-1252 bytes that begin with FF FE or FE FF are no UTF-16 file, but could read as
// one once a line more or a line end less makes them well-formed UTF-16.
TEST_F(BadInputTest, HistoryThatBeginsLikeUtf16KeepsItsMeaning) {
    // The literal is split because a and b are hex digits: written together, the escape would run
    // on into them.
    const QString odd = QString::fromLatin1(
        "\xFF\xFE"
        "ab");
    // FF FE 61 62 0A has five bytes and cannot be UTF-16. Two such lines ending in CR LF make 12
    // bytes, which would decode as well-formed UTF-16 and lose both entries. In the List case the
    // file has 7 bytes, and adding "x" with CR LF at the end would make 10, with the same effect.
    // There the new entry is expected first, so the file no longer begins with FF FE.
    const struct {
        const char* name;
        Writer writer;
        QByteArray file;  // odd length: not UTF-16
        QString typed;
        QStringList after;
    } cases[] = {
        {"LinksEndsTheLineWithCrLf",
         Writer::Links,
         "\xFF\xFE"
         "ab\n",
         odd,
         {odd, odd}},
        {"ImagesEndsTheLineWithCrLf",
         Writer::Images,
         "\xFF\xFE"
         "ab\n",
         odd,
         {odd, odd}},
        {"ListAppendsALine",
         Writer::List,
         "\xFF\xFE"
         "abc\r\n",
         "x",
         {"x", QString::fromLatin1("\xFF\xFE"
                                   "abc")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(historyName(c.writer));
        writeBytes(file, c.file);
        // Confirms the starting point: before the store, the odd length makes the file read as
        // Windows-1252.
        ASSERT_EQ(readHistoryFile(file).encoding, TextEncoding::Windows1252);
        store(host, c.writer, c.typed);
        EXPECT_EQ(readHistoryFile(file).lines, c.after);
        QFile::remove(file);
    }
}

// As with the settings: the folder beside the program is read-only, so the program's
// directory is the per-user folder; its history is read from beside the program until
// one is written there, and the one beside the program is never written.
TEST_F(BadInputTest, HistoryComesFromThePerUserFolderElseFromBesideTheProgram) {
    for (const auto& w : kWriters) {
        SCOPED_TRACE(w.name);
        const QString beside = path(QString::fromLatin1(w.name) + "/bin");
        const QString perUser = path(QString::fromLatin1(w.name) + "/user");
        ASSERT_TRUE(QDir().mkpath(beside) && QDir().mkpath(perUser));
        const QString besideFile = QDir(beside).filePath(historyName(w.writer));
        const QString ownFile = QDir(perUser).filePath(historyName(w.writer));
        writeBytes(besideFile, "old\r\n");
        ScriptedHost own(perUser);
        own.executableFolder = beside;
        store(own, w.writer, "new");
        // The old entry is carried over from beside the program, so the first write loses nothing.
        // List adds at the end, and the other two put the new entry on top.
        EXPECT_EQ(readBytes(ownFile),
                  w.writer == Writer::List ? "old\r\nnew\r\n" : "new\r\nold\r\n");
        store(own, w.writer, "newer");
        // Three entries are old, new and newer. Had the file beside the program been read again,
        // there would be two, old and newer.
        EXPECT_EQ(readHistoryFile(ownFile).lines.size(), 3) << "the own file is read now";
        EXPECT_EQ(readBytes(besideFile), "old\r\n");
    }
}

// A value holding a line break would come back as two entries: like a path in the recent
// list it is used as typed and not stored.
TEST_F(BadInputTest, ValueWithALineBreakIsUsedButNotStored) {
    // CR LF, a lone LF and a lone CR must all count as line breaks. The trace shows the value in
    // hex because the breaks would be unreadable in it.
    for (const auto& w : kWriters) {
        for (const QString& value :
             {QStringLiteral("a\r\nb"), QStringLiteral("a\nb"), QStringLiteral("a\rb")}) {
            SCOPED_TRACE(std::string(w.name) + " " + value.toUtf8().toHex().toStdString());
            const QString file = path(historyName(w.writer));
            writeBytes(file, "old\r\n");
            store(host, w.writer, value);
            EXPECT_TRUE(activeArea().text().contains("\"" + value + "\"")) << "used as typed";
            EXPECT_EQ(readBytes(file), "old\r\n");
        }
    }
}

TEST_F(BadInputTest, PathWithALineBreakIsNotListedButStillOpensAndSaves) {
    for (const QString& name :
         {QStringLiteral("two\nlines.html"), QStringLiteral("cr\rhere.html")}) {
        SCOPED_TRACE(name.toStdString());
        EditorState fresh;
        const QString file = path(name);
        writeBytes(file, "<P>odd</P>\r\n");
        host.chooseOpenFile(file);
        openDocument(fresh, host);
        ASSERT_EQ(fresh.openCount(), 1);
        EXPECT_TRUE(fresh.recent.entries.isEmpty());
        // Opening leaves the shown save status without a value. The save further down sets it to
        // Saved although the path cannot be listed.
        EXPECT_FALSE(fresh.view.saveStatus.has_value());
        activeArea().setText("<P>new</P>");
        saveDocument(fresh, host);
        // The text set above has no line end, so the CR LF is added by the save.
        EXPECT_EQ(readBytes(file), "<P>new</P>\r\n");
        EXPECT_EQ(fresh.view.saveStatus, SaveStatus::Saved);
        EXPECT_TRUE(fresh.recent.entries.isEmpty());
        EXPECT_TRUE(host.messages.isEmpty());
        // The host is shared by the rounds while the state is new in each, so the window is
        // destroyed by hand to keep the two in step.
        host.windows().destroy(host.windows().active());
    }
}

// A save past the process's file-size limit: the start-up's signal setting turns the
// signal that would end the program into a failed write and the usual message.
TEST_F(BadInputTest, SaveUnderAFileSizeLimitReportsSaveErrorInsteadOfDying) {
    const QString file = path("page.html");
    const QByteArray oldBytes(1024, 'o');
    writeBytes(file, oldBytes);
    // The signal setting and the size limit apply to a whole process, so they are changed in a
    // child and the tests that follow are not affected.
    const QString report = runInChild({}, [&](ChildReport& r) {
        ::signal(SIGXFSZ, SIG_DFL);
        // The signal is put back to its default action just before, because an ignored signal is
        // inherited by a child process. Without that, the test could pass even if this call did
        // nothing. With the signal ignored, a write past the limit fails with an error.
        ignoreFileSizeSignal();
        const rlimit limit{8192, 8192};
        r.check(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "limit set");
        // The 65536 characters are well past the limit of 8192 bytes, so the write must fail
        // partway through.
        openWindow(file, QString(65536, QLatin1Char('n')));
        host.answerMessage(Answer::Ok);
        saveDocument(state, host);
        r.check(host.messages.size() == 1, "one message");
        if (host.messages.isEmpty()) return;
        r.equal(host.messages[0].text, "Save Error for this program!!", "text");
        r.equal(host.messages[0].title, "Save error", "title");
        r.check(state.documents.slot(1).saveStatus == SaveStatus::Unsaved, "slot");
    });
    EXPECT_EQ(report.toStdString(), "");
    // The failed write must not have touched the old content. The listing below includes hidden
    // files, as the temporary's name starts with a dot.
    EXPECT_EQ(readBytes(file), oldBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"})
        << "the temporary file is gone";
}

TEST_F(BadInputTest, TemporaryFileIsHiddenAndNamedAfterTheFile) {
    // The pattern is a dot, the file's name, ".pageloom-" and six X characters, in the same folder
    // as the file. The test for a killed save relies on this form.
    EXPECT_EQ(temporaryNamePattern(path("page.html")), path(".page.html.pageloom-XXXXXX"));
    // A link is written through to its file and stays a link.
    writeBytes(path("real.html"), "old");
    ASSERT_TRUE(QFile::link(path("real.html"), path("link.html")));
    ASSERT_TRUE(writeFileAtomically(path("link.html"), "new"));
    EXPECT_TRUE(QFileInfo(path("link.html")).isSymLink());
    EXPECT_EQ(readBytes(path("real.html")), "new");
    // The old file's permissions stay.
    QFile::setPermissions(path("real.html"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(writeFileAtomically(path("real.html"), "newer"));
    // Qt reports the rights of the file's owner and those of the running user as separate flags.
    // The test owns the file, so both pairs are expected although just the owner's were set.
    EXPECT_EQ(QFile::permissions(path("real.html")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"link.html", "real.html"}));
}

TEST_F(BadInputTest, Utf16FilesRoundTripThroughSave) {
    const struct {
        const char* name;
        QByteArray file;
        QByteArray saved;
    } cases[] = {
        {"LittleEndianWithLineBreak", QByteArray("\xFF\xFE<\0P\0>\0\r\0\n\0", 12),
         QByteArray("\xFF\xFE<\0P\0>\0\r\0\n\0", 12)},
        {"LittleEndianWithout", QByteArray("\xFF\xFE\xE9\0", 4),
         QByteArray("\xFF\xFE\xE9\0\r\0\n\0", 8)},
        {"BigEndianWithout", QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6),
         QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0\r\0\n", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        const QString file = path(QString::fromLatin1(c.name) + ".html");
        writeBytes(file, c.file);
        host.chooseOpenFile(file);
        openDocument(fresh, host);
        saveDocument(fresh, host);
        EXPECT_EQ(readBytes(file), c.saved);
        saveDocument(fresh, host);
        EXPECT_EQ(readBytes(file), c.saved) << "a second save adds nothing";
        EXPECT_TRUE(host.messages.isEmpty());
        host.windows().destroy(host.windows().active());
    }
}

// A document whose encoding cannot hold a typed character is written as UTF-8 only when
// the user says so; No leaves the file as it was and the document "Unsaved".
TEST_F(BadInputTest, ReencodingIsAskedOnSaveCloseAndExit) {
    enum class Command { Save, SaveAs, Close, Exit };
    const struct {
        const char* name;
        Command command;
        Answer answer;
    } cases[] = {
        {"SaveYes", Command::Save, Answer::Yes},     {"SaveNo", Command::Save, Answer::No},
        {"SaveAsYes", Command::SaveAs, Answer::Yes}, {"SaveAsNo", Command::SaveAs, Answer::No},
        {"CloseYes", Command::Close, Answer::Yes},   {"CloseNo", Command::Close, Answer::No},
        {"ExitYes", Command::Exit, Answer::Yes},     {"ExitNo", Command::Exit, Answer::No},
    };
    // The last byte is not valid UTF-8, so the file is read as Windows-1252. That encoding has no
    // snowman, which is what makes the save ask.
    const QByteArray onDisk = "caf\xC3\xA9 \xFF";  // UTF-8 but for one byte
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        const QString file = path(QString::fromLatin1(c.name) + ".html");
        const QString target = c.command == Command::SaveAs ? file + ".new" : file;
        writeBytes(file, onDisk);
        host.chooseOpenFile(file);
        openDocument(fresh, host);
        // Must happen before the command runs, or the check at the end of the round would find the
        // file that Open wrote and blame the command for it.
        QFile::remove(path(kSettingsFileName));  // the Open's recent entry; No writes none
        DocumentWindow* w = host.windows().active();
        ASSERT_EQ(w->encoding(), TextEncoding::Windows1252);
        w->textArea().setSelStart(w->textArea().length());
        w->textArea().setSelText(QString::fromUtf8(" \xE2\x98\x83"));  // a snowman
        markActiveUnsaved(fresh, host);
        const QString text = w->textArea().text();

        // The host's messages add up over the rounds, so the count is taken as a difference from
        // here.
        const qsizetype before = host.messages.size();
        bool closed = false;
        // Answers are queued in the order of the questions. Save and Save As ask once, Close first
        // asks about saving, and Exit asks about leaving before that, so the encoding question is
        // the last one in each case.
        switch (c.command) {
            case Command::Save:
                host.answerMessage(c.answer);
                saveDocument(fresh, host);
                break;
            case Command::SaveAs:
                host.chooseSaveFile(target);
                host.answerMessage(c.answer);
                saveDocumentAs(fresh, host);
                break;
            case Command::Close:
                host.answerMessage(Answer::Yes);  // save the changes
                host.answerMessage(c.answer);
                closed = closeDocument(fresh, host);
                break;
            case Command::Exit:
                host.answerMessage(Answer::Yes);  // exit
                host.answerMessage(Answer::Yes);  // save the changes
                host.answerMessage(c.answer);
                closed = exitEditor(fresh, host);
                break;
        }
        const ShownMessage& question = host.messages.last();
        EXPECT_EQ(question.text, "\"" + target +
                                     "\" holds characters that its file's encoding cannot "
                                     "store.\r\rSave it as UTF-8 ? Every non-ASCII character in "
                                     "it is then written in UTF-8.");
        EXPECT_EQ(question.style, MessageStyle::QuestionYesNo);
        EXPECT_EQ(question.title, "Pageloom");
        EXPECT_EQ(host.messages.size() - before, c.command == Command::Close  ? 2
                                                 : c.command == Command::Exit ? 3
                                                                              : 1)
            << "no message follows the answer";
        if (c.answer == Answer::Yes) {
            // The bytes C3 A9 were read as two Windows-1252 characters, so they do not come back
            // as they were: each is written as its own UTF-8 sequence, C3 83 and C2 A9. This is
            // the change that the question warns about.
            EXPECT_EQ(readBytes(target), (text + "\r\n").toUtf8());
            // The window pointer is used again just for the commands that keep the window open.
            // After Close or Exit it may point at a destroyed one.
            if (c.command == Command::Save || c.command == Command::SaveAs) {
                EXPECT_EQ(w->encoding(), TextEncoding::Utf8);
                EXPECT_EQ(fresh.documents.slot(1).saveStatus, SaveStatus::Saved);
                saveDocument(fresh, host);  // asks no more
            } else {
                EXPECT_TRUE(closed);
            }
        } else {
            // The original file is checked for Save As too, where the target is a different path
            // that must not have been created.
            EXPECT_EQ(readBytes(file), onDisk);
            if (c.command == Command::SaveAs) {
                EXPECT_FALSE(QFileInfo::exists(target));
            }
            EXPECT_FALSE(closed);
            EXPECT_FALSE(host.quitCalled);
            ASSERT_EQ(fresh.openCount(), 1) << "the window stays";
            EXPECT_EQ(fresh.documents.slot(1).saveStatus, SaveStatus::Unsaved);
            EXPECT_EQ(w->encoding(), TextEncoding::Windows1252);
            EXPECT_EQ(w->textArea().text(), text);
            if (c.command == Command::Save) {
                EXPECT_EQ(fresh.view.saveStatus, SaveStatus::Unsaved);
            }
        }
        // After No, no settings file may exist, which shows that the exit stopped before writing
        // it. After Yes the file is allowed.
        EXPECT_FALSE(QFileInfo::exists(path(kSettingsFileName)) && c.answer == Answer::No);
        // Host and folder are shared by the rounds, so the quit flag, the windows and the settings
        // file are reset for the next one.
        host.quitCalled = false;
        for (DocumentWindow* left : host.windows().all()) host.windows().destroy(left);
        QFile::remove(path(kSettingsFileName));
    }
}

// Opens the file as Open does, so Save compares the disk with what was read.
DocumentWindow& openForSave(ScriptedHost& host, EditorState& state, const QString& file) {
    host.chooseOpenFile(file);
    openDocument(state, host);
    return *host.windows().active();
}

// Folder and file modes for a test that runs unprivileged: nobody must reach the file.
struct Modes {
    QString folder;
    // Gives the owner full access again, as a folder without write permission could not be emptied
    // when the test's directory is removed. Being a destructor, it also runs when an ASSERT leaves
    // the test early.
    ~Modes() {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// Before Save writes, the file on disk is compared without hanging on what was put in its
// place, without reading a huge one, and an unreadable one is said to be unreadable.
TEST_F(BadInputTest, SaveComparesTheDiskWithoutHangingOrMistakingAnUnreadableFile) {
    const QString changed = "has been changed by another program";
    const struct {
        const char* name;
        // Plays the other program. It runs after the document was opened and edited, so the disk
        // differs from what Save remembers.
        std::function<void(const QString&)> otherProgram;
        QString says;
        MessageStyle style;
        QString title;
    } cases[] = {
        {"Fifo",
         [](const QString& f) {
             QFile::remove(f);
             ::mkfifo(QFile::encodeName(f).constData(), 0666);
         },
         changed, MessageStyle::WarningYesNoCancel, "File changed on disk"},
        {"LinkToAFifo",
         [this](const QString& f) {
             // The name is a link this time, so looking at the link alone is not enough: what it
             // leads to has to be examined before it is opened.
             QFile::remove(f);
             ::mkfifo(QFile::encodeName(path("fifo")).constData(), 0666);
             QFile::link(path("fifo"), f);
         },
         changed, MessageStyle::WarningYesNoCancel, "File changed on disk"},
        {"Huge",
         [](const QString& f) {
             QFile file(f);
             file.open(QIODevice::ReadWrite);
             // 20 GiB. The cast comes before the shift because the result does not fit in a 32-bit
             // int.
             file.resize(qint64(20) << 30);  // sparse: nothing is really written
         },
         changed, MessageStyle::WarningYesNoCancel, "File changed on disk"},
        {"Unreadable",
         [](const QString& f) { QFile::setPermissions(f, QFileDevice::Permissions()); },
         "cannot be read, so Pageloom cannot tell whether another program has changed it.\r\r"
         "Do you want to overwrite it with the text in this window ?",
         MessageStyle::WarningYesNo, "File cannot be read"},
    };
    Modes modes{dir.path()};
    // The unprivileged child is another user, so it needs read and execute rights on the folder to
    // reach the file at all.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadOther | QFileDevice::ExeOther));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        const QString file = path(QString::fromLatin1(c.name) + ".html");
        writeBytes(file, "mine\r\n");
        // Others may read the file at first, so in the Unreadable case it is the later removal of
        // the rights that makes the read fail.
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ReadOther);
        openForSave(host, fresh, file);
        activeArea().setText("edited");
        markActiveUnsaved(fresh, host);
        c.otherProgram(file);
        const QString report =
            runInChild({.unprivileged = true, .timeoutSeconds = 10}, [&](ChildReport& r) {
                // The three-button question is answered with Cancel and the two-button one with
                // No. Either way nothing may be written and the document stays unsaved.
                host.answerMessage(c.style == MessageStyle::WarningYesNo ? Answer::No
                                                                         : Answer::Cancel);
                saveDocument(fresh, host);
                // The parent has shown no message before this, since the saves run in children, so
                // the question is the first in the list.
                r.check(host.messages.size() == 1, "one question");
                if (host.messages.isEmpty()) return;
                r.check(host.messages[0].text.contains(c.says), "says: " + host.messages[0].text);
                r.check(host.messages[0].style == c.style, "style");
                r.equal(host.messages[0].title, c.title, "title");
                r.check(fresh.documents.slot(1).saveStatus == SaveStatus::Unsaved, "still unsaved");
            });
        EXPECT_EQ(report.toStdString(), "");
        host.windows().destroy(host.windows().active());
        QFile::remove(file);
    }
}

// A writable file in a folder that cannot be written is rewritten in place; when the new
// content cannot be written whole, the old is put back.
TEST_F(BadInputTest, SaveInAFolderThatCannotBeWrittenRewritesTheFile) {
    const QByteArray oldBytes(1024, 'o');
    // The limit of 8192 bytes is too small for the new 65538 bytes but large enough for the old
    // 1024, so the old content can still be written back. The other row passes -1 and expects the
    // full text to be stored.
    const struct {
        const char* name;
        long fileSizeLimit;
        QByteArray onDisk;
        bool saved;
    } cases[] = {
        {"Written", -1, QByteArray(65536, 'n') + "\r\n", true},
        {"PastAFileSizeLimitTheOldStays", 8192, oldBytes, false},
    };
    const QString folder = path("readonly");
    ASSERT_TRUE(QDir().mkpath(folder));
    Modes modes{dir.path()};
    Modes folderModes{folder};
    const auto rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                    QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), rx | QFileDevice::WriteOwner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        const QString file = QDir(folder).filePath("page.html");
        // The folder is opened up so that the file can be created, then locked again below. The
        // second round needs this because the first one left it locked.
        QFile::setPermissions(folder, rx | QFileDevice::WriteOwner);
        writeBytes(file, oldBytes);
        // The child does not own the file, so others need write access to it. With the folder
        // locked, rewriting the file in place is the one way left to save.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadOther | QFileDevice::WriteOther);
        ASSERT_TRUE(QFile::setPermissions(folder, rx));
        openForSave(host, fresh, file);
        activeArea().setText(QString(65536, QLatin1Char('n')));
        markActiveUnsaved(fresh, host);
        const QString report = runInChild(
            {.unprivileged = true, .fileSizeLimit = c.fileSizeLimit, .timeoutSeconds = 10},
            [&](ChildReport& r) {
                if (!c.saved) host.answerMessage(Answer::Ok);
                saveDocument(fresh, host);
                r.check(host.messages.size() == (c.saved ? 0 : 1), "messages");
                r.check((fresh.documents.slot(1).saveStatus == SaveStatus::Saved) == c.saved,
                        "status");
            });
        EXPECT_EQ(report.toStdString(), "");
        EXPECT_EQ(readBytes(file), c.onDisk);
        // Exactly one name may be there, so no temporary or backup copy is left beside the file.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
        host.windows().destroy(host.windows().active());
    }
}

// A file with a second name keeps it: both names show the new content.
TEST_F(BadInputTest, SaveKeepsAHardLink) {
    writeBytes(path("page.html"), "old\r\n");
    ASSERT_EQ(::link(QFile::encodeName(path("page.html")).constData(),
                     QFile::encodeName(path("other.html")).constData()),
              0);
    openForSave(host, state, path("page.html"));
    activeArea().setText("new");
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("other.html")), "new\r\n");
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(QFile::encodeName(path("page.html")).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(path("other.html")).constData(), &b), 0);
    // The same inode number and a link count of 2 show that the content was written into the
    // existing file. Renaming a new file over page.html would give it another inode and leave
    // other.html with the old text.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
}

// Root saving another user's file leaves it that user's, with its group and mode.
TEST_F(BadInputTest, RootSavingAnotherUsersFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    writeBytes(path("theirs.html"), "old\r\n");
    const QByteArray native = QFile::encodeName(path("theirs.html"));
    ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    openForSave(host, state, path("theirs.html"));
    activeArea().setText("new");
    saveDocument(state, host);
    EXPECT_EQ(readBytes(path("theirs.html")), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // The mask drops the file type bits that st_mode also holds and keeps the permission bits,
    // including setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A killed save leaves its hidden temporary; the next save of that file removes it, but
// never one still being written (its lock is held), a link, or another file's.
TEST_F(BadInputTest, NextSaveRemovesTheTemporaryOfAKilledSave) {
    // Of the names set up here, just the one ending in Ab12Cd for page.html should go. Held01 is
    // locked, Link01 is a link, one belongs to other.html, and Ab12Cde has seven characters after
    // the dash where the pattern has six.
    writeBytes(path("page.html"), "old\r\n");
    writeBytes(path(".page.html.pageloom-Ab12Cd"), "left by a killed save");
    writeBytes(path(".page.html.pageloom-Held01"), "being written");
    writeBytes(path(".other.html.pageloom-Ab12Cd"), "another file's");
    writeBytes(path(".page.html.pageloom-Ab12Cde"), "not one of ours");
    writeBytes(path("target"), "t");
    ASSERT_TRUE(QFile::link(path("target"), path(".page.html.pageloom-Link01")));
    const int held = ::open(QFile::encodeName(path(".page.html.pageloom-Held01")).constData(),
                            O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file description, not to the process. The save runs in
    // this same process, yet its own attempt to lock the file through a new descriptor is refused.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(writeFileAtomically(path("page.html"), "new"));
    ::close(held);
    // Compares the full listing, hidden names included, so it shows both that the leftover is gone
    // and that the others, the link's target among them, were kept.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{".other.html.pageloom-Ab12Cd", ".page.html.pageloom-Ab12Cde",
                           ".page.html.pageloom-Held01", ".page.html.pageloom-Link01", "page.html",
                           "target"}));
    EXPECT_EQ(readBytes(path("page.html")), "new");
}

}  // namespace
}  // namespace pageloom

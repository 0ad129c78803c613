// The Configuration dialog's logic: the four settings, OK, Enter, Cancel and Browse.
#include <gtest/gtest.h>

#include "dialogs/configdialog.h"
#include "documents/configuration.h"
#include "editorfixture.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

// These tests call the handlers of ConfigDialog directly and then compare the Settings object, and
// in one test the bytes of the settings file, with what was typed. The dialog is either built over
// a Settings object and the scripted host, or created by showConfiguration, which keeps it in
// state.dialogs.config. Typed text waits inside the dialog until ok or enterPressed; a program
// picked through browse goes into the settings straight away. The host plays back answers, so a
// file choice has to be queued before browse is called.
class Configuration : public EditorFixture {
  protected:
    // The values are given by position, so they depend on the order name, company, email,
    // browserPath in Settings.
    Configuration() { state.settings = {"Ann", "Loom", "ann@example.org", "/usr/bin/web"}; }
    // Every value differs from the one set in the constructor, so a box that is wrongly taken or
    // wrongly left out shows in the comparison.
    void type(ConfigDialog& d) {
        d.nameChanged("Bo");
        d.companyChanged("Mill");
        d.emailChanged("bo@example.org");
        d.browserChanged("/opt/other");
    }
};

TEST_F(Configuration, OpensWithTheSettings) {
    ConfigDialog d(state.settings, host);
    EXPECT_EQ(d.name(), "Ann");
    EXPECT_EQ(d.company(), "Loom");
    EXPECT_EQ(d.email(), "ann@example.org");
    EXPECT_EQ(d.browser(), "/usr/bin/web");
}

TEST_F(Configuration, OkAndEnterTakeAllFourBoxesCancelTakesNone) {
    const struct {
        const char* name;
        std::function<void(ConfigDialog&)> end;
        bool taken;
    } cases[] = {
        {"Ok", [](ConfigDialog& d) { d.ok(); }, true},
        {"Enter", [](ConfigDialog& d) { d.enterPressed(); }, true},
        {"Cancel", [](ConfigDialog& d) { d.cancel(); }, false},
        {"CloseBox", [](ConfigDialog& d) { d.closeBox(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state for each ending: the values taken by "Ok" would otherwise be the starting
        // values of "Enter" and "Cancel".
        EditorState fresh;
        fresh.settings = state.settings;
        // The dialog writes into this Settings object when it ends, so fresh has to be declared
        // first and outlive it.
        ConfigDialog d(fresh.settings, host);
        type(d);
        EXPECT_FALSE(d.isDone());
        EXPECT_EQ(fresh.settings.name, "Ann") << "nothing is taken before the end";
        c.end(d);
        EXPECT_TRUE(d.isDone());
        const Settings& s = fresh.settings;
        if (c.taken) {
            EXPECT_EQ(s.name, "Bo");
            EXPECT_EQ(s.company, "Mill");
            EXPECT_EQ(s.email, "bo@example.org");
            EXPECT_EQ(s.browserPath, "/opt/other");
        } else {
            EXPECT_EQ(s.name, "Ann");
            EXPECT_EQ(s.company, "Loom");
            EXPECT_EQ(s.email, "ann@example.org");
            EXPECT_EQ(s.browserPath, "/usr/bin/web");
        }
    }
}

TEST_F(Configuration, BrowseTakesTheProgramAtOnceAndCancelKeepsIt) {
    ConfigDialog d(state.settings, host);
    // An empty optional plays the user leaving the file dialog without a choice.
    host.chooseOpenFile(std::nullopt);
    d.browse();
    EXPECT_EQ(state.settings.browserPath, "/usr/bin/web");
    EXPECT_EQ(d.browser(), "/usr/bin/web");

    host.chooseOpenFile("/opt/browser/run");
    d.browse();
    EXPECT_EQ(state.settings.browserPath, "/opt/browser/run");
    EXPECT_EQ(d.browser(), "/opt/browser/run");
    // Cancel drops the typed boxes but does not take back a program that browse has already
    // stored.
    d.cancel();
    EXPECT_EQ(state.settings.browserPath, "/opt/browser/run");

    // The abandoned choice counts as a request too, hence two. ASSERT stops the test before the
    // indexing below could run past the list.
    ASSERT_EQ(host.fileDialogs.size(), 2);
    const FileDialogRequest& r = host.fileDialogs[0];
    EXPECT_EQ(r.filterIndex, 1);
    ASSERT_EQ(r.filters.size(), 2);
    EXPECT_EQ(r.filters[0].label, "Execute File(.exe)");
    EXPECT_EQ(r.filters[0].pattern, "*.exe");
    EXPECT_EQ(r.filters[1].label, "All File(*.*)");
    EXPECT_EQ(r.filters[1].pattern, "*.*");
}

// What the dialog puts into the settings is written at once, so a run that ends without
// Exit keeps it; Cancel writes nothing.
TEST_F(Configuration, TakenSettingsAreWrittenToTheSettingsFileAtOnce) {
    // Shared by the two endings that take the typed person. The comparison is byte for byte, so
    // the leading empty line and the CR LF ends count.
    const QByteArray person =
        "\r\n[PersonInfo]\r\nName=Bo\r\nCompany=Mill\r\nEmail=bo@example.org\r\n";
    const struct {
        const char* name;
        std::function<void(ScriptedHost&, ConfigDialog&)> end;
        QByteArray file;  // empty: none written
    } cases[] = {
        {"Ok", [](ScriptedHost&, ConfigDialog& d) { d.ok(); },
         person + "\r\n[Browser]\r\nBrowser=/opt/other\r\n\r\n\r\n"},
        {"Enter", [](ScriptedHost&, ConfigDialog& d) { d.enterPressed(); },
         person + "\r\n[Browser]\r\nBrowser=/opt/other\r\n\r\n\r\n"},
        {"BrowseThenCancel",
         [](ScriptedHost& h, ConfigDialog& d) {
             // By now "Bo" and "/opt/other" are already typed, yet the expected file holds Ann and
             // /opt/chosen: browse stores the program alone and leaves the other boxes waiting.
             h.chooseOpenFile("/opt/chosen");
             d.browse();
             d.cancel();
         },
         "\r\n[PersonInfo]\r\nName=Ann\r\nCompany=Loom\r\nEmail=ann@example.org\r\n"
         "\r\n[Browser]\r\nBrowser=/opt/chosen\r\n\r\n\r\n"},
        {"Cancel", [](ScriptedHost&, ConfigDialog& d) { d.cancel(); }, {}},
    };
    const QString settings = path(kSettingsFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorState fresh;
        fresh.settings = state.settings;
        showConfiguration(fresh, host);
        ASSERT_NE(fresh.dialogs.config, nullptr);
        type(*fresh.dialogs.config);
        c.end(host, *fresh.dialogs.config);
        // An empty expectation means that no file may exist, which is stricter than an empty file.
        if (c.file.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(settings));
        else
            EXPECT_EQ(readBytes(settings), c.file);
        // The file has to go before the next case, or "Cancel" would find the one left by the case
        // before it.
        QFile::remove(settings);
    }
}

TEST_F(Configuration, ChosenAgainWhileShownItComesToTheFront) {
    showConfiguration(state, host);
    ASSERT_EQ(host.modelessShown.size(), 1);
    ConfigDialog* first = state.dialogs.config.get();
    showConfiguration(state, host);
    // The same object has to come back, with no second entry in modelessShown.
    EXPECT_EQ(state.dialogs.config.get(), first);
    EXPECT_EQ(host.modelessShown.size(), 1);

    // Once closed, the next showing starts from the settings as they are then.
    first->cancel();
    // Changed after the close, so a dialog that kept its old boxes would still show "Ann".
    state.settings.name = "Cy";
    showConfiguration(state, host);
    // Fetched again, and not compared with first: a new dialog may be allocated at the address of
    // the old one, so equal pointers would prove nothing.
    ConfigDialog* second = state.dialogs.config.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Cy");
    EXPECT_TRUE(host.isShown(*second));
}

}  // namespace
}  // namespace pageloom

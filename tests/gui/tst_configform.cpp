// frmConfig in the real main window: modeless, one at a time, Enter as OK, Cancel.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"

namespace pageloom {
namespace {

// Each test gets a real, shown main window with known settings, and opens the form through the
// same command as the menu.
class ConfigFormTest : public ::testing::Test {
  protected:
    ConfigFormTest() : window(dir.path()) {
        // In the order name, company, email and browser path. They are set before a form is
        // opened, as the form fills its boxes from them.
        window.state().settings = {"Ann", "Loom", "ann@example.org", "/usr/bin/web"};
        window.show();
    }
    QList<QDialog*> shownForms() {
        QList<QDialog*> shown;
        for (QDialog* d : window.findChildren<QDialog*>("frmConfig"))
            if (d->isVisible()) shown << d;
        return shown;
    }
    QDialog* openForm() {
        window.run("mnuConfig");
        const QList<QDialog*> shown = shownForms();
        // Null when no form or more than one is showing, so a test must check the result before
        // using it.
        return shown.size() == 1 ? shown[0] : nullptr;
    }

    // Declared before the window, which is constructed with its path and must be destroyed before
    // the directory is removed.
    QTemporaryDir dir;
    MainWindow window;
};

TEST_F(ConfigFormTest, ShowsTheSettingsWithoutBlockingAndComesToTheFrontAgain) {
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "Configuration");
    QStringList groups;
    for (QGroupBox* g : form->findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_EQ(groups, QStringList({"Personal Information", "System Configuration"}));
    EXPECT_EQ(form->findChild<QPlainTextEdit*>("txtName")->toPlainText(), "Ann");
    EXPECT_EQ(form->findChild<QLineEdit*>("txtCompany")->text(), "Loom");
    EXPECT_EQ(form->findChild<QLineEdit*>("txtEmail")->text(), "ann@example.org");
    EXPECT_EQ(form->findChild<QLineEdit*>("txtBrowser")->text(), "/usr/bin/web");
    for (const char* name : {"cmdBrowser", "cmdOK", "cmdCancel"})
        EXPECT_NE(form->findChild<QPushButton*>(name), nullptr) << name;

    // The main window still takes commands while it is open.
    window.run("mnuConfig");
    // Still the very same dialog: the second command neither opened another nor closed the first.
    EXPECT_EQ(shownForms(), QList<QDialog*>{form});
}

TEST_F(ConfigFormTest, EnterInAnyBoxActsAsOk) {
    for (const char* box : {"txtName", "txtCompany", "txtEmail", "txtBrowser"}) {
        SCOPED_TRACE(box);
        QDialog* form = openForm();
        ASSERT_NE(form, nullptr);
        auto* name = form->findChild<QPlainTextEdit*>("txtName");
        // Typing would otherwise be added to "Ann" instead of replacing it.
        name->selectAll();
        QTest::keyClicks(name, "Bo");
        auto* email = form->findChild<QLineEdit*>("txtEmail");
        email->selectAll();
        QTest::keyClicks(email, "bo@example.org");
        // Return goes to a different box each round, while the edits are always in name and email,
        // so OK must store every box and not only the one with the focus. In txtName, which takes
        // several lines, Return would normally insert a line break.
        QTest::keyClick(form->findChild<QWidget*>(box), Qt::Key_Return);
        EXPECT_TRUE(shownForms().isEmpty());
        EXPECT_EQ(window.state().settings.name, "Bo") << "no line break typed into the name";
        EXPECT_EQ(window.state().settings.email, "bo@example.org");
        EXPECT_EQ(window.state().settings.company, "Loom");
        // Gives the next round a changed name to store again.
        window.state().settings.name = "Ann";
    }
}

TEST_F(ConfigFormTest, CancelKeepsTheSettings) {
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    // The edit makes the box differ from the settings; without it, Cancel and OK would give the
    // same result.
    QTest::keyClicks(form->findChild<QLineEdit*>("txtCompany"), " Mill");
    form->findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_TRUE(shownForms().isEmpty());
    EXPECT_EQ(window.state().settings.company, "Loom");
    // Shown again, it starts from the settings.
    form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>("txtCompany")->text(), "Loom");
}

// A 5 MB value from a hand-edited settings file is shown cut, so the dialog shows at once;
// OK without an edit keeps every value whole, and an edit stores what the box shows.
TEST_F(ConfigFormTest, VeryLongValuesShowCutAndStayWhole) {
    // Five million characters with a last one unlike the rest, so a value that lost its end cannot
    // equal it.
    const QString huge = QString(5 * 1000 * 1000 - 1, QLatin1Char('n')) + QLatin1Char('Z');
    // All four values are long, so both kinds of box, the one of several lines and those of a
    // single line, have to cut.
    window.state().settings = {huge, huge, huge, huge};
    QDialog* form = openForm();
    ASSERT_NE(form, nullptr);
    auto* name = form->findChild<QPlainTextEdit*>("txtName");
    auto* company = form->findChild<QLineEdit*>("txtCompany");
    EXPECT_LT(name->toPlainText().size(), 10000);
    // The ellipsis marks the cut. It belongs to what is shown only, and must not reach the
    // settings through an OK without an edit.
    EXPECT_TRUE(name->toPlainText().endsWith(QChar(0x2026)));
    EXPECT_LT(company->text().size(), 10000);
    form->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(shownForms().isEmpty());
    for (const QString* value :
         {&window.state().settings.name, &window.state().settings.company,
          &window.state().settings.email, &window.state().settings.browserPath})
        EXPECT_TRUE(*value == huge) << "a value was changed by showing it";

    form = openForm();
    ASSERT_NE(form, nullptr);
    name = form->findChild<QPlainTextEdit*>("txtName");
    // Puts the typing after the ellipsis, so the box ends in the ellipsis and "xy".
    name->moveCursor(QTextCursor::End);
    QTest::keyClicks(name, "xy");
    EXPECT_TRUE(name->toPlainText().endsWith(QString(QChar(0x2026)) + "xy")) << "typing stays";
    const QString edited = name->toPlainText();
    form->findChild<QPushButton*>("cmdOK")->click();
    // The edited box replaces the long value by its shown text, ellipsis included. This goes box
    // by box: the email, which was not edited, stays whole.
    EXPECT_EQ(window.state().settings.name, edited);
    EXPECT_TRUE(window.state().settings.email == huge);
}

}  // namespace
}  // namespace pageloom

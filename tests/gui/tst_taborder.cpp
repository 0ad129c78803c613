// Every form's Tab order, by keys: from the control that has the focus when the form comes
// up, each Tab goes to the next control of the row, and the last one leads back to the first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "windowfixture.h"

namespace pageloom {
namespace {

// Hidden windows are skipped, so a closed form that still exists under the same name is not
// mistaken for the one now on screen. The result is null until the form is up.
QWidget* shownForm(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Plays the user at the form once it is up, modal or not.
void atForm(const QString& name, std::function<void(QWidget*)> act, int tries = 300) {
    // The poll runs from a timer because opening a modal form blocks its caller in a nested event
    // loop, and timers still fire there. Everything is captured by value, since the callback runs
    // after this call has returned.
    QTimer::singleShot(10, [name, act, tries] {
        if (QWidget* form = shownForm(name)) return act(form);
        // Each retry arms a new 10 ms timer with one try fewer: 300 retries after the first look
        // give about three seconds before the failure is recorded.
        if (tries > 0) return atForm(name, act, tries - 1);
        ADD_FAILURE() << "no form " << qPrintable(name);
        // Whichever modal dialog is up instead is rejected, so that the nested loop behind it ends
        // and the test can go on to report.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();  // no hang
    });
}

void closeIfOpen(QWidget* form) {
    // A form that is not a dialog is left open, and a dialog that has already closed is not
    // rejected a second time.
    if (auto* dialog = qobject_cast<QDialog*>(form); dialog && dialog->isVisible())
        dialog->reject();
}

// The control with the focus when the form comes up, then each one a Tab, sent to the
// control that has the focus, goes to.
QStringList tabWalk(QWidget* form, qsizetype steps) {
    // QApplication::focusWidget() reports only on the active window, so the form has to be
    // activated before the focus can be read.
    form->activateWindow();
    // Activation may arrive later through the event loop, so the focus is polled for up to two
    // seconds. The window() comparison keeps a focused control of another window from counting as
    // the start.
    const bool focused = QTest::qWaitFor(
        [form] {
            QWidget* w = QApplication::focusWidget();
            return w && w->window() == form;
        },
        2000);
    // A form without a focusable control uses up the full wait and gives an empty list, which is
    // what an empty order in the table expects.
    if (!focused) return {};  // nothing in the form takes the focus
    QStringList reached;
    // One more name is recorded than Tabs are sent. For the order "lstMessages cmdClose" steps is
    // 2: lstMessages, Tab, cmdClose, Tab, lstMessages, so the last entry shows the wrap.
    for (qsizetype i = 0; i <= steps; ++i) {
        // The focus is read afresh each round because the Tab just sent has moved it. Lost focus
        // is recorded as "(none)" and shows up in the comparison instead of crashing the walk.
        QWidget* w = QApplication::focusWidget();
        reached << (w ? w->objectName() : QStringLiteral("(none)"));
        if (w && i < steps) QTest::keyClick(w, Qt::Key_Tab);
    }
    return reached;
}

using TabOrder = WindowFixture;

TEST_F(TabOrder, EveryFormTabsThroughItsControlsInOrder) {
    // A null button marks a form that the opener brings up directly; hub is then not read.
    // Otherwise the opener brings up the hub, and the button found inside it opens the form under
    // test.
    struct Case {
        const char* opener;
        const char* hub;     // a dialog opened from a hub's form: the hub,
        const char* button;  // and its button that opens this one
        const char* form;
        const char* order;  // objectNames, from the control focused first
    };
    const Case cases[] = {
        {"imgLinks", nullptr, nullptr, "frmLinks",
         "txtCaption cboLinkType cboHyperLink txtPort txtTitle txtMethod cmdOK cmdClear "
         "cmdCancel cmdRemove"},
        {"imgImage", nullptr, nullptr, "frmImages",
         "cboSrc txtAlt cboAlign chkIsmap txtWidth txtVspace txtHeight txtHspace txtBorder "
         "txtLowsrc cmdOK cmdClear cmdCancel cmdRemove cmdLinks"},
        {"imgListing", nullptr, nullptr, "frmList",
         "cboListType cboListItem cboLinkType cboHyperLink cmdOK cmdNext cmdCancel"},
        {"imgLine", nullptr, nullptr, "frmHR",
         "txtSize optSizePercent txtWidth optWidthPercent optCenter cmdOK cmdCancel"},
        {"imgForms", nullptr, nullptr, "frmForms",
         "cmdAttribute cmdInput cmdTextArea cmdSelect cmdCaption cmdOK cmdCancel"},
        {"imgForms", "frmForms", "cmdAttribute", "frmFormAttribute",
         "txtAction optPost cboEnctype cmdOK cmdCancel"},
        {"imgForms", "frmForms", "cmdInput", "frmFormInput",
         "txtCaption optCaptionLeft optText txtName txtSize txtValue txtMaxLenght cmdOK "
         "cmdNext cmdCancel"},
        {"imgForms", "frmForms", "cmdTextArea", "frmFormTextArea",
         "txtName txtRow txtColumn cmdOK cmdCancel"},
        {"imgForms", "frmForms", "cmdSelect", "frmFormSelect",
         "txtName txtSize chkMultiple cmdOK cmdCancel"},
        {"imgForms", "frmForms", "cmdCaption", "frmFormOption",
         "txtOption txtValue cmdOK cmdNext cmdCancel"},
        {"imgTable", nullptr, nullptr, "frmTable",
         "cmdAttribute cmdCaption cmdRow cmdHeading cmdData cmdOK"},
        {"imgTable", "frmTable", "cmdAttribute", "frmTableAttribute",
         "chkBorder txtBorder cboSpacing cboPadding txtWidth cmdOK cmdCancel"},
        {"imgTable", "frmTable", "cmdCaption", "frmTableCaption",
         "txtCaption optTop cmdOK cmdCancel"},
        {"imgTable", "frmTable", "cmdRow", "frmTableRow", "optLeft optMiddle cmdOK cmdCancel"},
        {"imgTable", "frmTable", "cmdData", "frmHeadData",
         "optLeft optMiddle cboRowSpan cboColSpan txtWidth chkNoWrap cmdOK cmdNext cmdCancel"},
        {"mnuAllTags", nullptr, nullptr, "frmTags",
         "cmdStructure cmdHeading cmdList cmdFormat cmdForms cmdTable cmdAttribute cmdOthers "
         "lstTags cmdOK"},
        {"imgBody", nullptr, nullptr, "frmBody",
         "cboBackGroundImage lblText txtTextColor lblLink txtLinkColor lblActiveLink "
         "txtAlinkColor lblFollowLink txtVlinkColor lblBackGround txtBackColor cmdColour "
         "cmdOK cmdCancel"},
        {"imgCharacter", nullptr, nullptr, "frmSpecialChar",
         "Command1 Command2 Command3 Command5 Command6 Command7 Command8 Command32 Command31 "
         "Command30 Command9 Command10 Command11 Command12 Command13 Command14 Command15 "
         "Command16 Command25 Command26 Command17 Command18 Command19 Command20 Command21 "
         "Command22 Command23 Command24 Command27 Command28 Command29 Command4 Command38 "
         "Command44 Command50 Command57 Command62 Command65 Command71 Command76 Command82 "
         "Command89 Command33 Command39 Command45 Command51 Command58 Command63 Command66 "
         "Command72 Command77 Command83 Command90 Command34 Command40 Command46 Command52 "
         "Command59 Command94 Command67 Command73 Command78 Command84 Command91 Command35 "
         "Command41 Command47 Command53 Command60 Command87 Command68 Command74 Command79 "
         "Command85 Command92 Command36 Command42 Command48 Command54 Command55 Command69 "
         "Command75 Command80 Command86 Command93 Command37 Command43 Command49 Command56 "
         "Command61 Command64 Command70 Command81 Command88 Command95"},
        {"mnuFind", nullptr, nullptr, "frmFind",
         "txtFind chkMatchCase chkWholeWord chkWrap cmdFindNext cmdFindPrevious cmdClose"},
        {"mnuCheckMarkup", nullptr, nullptr, "frmCheckMarkup", "lstMessages cmdClose"},
        {"mnuConfig", nullptr, nullptr, "frmConfig",
         "txtName txtCompany txtEmail txtBrowser cmdBrowser cmdOK cmdCancel"},
        {"mnuPageSetup", nullptr, nullptr, "frmPageSetup",
         "optPortrait txtLeft txtRight txtTop txtBottom cmdOK cmdCancel cmdPrint"},
        {"mnuNew", nullptr, nullptr, "frmNewFormDialog",
         "txtComment txtTitle cmdBody cmdOK cmdCancel"},
        {"mnuAbout", nullptr, nullptr, "frmAboutPageloom", ""},  // nothing in it takes the focus
        {"mnuPreviewPage", nullptr, nullptr, "frmPagePreview", "txtPreview"},
    };
    // One document serves all the cases. Offset 8 and length 3 fit the word SEL: six characters of
    // opening tag, then "a" and a space come before it.
    openDocument("<HTML>a SEL b</HTML>", 8, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Skipping empty parts turns an empty order into an empty list; a plain split would give
        // one empty name and a step too many.
        const QStringList order = QString::fromLatin1(c.order).split(' ', Qt::SkipEmptyParts);
        QStringList reached;
        bool done = false;
        // The form is closed within the walk, because a modal form holds up the code that opened
        // it until it is dismissed.
        const auto walk = [&](QWidget* form) {
            reached = tabWalk(form, order.size());
            closeIfOpen(form);
        };
        if (!c.button) {
            atForm(c.form, [&](QWidget* form) {
                walk(form);
                done = true;
            });
        } else {
            atForm(c.hub, [&](QWidget* hub) {
                // The inner poll is armed before the click: if the form is modal, click() does not
                // return until the walk has closed it.
                atForm(c.form, walk);
                auto* button = hub->findChild<QPushButton*>(QString::fromLatin1(c.button));
                if (button)
                    button->click();
                else
                    ADD_FAILURE() << c.button;
                // The hub is closed once the click has returned, and done is set last, so the main
                // flow does not compare before both forms have been dealt with.
                closeIfOpen(hub);
                done = true;
            });
        }
        // The opener is activated after the poll is armed, since a modal form keeps this call from
        // returning until it is closed.
        activate(QString::fromLatin1(c.opener));
        // This wait covers forms whose opener returns at once. For a modal form done is normally
        // set already, and the wait ends immediately.
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        // The expected walk repeats the first name at its end. A single control, as in
        // frmPagePreview, must therefore keep the focus and appear twice, while an empty order
        // compares as two empty strings.
        EXPECT_EQ(reached.join(' ').toStdString(),
                  (order + order.mid(0, 1)).join(' ').toStdString());
    }
}

}  // namespace
}  // namespace pageloom

// The objectName of every menu item, menu, toolbar button and box that runs a command.
#pragma once

#include <QString>
#include <iterator>

namespace pageloom::ids {

// Gives each control or event text one spelling that the rest of the program can share. The
// constants are char arrays fixed at compile time, and inline makes each one a single object
// across the translation units that include the header. A control's constant holds the same text
// as its own name, while the event constants near the end join a form or control name to an event
// with a dot, so the two kinds cannot collide. recentFileId turns a number into one of these ids
// as a QString.
inline constexpr char mnuFile[] = "mnuFile";
inline constexpr char mnuNew[] = "mnuNew";
inline constexpr char mnuOpen[] = "mnuOpen";
inline constexpr char mnuClose[] = "mnuClose";
inline constexpr char mnuSave[] = "mnuSave";
inline constexpr char mnuSaveAs[] = "mnuSaveAs";
inline constexpr char mnuPageSetup[] = "mnuPageSetup";
inline constexpr char mnuPrint[] = "mnuPrint";
inline constexpr char mnuPrintPreview[] = "mnuPrintPreview";
inline constexpr char mnuExit[] = "mnuExit";
inline constexpr char mnuEdit[] = "mnuEdit";
inline constexpr char mnuUndo[] = "mnuUndo";
inline constexpr char mnuCut[] = "mnuCut";
inline constexpr char mnuCopy[] = "mnuCopy";
inline constexpr char mnuPaste[] = "mnuPaste";
inline constexpr char mnuDelete[] = "mnuDelete";
inline constexpr char mnuSelectAll[] = "mnuSelectAll";
inline constexpr char mnuFind[] = "mnuFind";
inline constexpr char mnuFindNext[] = "mnuFindNext";
inline constexpr char mnuReplace[] = "mnuReplace";
inline constexpr char mnuInsert[] = "mnuInsert";
inline constexpr char mnuComments[] = "mnuComments";
inline constexpr char mnuTitle[] = "mnuTitle";
inline constexpr char mnuHeader[] = "mnuHeader";
// The digit is simply part of the text. These ids run from 1 to 6 and the mnuSize ids from 1 to 7,
// so a loop written for one range does not fit the other.
inline constexpr char mnuH1[] = "mnuH1";
inline constexpr char mnuH2[] = "mnuH2";
inline constexpr char mnuH3[] = "mnuH3";
inline constexpr char mnuH4[] = "mnuH4";
inline constexpr char mnuH5[] = "mnuH5";
inline constexpr char mnuH6[] = "mnuH6";
inline constexpr char mnuList[] = "mnuList";
inline constexpr char mnuForms[] = "mnuForms";
inline constexpr char mnuTable[] = "mnuTable";
inline constexpr char mnuLink[] = "mnuLink";
inline constexpr char mnuImage[] = "mnuImage";
inline constexpr char mnuAllTags[] = "mnuAllTags";
inline constexpr char mnuCharEntities[] = "mnuCharEntities";
inline constexpr char mnuFormat[] = "mnuFormat";
inline constexpr char mnuBodyColor[] = "mnuBodyColor";
inline constexpr char mnuRuleLine[] = "mnuRuleLine";
inline constexpr char mnuLineBreak[] = "mnuLineBreak";
inline constexpr char mnuCenter[] = "mnuCenter";
// The capital L counts, here and in imgUnderLine: QString compares case-sensitively by default, so
// a lower-case spelling would match neither id.
inline constexpr char mnuUnderLine[] = "mnuUnderLine";
inline constexpr char mnuCharFormat[] = "mnuCharFormat";
inline constexpr char mnuBold[] = "mnuBold";
inline constexpr char mnuItalic[] = "mnuItalic";
inline constexpr char mnuEmphasis[] = "mnuEmphasis";
inline constexpr char mnuStronger[] = "mnuStronger";
inline constexpr char mnuCode[] = "mnuCode";
inline constexpr char mnuSample[] = "mnuSample";
inline constexpr char mnuDefinition[] = "mnuDefinition";
inline constexpr char mnuCite[] = "mnuCite";
inline constexpr char mnuTypeWriter[] = "mnuTypeWriter";
inline constexpr char mnuFontSize[] = "mnuFontSize";
inline constexpr char mnuSize1[] = "mnuSize1";
inline constexpr char mnuSize2[] = "mnuSize2";
inline constexpr char mnuSize3[] = "mnuSize3";
inline constexpr char mnuSize4[] = "mnuSize4";
inline constexpr char mnuSize5[] = "mnuSize5";
inline constexpr char mnuSize6[] = "mnuSize6";
inline constexpr char mnuSize7[] = "mnuSize7";
inline constexpr char mnuOtherElement[] = "mnuOtherElement";
inline constexpr char mnuAddress[] = "mnuAddress";
inline constexpr char mnuBlockQuote[] = "mnuBlockQuote";
inline constexpr char mnuBlink[] = "mnuBlink";
inline constexpr char mnuWrap[] = "mnuWrap";
inline constexpr char mnuNotWrap[] = "mnuNotWrap";
inline constexpr char mnuSpecial[] = "mnuSpecial";
inline constexpr char mnuPublish[] = "mnuPublish";
inline constexpr char mnuBrowse[] = "mnuBrowse";
inline constexpr char mnuConfig[] = "mnuConfig";
inline constexpr char mnuCheckMarkup[] = "mnuCheckMarkup";
inline constexpr char mnuPreviewPage[] = "mnuPreviewPage";
inline constexpr char mnuWindow[] = "mnuWindow";
inline constexpr char mnuCascade[] = "mnuCascade";
inline constexpr char mnuTile[] = "mnuTile";
inline constexpr char mnuIcons[] = "mnuIcons";
inline constexpr char mnuCloseAll[] = "mnuCloseAll";
inline constexpr char mnuHelp[] = "mnuHelp";
inline constexpr char mnuContents[] = "mnuContents";
inline constexpr char mnuAbout[] = "mnuAbout";
// The toolbar buttons: the build draws a picture for each img id here.
inline constexpr char imgNew[] = "imgNew";
// toolbarIcon puts the id into a resource path, so this one is looked up as
// ":/toolbar/imgOpen.pic". Resource paths are case-sensitive, and an id without such a recording
// gets a null icon, so the id and the picture's name have to change together.
inline constexpr char imgOpen[] = "imgOpen";
inline constexpr char imgSave[] = "imgSave";
// The part after the prefix need not match a menu id: imgPrinter stands beside mnuPrint,
// imgListing beside mnuList and imgLinks beside mnuLink. Swapping img for mnu is therefore no way
// to get from a button to a menu item.
inline constexpr char imgPrinter[] = "imgPrinter";
inline constexpr char imgCut[] = "imgCut";
inline constexpr char imgCopy[] = "imgCopy";
inline constexpr char imgPaste[] = "imgPaste";
inline constexpr char imgBody[] = "imgBody";
inline constexpr char imgListing[] = "imgListing";
inline constexpr char imgForms[] = "imgForms";
inline constexpr char imgTable[] = "imgTable";
inline constexpr char imgLinks[] = "imgLinks";
inline constexpr char imgImage[] = "imgImage";
inline constexpr char imgLine[] = "imgLine";
inline constexpr char imgCharacter[] = "imgCharacter";
inline constexpr char imgUnTags[] = "imgUnTags";
// kTopRowEnd in the toolbar header points at this constant, so it also marks where the top row of
// buttons stops. What counts there is the order of toolbarButtons(), not the order of the
// declarations here.
inline constexpr char imgExit[] = "imgExit";
inline constexpr char imgParagraph[] = "imgParagraph";
inline constexpr char imgH1[] = "imgH1";
inline constexpr char imgH2[] = "imgH2";
inline constexpr char imgH3[] = "imgH3";
inline constexpr char imgH4[] = "imgH4";
inline constexpr char imgH5[] = "imgH5";
inline constexpr char imgH6[] = "imgH6";
inline constexpr char imgBold[] = "imgBold";
inline constexpr char imgItalic[] = "imgItalic";
inline constexpr char imgUnderLine[] = "imgUnderLine";
inline constexpr char imgNumberList[] = "imgNumberList";
inline constexpr char imgBulletList[] = "imgBulletList";
inline constexpr char imgDefinitionList[] = "imgDefinitionList";
inline constexpr char imgLI[] = "imgLI";
inline constexpr char imgCenter[] = "imgCenter";
inline constexpr char imgLineBreak[] = "imgLineBreak";
inline constexpr char imgHR[] = "imgHR";
// recentFileId refuses 0, so this id has to be used by its constant.
inline constexpr char mnuFileArray0[] = "mnuFileArray0";  // the separator before them
// This and the next three are what recentFileId returns for 1 to 4. A further entry needs both a
// constant here and a place in that function's table.
inline constexpr char mnuFileArray1[] = "mnuFileArray1";
inline constexpr char mnuFileArray2[] = "mnuFileArray2";
inline constexpr char mnuFileArray3[] = "mnuFileArray3";
inline constexpr char mnuFileArray4[] = "mnuFileArray4";
inline constexpr char mnuTextContext[] = "mnuTextContext";  // the text's context menu
inline constexpr char cboFormat[] = "cboFormat";
// fontSizeChangeEvent and fontSizeEnterEvent repeat this text before their dot as a literal of
// their own, so a new spelling here must be made there too.
inline constexpr char cboFontSize[] = "cboFontSize";

// The recent-file entry n (1 to 4) of the File menu.
inline QString recentFileId(int n) {
    // Entry n sits at index n - 1, so the order of this table decides which id a number gets.
    static const char* const entries[] = {mnuFileArray1, mnuFileArray2, mnuFileArray3,
                                          mnuFileArray4};
    // The upper bound follows the table's length, so it needs no edit when the table grows. With
    // four entries, 0 and 5 both give a null QString instead of reading outside the table.
    if (n < 1 || n > int(std::size(entries))) return {};
    // For n = 1 this reads entries[0] and gives "mnuFileArray1". The ids are plain ASCII, so
    // Latin-1 converts them exactly.
    return QString::fromLatin1(entries[n - 1]);
}

// Events that are not a click of a control.
inline constexpr char startUpEvent[] = "frmPageloom.Load";
// Opening the menu has its own text, distinct from the bare mnuEdit id.
inline constexpr char editMenuOpenEvent[] = "mnuEdit.Open";
inline constexpr char fontSizeChangeEvent[] = "cboFontSize.Change";
inline constexpr char fontSizeEnterEvent[] = "cboFontSize.Enter";

}  // namespace pageloom::ids

// The program's commands: every menu item, toolbar button and box, and the menu layout.
#include "app/commandregistry.h"

#include "app/commandids.h"
#include "dialogs/aboutdialog.h"
#include "documents/closedocument.h"
#include "documents/configuration.h"
#include "documents/exiteditor.h"
#include "documents/newdocument.h"
#include "documents/opendocument.h"
#include "documents/savedocument.h"
#include "editing/editcommands.h"
#include "editing/elementcommands.h"
#include "editing/findcommands.h"
#include "editing/formcommands.h"
#include "editing/rulecommands.h"
#include "editing/striptags.h"
#include "editing/tablecommands.h"
#include "editing/tagcommands.h"
#include "editing/undo.h"
#include "printing/printcommands.h"
#include "state/commonoperations.h"
#include "state/settingsfile.h"
#include "tools/browse.h"
#include "tools/help.h"
#include "tools/markupcheck.h"
#include "tools/pagepreview.h"
#include "tools/publish.h"

namespace pageloom {

namespace {

constexpr NeedsDocument Doc = NeedsDocument::Yes;
constexpr NeedsDocument Any = NeedsDocument::No;

// The one-click markup of a menu item or toolbar button, from the tag table.
Command tag(const char* id) {
    const QString name = QString::fromLatin1(id);
    for (const TagCommand& c : tagCommands()) {
        if (c.menu != name && c.toolbar != name) continue;
        const TagSnippet snippet = c.snippet;
        return [snippet](EditorState& s, Host& h, const ControlEvent&) { applyTagSnippet(s, h, snippet); };
    }
    qFatal("no tag command for %s", id);
}

void closeDocumentCommand(EditorState& s, Host& h) { closeDocument(s, h); }
void closeAllCommand(EditorState& s, Host& h) { closeAllDocuments(s, h); }
void exitCommand(EditorState& s, Host& h) { exitEditor(s, h); }
void cascadeWindows(EditorState&, Host& h) { h.windows().cascade(); }
void tileWindows(EditorState&, Host& h) { h.windows().tile(); }
void arrangeIcons(EditorState&, Host& h) { h.windows().arrangeIcons(); }
void showAbout(EditorState&, Host& h) {
    AboutDialog about;
    h.showDialog(about);
}
// The toolbar's Copy also marks the document unsaved.
void copyFromToolbar(EditorState& s, Host& h) {
    copySelection(s, h);
    markActiveUnsaved(s, h);
}
// An Edit command that first enables its item as the opening Edit menu would, and acts
// only when the item is then enabled.
Command fresh(const char* item, void (*f)(EditorState&, Host&)) {
    const QString id = QString::fromLatin1(item);
    return [id, f](EditorState& s, Host& h, const ControlEvent&) {
        if (editItemEnabledNow(s, h, id)) f(s, h);
    };
}
Command recent(int n) {
    return [n](EditorState& s, Host& h, const ControlEvent&) { openRecentFile(s, h, n); };
}

QList<CommandRow> rows() {
    using namespace ids;
    return {
        // Menu items, in menu order, with their toolbar twins.
        {mnuNew, "&New", "Ctrl+N", imgNew, Any, plain(newDocument)},
        {mnuOpen, "&Open", "Ctrl+O", imgOpen, Any, plain(openDocument)},
        {mnuClose, "&Close", "Ctrl+W", {}, Doc, plain(closeDocumentCommand)},
        {mnuSave, "&Save", "Ctrl+S", imgSave, Doc, plain(saveDocument)},
        {mnuSaveAs, "Save &As...", "Ctrl+A", {}, Doc, plain(saveDocumentAs)},
        {mnuPageSetup, "Page Set&up...", "", {}, Doc, plain(openPageSetup)},
        {mnuPrint, "&Print...", "Ctrl+P", {}, Doc, plain(printWithDialog)},
        {mnuPrintPreview, "Print Pre&view...", "", {}, Doc, plain(previewDocument)},
        {mnuExit, "E&xit", "", imgExit, Any, plain(exitCommand)},
        {mnuUndo, "&Undo", "Ctrl+Z", {}, Doc, plain(undoOrRedo)},
        // No Ctrl+A: that is Save As.
        {mnuSelectAll, "Select &All", "", {}, Doc, plain(selectAllText)},
        {mnuCut, "Cu&t", "Ctrl+X", imgCut, Doc, fresh(mnuCut, cutSelection)},
        {mnuCopy, "&Copy", "Ctrl+C", {}, Doc, fresh(mnuCopy, copySelection)},
        {mnuPaste, "&Paste", "Ctrl+V", imgPaste, Doc, fresh(mnuPaste, pasteClipboard)},
        {mnuDelete, "&Delete", "Ctrl+D", {}, Doc, fresh(mnuDelete, deleteSelection)},
        // Not in the document group: they do nothing while no document is open.
        {mnuFind, "&Find...", "Ctrl+Shift+F", {}, Any, plain(openFind)},
        {mnuFindNext, "Find &Next", "F3", {}, Any, plain(findNextMatch)},
        {mnuReplace, "&Replace...", "Ctrl+H", {}, Any, plain(openReplace)},
        {mnuComments, "&Comments", "", {}, Doc, plain(insertComment)},
        {mnuTitle, "Ti&tles", "", {}, Doc, tag(mnuTitle)},
        {mnuH1, "H1", "Ctrl+F1", imgH1, Doc, tag(mnuH1)},
        {mnuH2, "H2", "Ctrl+F2", imgH2, Doc, tag(mnuH2)},
        {mnuH3, "H3", "Ctrl+F3", imgH3, Doc, tag(mnuH3)},
        {mnuH4, "H4", "Ctrl+F4", imgH4, Doc, tag(mnuH4)},
        {mnuH5, "H5", "Ctrl+F5", imgH5, Doc, tag(mnuH5)},
        {mnuH6, "H6", "Ctrl+F6", imgH6, Doc, tag(mnuH6)},
        {mnuList, "&List", "Ctrl+L", imgListing, Doc, plain(openListDialog)},
        {mnuForms, "&Forms", "Ctrl+F", imgForms, Doc, plain(openHtmlForms)},
        {mnuTable, "&Table", "Ctrl+T", imgTable, Doc, plain(openTable)},
        {mnuLink, "Lin&k", "Ctrl+K", imgLinks, Doc, plain(openLinkDialog)},
        {mnuImage, "&Image", "Ctrl+I", imgImage, Doc, plain(openImageDialog)},
        {mnuAllTags, "&All Tags", "", {}, Doc, plain(openTagCatalogue)},
        {mnuCharEntities, "&Special Character", "", imgCharacter, Doc, plain(openSpecialCharacters)},
        {mnuBodyColor, "&Body Color", "", imgBody, Doc, plain(openBodyDialog)},
        {mnuRuleLine, "&Horizon Line", "", imgLine, Doc, plain(openHorizontalRule)},
        {mnuLineBreak, "Line &Break", "", {}, Doc, tag(mnuLineBreak)},
        {mnuCenter, "&Center", "", imgCenter, Doc, tag(mnuCenter)},
        {mnuUnderLine, "&Under LIne", "", imgUnderLine, Doc, tag(mnuUnderLine)},
        {mnuBold, "&Bold", "", imgBold, Doc, tag(mnuBold)},
        {mnuItalic, "&Italic", "", imgItalic, Doc, tag(mnuItalic)},
        {mnuEmphasis, "&Emphasis", "", {}, Doc, tag(mnuEmphasis)},
        {mnuStronger, "&Stronger Emphasis", "", {}, Doc, tag(mnuStronger)},
        {mnuCode, "&Courier", "", {}, Doc, tag(mnuCode)},
        {mnuSample, "&Sample Text", "", {}, Doc, tag(mnuSample)},
        {mnuDefinition, "&Definition of a term", "", {}, Doc, tag(mnuDefinition)},
        {mnuCite, "Cit&ation", "", {}, Doc, tag(mnuCite)},
        {mnuTypeWriter, "&Typewriter font", "", {}, Doc, tag(mnuTypeWriter)},
        {mnuSize1, "Size &1", "", {}, Doc, tag(mnuSize1)},
        {mnuSize2, "Size &2", "", {}, Doc, tag(mnuSize2)},
        {mnuSize3, "Size &3", "", {}, Doc, tag(mnuSize3)},
        {mnuSize4, "Size &4", "", {}, Doc, tag(mnuSize4)},
        {mnuSize5, "Size &5", "", {}, Doc, tag(mnuSize5)},
        {mnuSize6, "Size &6", "", {}, Doc, tag(mnuSize6)},
        {mnuSize7, "Size &7", "", {}, Doc, tag(mnuSize7)},
        {mnuAddress, "&Address", "", {}, Doc, tag(mnuAddress)},
        {mnuBlockQuote, "Block &Quote", "", {}, Doc, tag(mnuBlockQuote)},
        {mnuBlink, "&Blink", "", {}, Doc, tag(mnuBlink)},
        {mnuWrap, "&Wrap", "", {}, Doc, tag(mnuWrap)},
        {mnuNotWrap, "&Not Wrap", "", {}, Doc, tag(mnuNotWrap)},
        {mnuPublish, "&Publish Document", "", {}, Doc, plain(publishDocument)},
        {mnuBrowse, "&Browse Home page", "", {}, Doc, plain(browseDocument)},
        {mnuConfig, "&Configuration", "", {}, Any, plain(showConfiguration)},
        {mnuCheckMarkup, "Check &Markup", "F7", {}, Doc, plain(checkActiveMarkup)},
        {mnuPreviewPage, "Pre&view Page", "F12", {}, Doc, plain(openPagePreview)},
        {mnuCascade, "&Cascade", "Shift+F5", {}, Any, plain(cascadeWindows)},
        {mnuTile, "&Tile", "Shift+F4", {}, Any, plain(tileWindows)},
        {mnuIcons, "&Arrange Icons", "", {}, Any, plain(arrangeIcons)},
        {mnuCloseAll, "Close &All", "", {}, Any, plain(closeAllCommand)},
        {mnuContents, "&Contents", "", {}, Any, plain(showHelpContents)},
        {mnuAbout, "&About Pageloom", "", {}, Any, plain(showAbout)},
        {mnuFileArray1, {}, {}, {}, Any, recent(1)},
        {mnuFileArray2, {}, {}, {}, Any, recent(2)},
        {mnuFileArray3, {}, {}, {}, Any, recent(3)},
        {mnuFileArray4, {}, {}, {}, Any, recent(4)},

        // Toolbar buttons without a menu twin.
        {imgCopy, {}, {}, {}, Doc, fresh(mnuCopy, copyFromToolbar)},
        {imgPrinter, {}, {}, {}, Doc, plain(printFromToolbar)},
        {imgParagraph, {}, {}, {}, Doc, tag(imgParagraph)},
        {imgNumberList, {}, {}, {}, Doc, tag(imgNumberList)},
        {imgBulletList, {}, {}, {}, Doc, tag(imgBulletList)},
        {imgDefinitionList, {}, {}, {}, Doc, tag(imgDefinitionList)},
        {imgLI, {}, {}, {}, Doc, tag(imgLI)},
        {imgLineBreak, {}, {}, {}, Doc, tag(imgLineBreak)},
        {imgHR, {}, {}, {}, Doc, tag(imgHR)},
        {imgUnTags, {}, {}, {}, Doc, plain(untagSelection)},

        // The two format boxes and the events that are not clicks.
        {cboFormat, {}, {}, {}, Doc,
         [](EditorState& s, Host& h, const ControlEvent& e) { applyFontFormat(s, h, e.index); }},
        {cboFontSize, {}, {}, {}, Any,
         [](EditorState& s, Host& h, const ControlEvent& e) { fontSizePicked(s, h, e.text); }},
        {fontSizeChangeEvent, {}, {}, {}, Any,
         [](EditorState& s, Host& h, const ControlEvent& e) { fontSizeTyped(s, h, e.text); }},
        {fontSizeEnterEvent, {}, {}, {}, Any, plain(pageloom::fontSizeEntered)},
        {editMenuOpenEvent, {}, {}, {}, Any, plain(pageloom::editMenuOpened)},
        {startUpEvent, {}, {}, {}, Any, plain(readSettingsFile)},
    };
}

QList<MenuRow> menus() {
    using namespace ids;
    return {
        {mnuFile, "&File", Any},
        {mnuEdit, "&Edit", Any},
        {mnuInsert, "&Insert", Any},
        {mnuHeader, "&Heading", Doc},
        {mnuFormat, "&Format", Any},
        {mnuCharFormat, "Character &Format", Doc},
        {mnuFontSize, "Font &Size", Doc},
        {mnuOtherElement, "&Other Element", Doc},
        {mnuSpecial, "&Special", Any},
        {mnuWindow, "&Window", Any},
        {mnuHelp, "&Help", Any},
    };
}

QList<MenuLine> layout() {
    using namespace ids;
    constexpr auto M = MenuLine::Menu;
    constexpr auto I = MenuLine::Item;
    const MenuLine S{MenuLine::Separator, {}};
    const MenuLine E{MenuLine::End, {}};
    return {
        {M, mnuFile}, {I, mnuNew}, {I, mnuOpen}, {I, mnuClose}, S, {I, mnuSave}, {I, mnuSaveAs},
        S, {I, mnuPageSetup}, {I, mnuPrint}, {I, mnuPrintPreview}, S, {I, mnuExit}, E, {M, mnuEdit}, {I, mnuUndo}, {I, mnuSelectAll}, S,
        {I, mnuCut}, {I, mnuCopy}, {I, mnuPaste}, S, {I, mnuDelete}, S, {I, mnuFind},
        {I, mnuFindNext}, {I, mnuReplace}, E, {M, mnuInsert},
        {I, mnuComments}, {I, mnuTitle}, {M, mnuHeader}, {I, mnuH1}, {I, mnuH2}, {I, mnuH3},
        {I, mnuH4}, {I, mnuH5}, {I, mnuH6}, E, S, {I, mnuList}, {I, mnuForms}, {I, mnuTable},
        {I, mnuLink}, {I, mnuImage}, S, {I, mnuAllTags}, {I, mnuCharEntities}, E,
        {M, mnuFormat}, {I, mnuBodyColor}, {I, mnuRuleLine}, {I, mnuLineBreak}, {I, mnuCenter},
        {I, mnuUnderLine}, {M, mnuCharFormat}, {I, mnuBold}, {I, mnuItalic}, {I, mnuEmphasis},
        {I, mnuStronger}, {I, mnuCode}, {I, mnuSample}, {I, mnuDefinition}, {I, mnuCite},
        {I, mnuTypeWriter}, E, {M, mnuFontSize}, {I, mnuSize1}, {I, mnuSize2}, {I, mnuSize3},
        {I, mnuSize4}, {I, mnuSize5}, {I, mnuSize6}, {I, mnuSize7}, E, {M, mnuOtherElement},
        {I, mnuAddress}, {I, mnuBlockQuote}, {I, mnuBlink}, {I, mnuWrap}, {I, mnuNotWrap}, E, E,
        {M, mnuSpecial}, {I, mnuPublish}, {I, mnuBrowse}, S, {I, mnuConfig}, S,
        {I, mnuCheckMarkup}, {I, mnuPreviewPage}, E, {M, mnuWindow},
        {I, mnuCascade}, {I, mnuTile}, {I, mnuIcons}, S, {I, mnuCloseAll}, E, {M, mnuHelp}, {I, mnuContents}, S,
        {I, mnuAbout}, E,
    };
}

}  // namespace

const CommandRegistry& commandRegistry() {
    static const CommandRegistry registry = [] {
        CommandRegistry r(rows(), menus(), layout());
        for (const QString& e : r.errors()) qWarning("command table: %s", qPrintable(e));
        Q_ASSERT_X(r.errors().isEmpty(), "commandRegistry", "the command table is inconsistent");
        return r;
    }();
    return registry;
}

}  // namespace pageloom

// The program's commands: every menu item, toolbar button and box, and the menu layout.
#include "app/commandregistry.h"
#include "core/commandids.h"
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

// Doc fills the needs field of command rows and of menu rows alike. On a command it also guards
// the run, so the function behind a Doc row is reached only with a document open. On a menu it
// governs the entry alone, and the items inside are then covered by it: mnuHeader is Doc, so
// documentCommands() lists mnuHeader and not mnuH1.
constexpr NeedsDocument Doc = NeedsDocument::Yes;
// A row with Any gets no guard, so its function is called even when no document is open and has to
// cope with that itself.
constexpr NeedsDocument Any = NeedsDocument::No;

// The row's markup, from the tag table.
const TagSnippet* tag(Markup markup) { return &tagSnippet(markup); }

// plain() takes a pointer to a function of exactly the type void(EditorState&, Host&). This
// wrapper and the next two have that type whatever the wrapped function returns or takes by
// default, and drop a result if there is one.
void closeDocumentCommand(EditorState& s, Host& h) { closeDocument(s, h); }
void closeAllCommand(EditorState& s, Host& h) { closeAllDocuments(s, h); }
void exitCommand(EditorState& s, Host& h) { exitEditor(s, h); }
// The three window commands work on the host's windows alone and leave the state untouched. Their
// rows are Any, so they also run when there is no document window to arrange.
void cascadeWindows(EditorState&, Host& h) { h.windows().cascade(); }
void tileWindows(EditorState&, Host& h) { h.windows().tile(); }
void arrangeIcons(EditorState&, Host& h) { h.windows().arrangeIcons(); }
// The dialog lives on this function's stack and is destroyed on return, so showDialog() must be
// finished with the reference by the time it returns.
void showAbout(EditorState&, Host& h) {
    AboutDialog about;
    h.showDialog(about);
}
// The toolbar's Copy also marks the document unsaved.
void copyFromToolbar(EditorState& s, Host& h) {
    // This cannot be the twin of mnuCopy, because a twin shares the row and so the run, and the
    // menu's row runs copySelection() alone. The button therefore has a row of its own, imgCopy,
    // which names mnuCopy as its enabledBy item and so acts only while the menu's Copy is enabled.
    copySelection(s, h);
    // The mark is set without asking whether anything was copied. It needs an active document,
    // which the Doc guard of the imgCopy row provides; a call from elsewhere would have to check
    // first.
    markActiveUnsaved(s, h);
}
// Makes the command for one entry of the recent files list, counted from 1: recent(1) belongs to
// mnuFileArray1 and recent(4) to mnuFileArray4. The number is captured by value because the
// command outlives this call. A lambda with a capture does not convert to the function pointer
// that plain() wants, so this one takes the event itself and ignores it.
Command recent(int n) {
    return [n](EditorState& s, Host& h, const ControlEvent&) { openRecentFile(s, h, n); };
}

// Builds the rows afresh on each call; the registry keeps them. An id or twin may appear only once
// across the whole table, since one index maps both to the row: a click on imgNew and a choice of
// mnuNew find the same row. Order matters in one place, selfEnablingItems(), which follows the
// table. The slots need not follow it, but together they must run from 1 to 34 without a gap, so a
// button put in the middle means renumbering those after it.
QList<CommandRow> rows() {
    using namespace ids;
    // The fields are filled by position, in the order CommandRow declares them, and those left off
    // the end keep their defaults. To reach a late field the ones before it must be written out:
    // mnuCopy has 0, {}, {} for no slot, no hint and no snippet before its enabledBy. A snippet
    // row leaves run as {}, because the registry supplies it and reports a row that has both. The
    // snippet pointers are not owned by the rows, so the tag table must outlive the registry. Rows
    // without a caption, such as the recent files, buttons and events, need no place in layout().
    return {
        // Menu items, in menu order, with their toolbar twins.
        {mnuNew, "&New", "Ctrl+N", imgNew, Any, plain(newDocument), 1, "Creating a new file."},
        {mnuOpen, "&Open", "Ctrl+O", imgOpen, Any, plain(openDocument), 2,
         "Opening a file for edit."},
        {mnuClose, "&Close", "Ctrl+W", {}, Doc, plain(closeDocumentCommand)},
        {mnuSave, "&Save", "Ctrl+S", imgSave, Doc, plain(saveDocument), 3,
         "Saving current active file."},
        {mnuSaveAs, "Save &As...", "Ctrl+A", {}, Doc, plain(saveDocumentAs)},
        {mnuPageSetup, "Page Set&up...", "", {}, Doc, plain(openPageSetup)},
        {mnuPrint, "&Print...", "Ctrl+P", {}, Doc, plain(printWithDialog)},
        {mnuPrintPreview, "Print Pre&view...", "", {}, Doc, plain(previewDocument)},
        {mnuExit, "E&xit", "", imgExit, Any, plain(exitCommand), 17, "Exit the program."},
        {mnuUndo, "&Undo", "Ctrl+Z", {}, Doc, plain(undoOrRedo)},
        // No Ctrl+A: that is Save As.
        {mnuSelectAll, "Select &All", "", {}, Doc, plain(selectAllText)},
        // These four enable themselves when they run.
        {mnuCut,
         "Cu&t",
         "Ctrl+X",
         imgCut,
         Doc,
         plain(cutSelection),
         5,
         "Cutting selected text to the Clipboard.",
         {},
         mnuCut},
        {mnuCopy, "&Copy", "Ctrl+C", {}, Doc, plain(copySelection), 0, {}, {}, mnuCopy},
        {mnuPaste,
         "&Paste",
         "Ctrl+V",
         imgPaste,
         Doc,
         plain(pasteClipboard),
         7,
         "Pasting text from the Clipboard.",
         {},
         mnuPaste},
        {mnuDelete, "&Delete", "Ctrl+D", {}, Doc, plain(deleteSelection), 0, {}, {}, mnuDelete},
        // Not in the document group: they do nothing while no document is open.
        {mnuFind, "&Find...", "Ctrl+Shift+F", {}, Any, plain(openFind)},
        {mnuFindNext, "Find &Next", "F3", {}, Any, plain(findNextMatch)},
        {mnuReplace, "&Replace...", "Ctrl+H", {}, Any, plain(openReplace)},
        {mnuComments, "&Comments", "", {}, Doc, plain(insertComment)},
        {mnuTitle, "Ti&tles", "", {}, Doc, {}, 0, {}, tag(Markup::Title)},
        {mnuH1, "H1", "Ctrl+F1", imgH1, Doc, {}, 19, "Insert a Heading 1", tag(Markup::H1)},
        {mnuH2, "H2", "Ctrl+F2", imgH2, Doc, {}, 20, "Insert a Heading 2.", tag(Markup::H2)},
        {mnuH3, "H3", "Ctrl+F3", imgH3, Doc, {}, 21, "Insert a heading 3.", tag(Markup::H3)},
        {mnuH4, "H4", "Ctrl+F4", imgH4, Doc, {}, 22, "Insert a Heading 4.", tag(Markup::H4)},
        {mnuH5, "H5", "Ctrl+F5", imgH5, Doc, {}, 23, "Inseat a Heading 5.", tag(Markup::H5)},
        {mnuH6, "H6", "Ctrl+F6", imgH6, Doc, {}, 24, "Insert a Heading 6.", tag(Markup::H6)},
        {mnuList, "&List", "Ctrl+L", imgListing, Doc, plain(openListDialog), 9,
         "Creating a complex list."},
        {mnuForms, "&Forms", "Ctrl+F", imgForms, Doc, plain(openHtmlForms), 10, "Creating a form."},
        {mnuTable, "&Table", "Ctrl+T", imgTable, Doc, plain(openTable), 11, "Creating a table."},
        {mnuLink, "Lin&k", "Ctrl+K", imgLinks, Doc, plain(openLinkDialog), 12,
         "Insert a HyperText link."},
        {mnuImage, "&Image", "Ctrl+I", imgImage, Doc, plain(openImageDialog), 13,
         "Insert a image."},
        {mnuAllTags, "&All Tags", "", {}, Doc, plain(openTagCatalogue)},
        {mnuCharEntities, "&Special Character", "", imgCharacter, Doc, plain(openSpecialCharacters),
         15, "Insert a special character."},
        {mnuBodyColor, "&Body Color", "", imgBody, Doc, plain(openBodyDialog), 8,
         "Edit body colour such as Text color, active link color etc."},
        {mnuRuleLine, "&Horizon Line", "", imgLine, Doc, plain(openHorizontalRule), 14,
         "Insert a definition horizontal line."},
        {mnuLineBreak, "Line &Break", "", {}, Doc, {}, 0, {}, tag(Markup::Break)},
        {mnuCenter,
         "&Center",
         "",
         imgCenter,
         Doc,
         {},
         32,
         "Centering the selected text.",
         tag(Markup::Center)},
        {mnuUnderLine,
         "&Under LIne",
         "",
         imgUnderLine,
         Doc,
         {},
         27,
         "Creating Under line text.",
         tag(Markup::Underline)},
        {mnuBold, "&Bold", "", imgBold, Doc, {}, 25, "Creating Bold text.", tag(Markup::Bold)},
        {mnuItalic,
         "&Italic",
         "",
         imgItalic,
         Doc,
         {},
         26,
         "Creating Italic text.",
         tag(Markup::Italic)},
        {mnuEmphasis, "&Emphasis", "", {}, Doc, {}, 0, {}, tag(Markup::Emphasis)},
        {mnuStronger, "&Stronger Emphasis", "", {}, Doc, {}, 0, {}, tag(Markup::Strong)},
        {mnuCode, "&Courier", "", {}, Doc, {}, 0, {}, tag(Markup::Code)},
        {mnuSample, "&Sample Text", "", {}, Doc, {}, 0, {}, tag(Markup::Sample)},
        {mnuDefinition, "&Definition of a term", "", {}, Doc, {}, 0, {}, tag(Markup::Definition)},
        {mnuCite, "Cit&ation", "", {}, Doc, {}, 0, {}, tag(Markup::Cite)},
        {mnuTypeWriter, "&Typewriter font", "", {}, Doc, {}, 0, {}, tag(Markup::Typewriter)},
        {mnuSize1, "Size &1", "", {}, Doc, {}, 0, {}, tag(Markup::Size1)},
        {mnuSize2, "Size &2", "", {}, Doc, {}, 0, {}, tag(Markup::Size2)},
        {mnuSize3, "Size &3", "", {}, Doc, {}, 0, {}, tag(Markup::Size3)},
        {mnuSize4, "Size &4", "", {}, Doc, {}, 0, {}, tag(Markup::Size4)},
        {mnuSize5, "Size &5", "", {}, Doc, {}, 0, {}, tag(Markup::Size5)},
        {mnuSize6, "Size &6", "", {}, Doc, {}, 0, {}, tag(Markup::Size6)},
        {mnuSize7, "Size &7", "", {}, Doc, {}, 0, {}, tag(Markup::Size7)},
        {mnuAddress, "&Address", "", {}, Doc, {}, 0, {}, tag(Markup::Address)},
        {mnuBlockQuote, "Block &Quote", "", {}, Doc, {}, 0, {}, tag(Markup::BlockQuote)},
        {mnuBlink, "&Blink", "", {}, Doc, {}, 0, {}, tag(Markup::Blink)},
        {mnuWrap, "&Wrap", "", {}, Doc, {}, 0, {}, tag(Markup::WordBreak)},
        {mnuNotWrap, "&Not Wrap", "", {}, Doc, {}, 0, {}, tag(Markup::NoBreak)},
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
        {imgCopy,
         {},
         {},
         {},
         Doc,
         plain(copyFromToolbar),
         6,
         "Copy selected text to the Clipboard.",
         {},
         mnuCopy},
        {imgPrinter, {}, {}, {}, Doc, plain(printFromToolbar), 4, "Printing current active file."},
        {imgParagraph,
         {},
         {},
         {},
         Doc,
         {},
         18,
         "Insert a paragraph start tag<P>.",
         tag(Markup::Paragraph)},
        {imgNumberList,
         {},
         {},
         {},
         Doc,
         {},
         28,
         "Insert a simple number list.",
         tag(Markup::NumberList)},
        {imgBulletList,
         {},
         {},
         {},
         Doc,
         {},
         29,
         "Insert a simple bullet list.",
         tag(Markup::BulletList)},
        {imgDefinitionList,
         {},
         {},
         {},
         Doc,
         {},
         30,
         "Insert a simple definition list.",
         tag(Markup::DefinitionList)},
        {imgLI, {}, {}, {}, Doc, {}, 31, "Insert a listing tag <LI>.", tag(Markup::ListItem)},
        {imgLineBreak,
         {},
         {},
         {},
         Doc,
         {},
         33,
         "Insert a line break tag <BR>.",
         tag(Markup::BreakAfter)},
        {imgHR, {}, {}, {}, Doc, {}, 34, "Insert a horizontal rule line.", tag(Markup::Rule)},
        {imgUnTags, {}, {}, {}, Doc, plain(untagSelection), 16, "Un-tag selected texts."},

        // The two format boxes and the events that are not clicks.
        {cboFormat,
         {},
         {},
         {},
         Doc,
         [](EditorState& s, Host& h, const ControlEvent& e) { applyFontFormat(s, h, e.index); }},
        {cboFontSize,
         {},
         {},
         {},
         Any,
         [](EditorState& s, Host& h, const ControlEvent& e) { fontSizePicked(s, h, e.text); }},
        {fontSizeChangeEvent,
         {},
         {},
         {},
         Any,
         [](EditorState& s, Host& h, const ControlEvent& e) { fontSizeTyped(s, h, e.text); }},
        {fontSizeEnterEvent, {}, {}, {}, Any, plain(pageloom::fontSizeEntered)},
        {editMenuOpenEvent, {}, {}, {}, Any, plain(pageloom::editMenuOpened)},
        {startUpEvent, {}, {}, {}, Any, plain(readSettingsFile)},
    };
}

// Gives each menu and submenu its caption and enabling, but neither position nor nesting:
// mnuHeader stands beside mnuInsert here, and only layout() opens it inside that menu. A new menu
// therefore needs an entry in both functions.
QList<MenuRow> menus() {
    using namespace ids;
    // The menus on the bar itself are Any, so they open without a document and their Doc items are
    // disabled one by one, as mnuComments is in mnuInsert. The four submenus are Doc and are
    // disabled whole. Their items are Doc as well, which keeps the guard on shortcuts and toolbar
    // twins that do not pass through the submenu.
    return {
        {mnuFile, "&File", Any},          {mnuEdit, "&Edit", Any},
        {mnuInsert, "&Insert", Any},      {mnuHeader, "&Heading", Doc},
        {mnuFormat, "&Format", Any},      {mnuCharFormat, "Character &Format", Doc},
        {mnuFontSize, "Font &Size", Doc}, {mnuOtherElement, "&Other Element", Doc},
        {mnuSpecial, "&Special", Any},    {mnuWindow, "&Window", Any},
        {mnuHelp, "&Help", Any},
    };
}

// Describes the menu tree as a flat list in which each End closes the innermost menu still open.
// After mnuNotWrap there are two: the first closes mnuOtherElement, the second mnuFormat. Leaving
// one out would put mnuSpecial and what follows inside mnuFormat. An item here must have a row in
// rows(), and a row with a caption must have a place here; the registry reports either one without
// the other.
QList<MenuLine> layout() {
    using namespace ids;
    // The two kinds that refer to something by id are bare enum values, written in braces with the
    // id of a menu or a command row.
    constexpr auto M = MenuLine::Menu;
    constexpr auto I = MenuLine::Item;
    // A separator and an end refer to no row, so they are complete lines with an empty id, copied
    // into the list wherever they are named.
    const MenuLine S{MenuLine::Separator, {}};
    const MenuLine E{MenuLine::End, {}};
    return {
        {M, mnuFile},
        {I, mnuNew},
        {I, mnuOpen},
        {I, mnuClose},
        S,
        {I, mnuSave},
        {I, mnuSaveAs},
        S,
        {I, mnuPageSetup},
        {I, mnuPrint},
        {I, mnuPrintPreview},
        S,
        {I, mnuExit},
        E,
        {M, mnuEdit},
        {I, mnuUndo},
        {I, mnuSelectAll},
        S,
        {I, mnuCut},
        {I, mnuCopy},
        {I, mnuPaste},
        S,
        {I, mnuDelete},
        S,
        {I, mnuFind},
        {I, mnuFindNext},
        {I, mnuReplace},
        E,
        {M, mnuInsert},
        {I, mnuComments},
        {I, mnuTitle},
        {M, mnuHeader},
        {I, mnuH1},
        {I, mnuH2},
        {I, mnuH3},
        {I, mnuH4},
        {I, mnuH5},
        {I, mnuH6},
        E,
        S,
        {I, mnuList},
        {I, mnuForms},
        {I, mnuTable},
        {I, mnuLink},
        {I, mnuImage},
        S,
        {I, mnuAllTags},
        {I, mnuCharEntities},
        E,
        {M, mnuFormat},
        {I, mnuBodyColor},
        {I, mnuRuleLine},
        {I, mnuLineBreak},
        {I, mnuCenter},
        {I, mnuUnderLine},
        {M, mnuCharFormat},
        {I, mnuBold},
        {I, mnuItalic},
        {I, mnuEmphasis},
        {I, mnuStronger},
        {I, mnuCode},
        {I, mnuSample},
        {I, mnuDefinition},
        {I, mnuCite},
        {I, mnuTypeWriter},
        E,
        {M, mnuFontSize},
        {I, mnuSize1},
        {I, mnuSize2},
        {I, mnuSize3},
        {I, mnuSize4},
        {I, mnuSize5},
        {I, mnuSize6},
        {I, mnuSize7},
        E,
        {M, mnuOtherElement},
        {I, mnuAddress},
        {I, mnuBlockQuote},
        {I, mnuBlink},
        {I, mnuWrap},
        {I, mnuNotWrap},
        E,
        E,
        {M, mnuSpecial},
        {I, mnuPublish},
        {I, mnuBrowse},
        S,
        {I, mnuConfig},
        S,
        {I, mnuCheckMarkup},
        {I, mnuPreviewPage},
        E,
        {M, mnuWindow},
        {I, mnuCascade},
        {I, mnuTile},
        {I, mnuIcons},
        S,
        {I, mnuCloseAll},
        E,
        {M, mnuHelp},
        {I, mnuContents},
        S,
        {I, mnuAbout},
        E,
    };
}

}  // namespace

// The registry is built on the first call and lives until the program ends, so the reference may
// be kept. Nothing that runs while it is being built, such as rows() or the registry's
// constructor, may call this function, because entering the initialisation of a static again from
// within itself is undefined. The commands may, since they run later.
const CommandRegistry& commandRegistry() {
    static const CommandRegistry registry = [] {
        // The three tables do not depend on one another, so the order in which these arguments are
        // evaluated does not matter.
        CommandRegistry r(rows(), menus(), layout());
        // Every error is logged before the assertion below, so a debug build that stops there has
        // already printed the full list and not just the first problem.
        for (const QString& e : r.errors()) qWarning("command table: %s", qPrintable(e));
        // Where Qt's assertions are compiled out this line does nothing, and the program goes on
        // with the registry as it was built, errors included.
        Q_ASSERT_X(r.errors().isEmpty(), "commandRegistry", "the command table is inconsistent");
        // The registry's index and toolbar list hold row numbers and not addresses, so they stay
        // right when r is moved out of the lambda.
        return r;
    }();
    // Being const, the registry never changes its rows after this point, so row pointers got from
    // find() or toolbar() on it stay valid.
    return registry;
}

}  // namespace pageloom

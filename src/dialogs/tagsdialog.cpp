// The logic of frmTags: the catalogue of tags and attribute names in eight categories.
#include "dialogs/tagsdialog.h"

#include <algorithm>

namespace pageloom {

// The order is a contract: categoryClicked() takes an index into this list, so moving a category
// changes what each button shows. The entries are inserted as they stand, so an attribute's
// trailing "=" is part of the inserted text. The list is built once, on the first call.
const QList<TagCategory>& tagCategories() {
    static const QList<TagCategory> categories = {
        {"cmdStructure",
         "Structure",
         "[Structure Tags]",
         {"<!--->", "<HTML></HTML>", "<HEAD></HEAD>", "<BODY></BODY>", "<BASE>", "<ISINDEX>",
          "<LINK>", "<META>", "<NEXTID>"}},
        {"cmdHeading",
         "Heading / Title",
         "[Heading Tags]",
         {"<H1></H1>", "<H2></H2>", "<H3></H3>", "<H4></H4>", "<H5></H5>", "<H6></H6>",
          "<TITLE></TITLE>"}},
        {"cmdList",
         "List",
         "[List tags]",
         {"<OL></OL>", "<UL></UL>", "<MENU></MENU>", "<DIR></DIR>", "<LI></LI>", "<DL></DL>",
          "<DT></DT>", "<DD></DD>"}},
        {"cmdFormat",
         "Charater Format",
         "[Format Tags]",
         {"<B></B>", "<I></I>", "<EM></EM>", "<TT></TT>", "<STRONG></STRONG>", "<CODE></CODE>",
          "<KBD></KBD>", "<VAR></VAR>", "<SAMP></SAMP>", "<DFN></DFN>", "<CITE></CITE>"}},
        {"cmdForms",
         "Forms",
         "[Forms Tags]",
         {"<FORM></FORM>", "<INPUT></INPUT>", "<TEXTAREA></TEXTAREA>", "<SELECT></SELECT>",
          "<OPTION>"}},
        {"cmdTable",
         "Tables",
         "[Table Tags]",
         {"<TABLE></TABLE>", "<CAPTION></CAPTION>", "<TR></TR>", "<TH></TH>", "<TD></TD>"}},
        {"cmdAttribute",
         "Attributes",
         "[Attributes Tags]",
         {"BGCOLOR=",     "TEXT=",      "LINK=",    "ALINK=",    "VLINK=",   "HREF=",
          "PROMPT=",      "NAME=",      "REL=",     "REV=",      "TITLE=",   "METHODS=",
          "CONTENT=",     "ALIGN=",     "TYPE=",    "VALUE=",    "START=",   "COMPACT",
          "SIZE=",        "WIDTH=",     "NOSHADE=", "CLEAR=",    "SRC=",     "ALT=",
          "VSPACE=",      "HSPACE=",    "HEIGHT=",  "BORDER=",   "LOWSRC=",  "ACTION=",
          "ENCTYPE=",     "MAXLENGTH=", "ROWS=",    "COLS=",     "MULTIPLE", "CELLSPACING=",
          "CELLPADDING=", "ROWSPAN=",   "COLSPAN=", "SCROLLING="}},
        {"cmdOthers",
         "Other Elements",
         "[Other Tags]",
         {"<P></P>", "<A></A>", "<HR>", "<BR>", "<IMG></IMG>", "<CENTER></CENTER>",
          "<ADDRESS></ADDRESS>", "<BLINK></BLINK>", "<NOBR></NOBR>", "<WBR>",
          "<BLOCKQUOTE></BLOCKQUOTE>", "<FONT></FONT>", "<BASEFONT></BASEFONT>",
          "<FRAMESET></FRAMESET>", "<FRAME></FRAME>", "<NOFRAMES></NOFRAMES>"}},
    };
    return categories;
}

// Replaces the header and the entries together; an index outside the list leaves both as they
// were.
void TagsDialog::categoryClicked(int index) {
    const QList<TagCategory>& categories = tagCategories();
    if (index < 0 || index >= categories.size()) return;
    m_header = QString::fromLatin1(categories[index].header);
    m_entries = categories[index].entries;
    // Selected rows are positions in the old entries and would point at unrelated ones in the new
    // list.
    m_selected.clear();
}

// Turns the reported rows into a clean selection, takes its first entry as the pick and ends the
// showing. With the structure tags listed, rows 4, 1, 4 and 12 become 1 and 4, and the pick is
// "<HTML></HTML>".
void TagsDialog::listClicked(const QList<int>& selectedRows) {
    // The form may report one pick twice (the two releases of a double-click): the first
    // ends it.
    if (isDone()) return;
    m_selected.clear();
    // Drops rows outside the current entries as well as repeats, so the lookup of the pick below
    // stays in range.
    for (int row : selectedRows)
        if (row >= 0 && row < m_entries.size() && !m_selected.contains(row)) m_selected << row;
    // Rows may arrive in any order; sorting makes the first one the topmost in the list.
    std::sort(m_selected.begin(), m_selected.end());
    m_pick.reset();
    m_closedByOk = false;
    // With no valid row the pick stays empty, yet the dialog still finishes.
    if (!m_selected.isEmpty()) m_pick = m_entries[m_selected.first()];
    finish(true);
}

// Finishes with true just as a pick does, so the opener has to look at pick() or closedByOk() to
// tell the two endings apart.
void TagsDialog::ok() {
    m_pick.reset();
    m_closedByOk = true;
    finish(true);
}

// Clears the last outcome before reopening, so a showing that ends by the close box cannot hand
// back the earlier pick. Header, entries and selected rows are left alone.
void TagsDialog::reshow() {
    m_pick.reset();
    m_closedByOk = false;
    reopen();
}

}  // namespace pageloom

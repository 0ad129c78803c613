# The renames of EditorState's fields when they were grouped (print, dialogs, recent), for
# code written against the old names. Run with GNU sed -E over C++ sources; running it
# again over renamed code changes nothing.
#   sed -E -i -f scripts/dev/editorstate-renames.sed FILES...
# A field is matched after any object spelling (state., m_state., state()., ->); a name
# followed by "(" is some other class's function and is left alone.

# The page setup: state.leftMargin -> state.print.leftMargin, and so on. The margins keep
# their names inside PrintSetup, so only the spellings of an EditorState are matched.
s/\b(state|m_state|fresh|read|written|registered)(\(\))?(\.|->)(left|right|top|bottom)Margin\b([^(]|$)/\1\2\3print.\4Margin\5/g
s/(\.|->)printOrientation\b([^(]|$)/\1print.orientation\2/g
s/(\.|->)printToPage\b([^(]|$)/\1print.toPage\2/g

# The dialogs kept hidden between showings: state.findDialog -> state.dialogs.find.
s/(\.|->)configDialog\b([^(]|$)/\1dialogs.config\2/g
s/(\.|->)specialCharDialog\b([^(]|$)/\1dialogs.specialChar\2/g
s/(\.|->)ruleDialog\b([^(]|$)/\1dialogs.rule\2/g
s/(\.|->)tagsDialog\b([^(]|$)/\1dialogs.tags\2/g
s/(\.|->)findDialog\b([^(]|$)/\1dialogs.find\2/g
s/(\.|->)checkMarkupDialog\b([^(]|$)/\1dialogs.checkMarkup\2/g
s/(\.|->)pagePreviewDialog\b([^(]|$)/\1dialogs.pagePreview\2/g

# The recent files left the view: state.view.recentEntries -> state.recent.entries; a
# local "view" of the main window's render becomes its "recent".
s/\bview\.recentEntries\b/recent.entries/g
s/\bview\.recentSeparatorVisible\b/recent.separatorVisible/g

// The items of the two format boxes of the toolbar.
#include "editing/formatlists.h"

namespace pageloom {

// Built on the first call and kept, so the reference stays valid afterwards. applyFontFormat uses
// the picked index directly as a position here, so the order of the rows decides which tags go in.
const QList<FontFormat>& fontFormats() {
    static const QList<FontFormat> formats = {
        {"Font Format", "", ""},
        {"Bold<B>", "<B>", "</B>"},
        {"Italic<I>", "<I>", "</I>"},
        {"Emphasis<EM>", "<EM>", "</EM>"},
        {"Stronger EM", "<STRONG>", "</STRONG>"},
        {"Courier<CODE>", "<CODE>", "</CODE>"},
        {"Citation<CITE>", "<CITE>", "</CITE>"},
        {"Typewrite<TT>", "<TT>", "</TT>"},
        {"TEXT TO TYPE<KBD>", "<KBD>", "</KBD>"},
        {"Sample Text<SAMP>", "<SAMP>", "</SAMP>"},
        {"Variable<VAR>", "<VAR>", "</VAR>"},
        {"Definition<DFN>", "<DFN>", "</DFN>"},
    };
    return formats;
}

// fontSizePicked recognises the placeholder by comparing with first(), so "Size" must stay in
// front. The other entries go into the tag as written: "+1" becomes <FONT SIZE=+1>.
const QStringList& fontSizes() {
    static const QStringList sizes = {"Size", "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                      "+1",   "+2", "+3", "+4", "+5", "+6", "+7", "-1",
                                      "-2",   "-3", "-4", "-5", "-6", "-7"};
    return sizes;
}

}  // namespace pageloom

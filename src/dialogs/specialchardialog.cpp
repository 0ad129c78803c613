// The logic of frmSpecialChar: the palette of numeric character references.
#include "dialogs/specialchardialog.h"

namespace pageloom {

// Gives the text a click inserts: the place's own inserts string when it has one, otherwise "&#"
// followed by the code in decimal. Command1 with code 169 gives "&#169", while Command9 shows code
// 37 but gives its own "&#137".
QString CharPlace::insertion() const {
    // A null inserts is the normal case, since the field defaults to nullptr and an entry that
    // leaves it out falls through to the numeric form.
    return inserts ? QString::fromLatin1(inserts) : QStringLiteral("&#") + QString::number(code);
}

// The one table behind both the captions and the clicks: load() and SpecialCharDialog::click()
// each walk it, so a place added here gets its caption and its inserted text with no further code.
// The names must stay unique, because click() stops at the first match and the captions are keyed
// by name.
const QList<CharPlace>& charPlaces() {
    using F = CharPlace;
    // Built on the first call and shared from then on, so callers may keep the reference. Each
    // entry reads name, code, frame, row, column and, where needed, the inserted text. Position in
    // the list does not give the grid place: rows 5 and 6 of the character frame have no column 6,
    // so layout has to use the row and column fields.
    static const QList<CharPlace> places = {
        // "Special Symbol"
        {"Command1", 169, F::Symbol, 1, 1},
        {"Command2", 174, F::Symbol, 1, 2},
        {"Command3", 64, F::Symbol, 1, 3},
        {"Image1", 38, F::Symbol, 1, 4},
        {"Command5", 35, F::Symbol, 1, 5},
        {"Command6", 164, F::Symbol, 1, 6},
        {"Command7", 167, F::Symbol, 1, 7},
        {"Command8", 182, F::Symbol, 1, 8},
        {"Command32", 191, F::Symbol, 1, 9},
        {"Command31", 161, F::Symbol, 1, 10},
        {"Command30", 124, F::Symbol, 1, 11},
        {"Command9", 37, F::Symbol, 2, 1, "&#137"},
        {"Command10", 36, F::Symbol, 2, 2},
        {"Command11", 163, F::Symbol, 2, 3},
        {"Command12", 165, F::Symbol, 2, 4},
        {"Command13", 162, F::Symbol, 2, 5},
        {"Command14", 181, F::Symbol, 2, 6},
        {"Command15", 177, F::Symbol, 2, 7},
        {"Command16", 172, F::Symbol, 2, 8},
        {"Command25", 178, F::Symbol, 2, 9},
        {"Command26", 179, F::Symbol, 2, 10},
        {"Command17", 170, F::Symbol, 3, 1},
        {"Command18", 171, F::Symbol, 3, 2},
        {"Command19", 187, F::Symbol, 3, 3},
        {"Command20", 176, F::Symbol, 3, 4},
        {"Command21", 180, F::Symbol, 3, 5},
        {"Command22", 186, F::Symbol, 3, 6},
        {"Command23", 175, F::Symbol, 3, 7},
        {"Command24", 166, F::Symbol, 3, 8},
        {"Command27", 188, F::Symbol, 3, 9},
        {"Command28", 189, F::Symbol, 3, 10},
        {"Command29", 190, F::Symbol, 3, 11},
        // "Special Character"
        {"Command4", 192, F::Character, 1, 1},
        {"Command38", 198, F::Character, 1, 2},
        {"Command44", 204, F::Character, 1, 3},
        {"Command50", 210, F::Character, 1, 4},
        {"Command57", 217, F::Character, 1, 5},
        {"Command62", 222, F::Character, 1, 6},
        {"Command65", 225, F::Character, 1, 7},
        {"Command71", 231, F::Character, 1, 8},
        {"Command76", 236, F::Character, 1, 9},
        {"Command82", 242, F::Character, 1, 10},
        {"Command89", 249, F::Character, 1, 11},
        {"Command33", 193, F::Character, 2, 1},
        {"Command39", 199, F::Character, 2, 2},
        {"Command45", 205, F::Character, 2, 3},
        {"Command51", 211, F::Character, 2, 4},
        {"Command58", 218, F::Character, 2, 5},
        {"Command63", 223, F::Character, 2, 6},
        {"Command66", 226, F::Character, 2, 7},
        {"Command72", 232, F::Character, 2, 8},
        {"Command77", 237, F::Character, 2, 9},
        {"Command83", 243, F::Character, 2, 10},
        {"Command90", 250, F::Character, 2, 11},
        {"Command34", 194, F::Character, 3, 1},
        {"Command40", 200, F::Character, 3, 2},
        {"Command46", 206, F::Character, 3, 3},
        {"Command52", 212, F::Character, 3, 4},
        {"Command59", 219, F::Character, 3, 5},
        {"Command94", 254, F::Character, 3, 6},
        {"Command67", 227, F::Character, 3, 7},
        {"Command73", 233, F::Character, 3, 8},
        {"Command78", 238, F::Character, 3, 9},
        {"Command84", 244, F::Character, 3, 10},
        {"Command91", 251, F::Character, 3, 11},
        {"Command35", 195, F::Character, 4, 1},
        {"Command41", 201, F::Character, 4, 2},
        {"Command47", 207, F::Character, 4, 3},
        {"Command53", 213, F::Character, 4, 4},
        {"Command60", 220, F::Character, 4, 5},
        {"Command87", 247, F::Character, 4, 6},
        {"Command68", 228, F::Character, 4, 7},
        {"Command74", 234, F::Character, 4, 8},
        {"Command79", 239, F::Character, 4, 9},
        {"Command85", 245, F::Character, 4, 10},
        {"Command92", 252, F::Character, 4, 11},
        {"Command36", 196, F::Character, 5, 1},
        {"Command42", 202, F::Character, 5, 2},
        {"Command48", 208, F::Character, 5, 3},
        {"Command54", 214, F::Character, 5, 4},
        {"Command55", 215, F::Character, 5, 5},
        {"Command69", 229, F::Character, 5, 7},
        {"Command75", 235, F::Character, 5, 8},
        {"Command80", 240, F::Character, 5, 9},
        {"Command86", 246, F::Character, 5, 10},
        {"Command93", 253, F::Character, 5, 11},
        {"Command37", 197, F::Character, 6, 1},
        {"Command43", 203, F::Character, 6, 2},
        {"Command49", 209, F::Character, 6, 3},
        {"Command56", 216, F::Character, 6, 4},
        {"Command61", 221, F::Character, 6, 5},
        {"Command64", 224, F::Character, 6, 7},
        {"Command70", 230, F::Character, 6, 8},
        {"Command81", 241, F::Character, 6, 9},
        {"Command88", 248, F::Character, 6, 10},
        {"Command95", 255, F::Character, 6, 11},
    };
    return places;
}

// Fills the captions from the table, keyed by object name. Until it has run, caption() returns an
// empty string for every place, though clicks already work because they read the table directly.
void SpecialCharDialog::load() {
    // Starting from an empty hash makes a repeated load give the same result as the first.
    m_captions.clear();
    // The codes in the table run from 35 to 255 and skip 128 to 159, so each one is also the
    // Unicode code point of its character and can go straight into a QChar. Image1, code 38, is
    // the picture and gets no entry, which leaves its caption empty.
    for (const CharPlace& p : charPlaces())
        if (!p.isPicture()) m_captions.insert(QString::fromLatin1(p.name), QChar(p.code));
}

// Looks the clicked control up by object name and ends the dialog with its reference. A name that
// is not in the table changes nothing and leaves the dialog open.
void SpecialCharDialog::click(const QString& place) {
    for (const CharPlace& p : charPlaces()) {
        // The comparison is exact and case-sensitive, so the form's object names must match the
        // table letter for letter.
        if (place != QLatin1String(p.name)) continue;
        // Stored before finish(), so the reference is in place by the time the dialog ends.
        // closeBox() does not clear it, so after a close insertion() still holds the previous
        // choice, and only the result passed to finish() tells the two apart.
        m_insertion = p.insertion();
        finish(true);  // hidden, not unloaded
        return;
    }
}

}  // namespace pageloom

// The logic of frmImages: an IMG tag, optionally inside an anchor, and the source history
// srcimage.dat.
#pragma once

#include <QStringList>
#include <array>
#include <optional>

#include "files/historyfile.h"
#include "host/dialog.h"
#include "host/host.h"

namespace pageloom {

inline const QString kImageHistoryFileName = QStringLiteral("srcimage.dat");
inline const QString kImageSourceMessage = QStringLiteral("You must enter the URL of the image !");

// The entries of cboAlign, in order; the first is chosen at opening.
const QStringList& imageAlignments();

class ImagesDialog : public Dialog {
  public:
    // The text boxes besides the source, in the order their attributes are written.
    enum Field { Alt, Width, Height, Vspace, Hspace, Border, Lowsrc };
    static constexpr int kFields = 7;

    // Reads srcimage.dat into the source list; "Left" is the alignment.
    explicit ImagesDialog(Host& host);

    QString formName() const override { return QStringLiteral("frmImages"); }

    const QString& source() const { return m_source; }
    const QString& field(Field f) const { return m_fields[size_t(f)]; }
    // What the align and ISMAP boxes show; after Clear they differ from what is written.
    const QString& alignBox() const { return m_alignBox; }
    bool ismapBox() const { return m_ismapBox; }
    const QStringList& sourceItems() const { return m_sourceItems; }
    int sourceItemsRevision() const { return m_sourceRevision; }
    // The anchor chosen with Links in this showing: its opening tag and caption.
    const QString& linkTag() const { return m_linkTag; }
    const QString& linkCaption() const { return m_linkCaption; }

    void sourceChanged(const QString& text);
    void sourcePicked(int index);
    void fieldChanged(Field f, const QString& text);
    // A change of the align box's text or a pick from its list.
    void alignChanged(const QString& text);
    // The ISMAP box was clicked and now shows checked.
    void ismapClicked(bool checked);
    void remove();
    // Shows the Links dialog; its OK makes the image a link.
    void links();
    void clear();
    void enterPressed() { ok(); }
    void ok();
    void cancel() { finish(false); }

    // The IMG tag built from what this showing holds.
    QString imageTag() const;
    // The text OK inserts: the IMG tag, or the anchor with the tag and the link's caption.
    const std::optional<QString>& result() const { return m_result; }

  private:
    Host& m_host;
    HistoryFile m_history;
    QString m_source;
    std::array<QString, kFields> m_fields;
    QString m_alignment;
    QString m_alignBox;
    bool m_ismap = false;
    bool m_ismapBox = false;
    QStringList m_sourceItems;
    int m_sourceRevision = 0;
    bool m_sourceFromList = false;
    std::optional<int> m_picked;
    QString m_linkTag;
    QString m_linkCaption;
    QString m_linkUrl;
    std::optional<QString> m_result;
};

}  // namespace pageloom

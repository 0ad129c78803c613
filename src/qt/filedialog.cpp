// The open and save file dialogs, filtering by each entry's own pattern.
#include "qt/filedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QToolButton>

namespace pageloom {

bool matchesFilePattern(const QString& fileName, const QString& patterns) {
    for (QString pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                        pattern, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        if (QRegularExpression(QRegularExpression::anchoredPattern(re.pattern()),
                               re.patternOptions())
                .match(fileName)
                .hasMatch())
            return true;
    }
    return false;
}

bool matchesFileEntry(const QFileInfo& file, const QString& patterns) {
    if (matchesFilePattern(file.fileName(), patterns)) return true;
#ifndef Q_OS_WIN
    // Programs here carry no ".exe": an entry for them lists what the system can run.
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (pattern.trimmed().compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0)
            return file.isFile() && file.isExecutable();
#endif
    return false;
}

namespace {

// Lists folders always and files only when they match the chosen entry's pattern.
class PatternProxy : public QSortFilterProxyModel {
  public:
    explicit PatternProxy(QObject* parent) : QSortFilterProxyModel(parent) {}
    void setPatterns(const QString& patterns) {
        m_patterns = patterns;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model) return true;
        const QModelIndex index = model->index(row, 0, parent);
        if (model->isDir(index)) return true;
        return matchesFileEntry(model->fileInfo(index), m_patterns);
    }

  private:
    QString m_patterns;
};

QLineEdit* nameEdit(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The typed name with quotes, as a path in the dialog's folder; empty for other names.
QString literalTypedPath(const QFileDialog& dialog) {
    QLineEdit* edit = nameEdit(dialog);
    if (!edit || !edit->text().contains(QLatin1Char('"'))) return {};
    return QDir::cleanPath(QDir(dialog.directory().absolutePath())
                               .absoluteFilePath(QDir::fromNativeSeparators(edit->text())));
}

// Each dialog would make its icons anew, and Qt keeps the drawn sizes of every icon in its
// pixmap cache under that icon's own key, long after the dialog is gone: about 17 KB a
// showing, up to the cache's 10 MB. Every file dialog of the run draws the same icons.
void shareIcons(QFileDialog& dialog) {
    static auto* const provider = new QFileIconProvider;  // for the whole run
    static auto* const buttons = new QHash<QString, QIcon>;
    dialog.setIconProvider(provider);
    // The folder box copied the icons the dialog was made with: it takes them again.
    dialog.setHistory(dialog.history());
    for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
        if (button->objectName().isEmpty()) continue;
        auto it = buttons->find(button->objectName());
        if (it == buttons->end()) it = buttons->insert(button->objectName(), button->icon());
        button->setIcon(*it);
    }
}

}  // namespace

QString LiteralFileDialog::chosenFile() const {
    if (!m_literal.isEmpty()) return m_literal;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
}

void LiteralFileDialog::accept() {
    const QString path = literalTypedPath(*this);
    if (path.isEmpty()) {
        m_literal.clear();
        QFileDialog::accept();
        return;
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        setDirectory(path);
        nameEdit(*this)->clear();
        return;
    }
    if (fileMode() == ExistingFile && !info.exists()) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                .arg(info.fileName()));
        return;
    }
    m_literal = path;
    QDialog::accept();
}

void setupFileDialog(QFileDialog& dialog, const FileDialogRequest& request, FileDialogMode mode) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    shareIcons(dialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode == FileDialogMode::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == FileDialogMode::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    QStringList labels;
    for (const FileFilter& f : request.filters) labels << f.label;
    auto* proxy = new PatternProxy(&dialog);
    dialog.setProxyModel(proxy);
    dialog.setNameFilters(labels);

    const QList<FileFilter> filters = request.filters;
    auto apply = [&dialog, proxy, filters](const QString& label) {
        for (const FileFilter& f : filters) {
            if (f.label != label) continue;
            // Qt's own filter from the label's parentheses would hide files: list all.
            if (auto* model = qobject_cast<QFileSystemModel*>(proxy->sourceModel()))
                model->setNameFilters({QStringLiteral("*")});
            proxy->setPatterns(f.pattern);
            return;
        }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);

    // On a new entry Qt's save dialog gives the typed name the suffix it reads from the
    // label ("page.html," for "(*.html, *.htm)", "page.*" for "(*.*)"): keep the name.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (mode == FileDialogMode::Save && types && name) {
        auto typed = std::make_shared<QString>();
        QObject::connect(types, &QComboBox::currentIndexChanged, &dialog,
                         [name, typed] { *typed = name->text(); });
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [name, typed] {
            if (name->text() != *typed) name->setText(*typed);
        });
    }
    const int index =
        std::clamp(request.filterIndex, 1, int(std::max<qsizetype>(labels.size(), 1)));
    if (!labels.isEmpty()) {
        dialog.selectNameFilter(labels[index - 1]);
        apply(labels[index - 1]);
    }
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

    // Qt disables Open for a quoted name when the names it reads from it do not exist;
    // the literal name decides. Connected after Qt's own update, so this one has the say.
    if (mode == FileDialogMode::Open && name) {
        QObject::connect(name, &QLineEdit::textChanged, &dialog, [&dialog] {
            const QString path = literalTypedPath(dialog);
            auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
            if (!path.isEmpty() && open) open->setEnabled(QFileInfo::exists(path));
        });
    }
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     FileDialogMode mode) {
    LiteralFileDialog dialog(parent);
    setupFileDialog(dialog, request, mode);
    // Not the small main window's size: a usable one, or the one the user gave it last.
    static QSize lastSize(800, 500);
    dialog.resize(lastSize);
    const int result = dialog.exec();
    lastSize = dialog.size();
    if (result != QDialog::Accepted || dialog.chosenFile().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.chosenFile());
}

}  // namespace pageloom

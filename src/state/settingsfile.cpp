// The settings file pageloom.ini: the recent files, the person and the browser.
#include "state/settingsfile.h"

#include <QDir>

#include "core/markup.h"
#include "files/regularfile.h"
#include "files/savefile.h"
#include "files/textcodec.h"
#include "state/recentfiles.h"

namespace pageloom {

namespace {

const QString kListHeader = QStringLiteral("[CurrentFileList]");
const QString kPersonHeader = QStringLiteral("[PersonInfo]");
const QString kBrowserHeader = QStringLiteral("[Browser]");

// A value with a line break would split its line and could add lines of its own.
QString oneLine(QString value) {
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

}  // namespace

void readSettingsText(EditorState& state, const QString& text) {
    enum class Section { None, List, Person };
    Section section = Section::None;
    const QStringList lines = splitLines(text);
    Settings& settings = state.settings;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (section != Section::None) {
            if (line.isEmpty()) {
                section = Section::None;
                continue;
            }
            if (line.startsWith(QLatin1Char('['))) {
                section = Section::None;  // examined below as the next header
            } else if (section == Section::List) {
                // Entries past the fourth are dropped: the list holds four.
                addRecentEntry(state, line.mid(2));
                continue;
            } else {
                if (line.startsWith(QLatin1String("Name=")))
                    settings.name = line.mid(5);
                else if (line.startsWith(QLatin1String("Company=")))
                    settings.company = line.mid(8);
                else if (line.startsWith(QLatin1String("Email=")))
                    settings.email = line.mid(6);
                continue;
            }
        }
        if (line == kListHeader) {
            state.recent.separatorVisible = true;
            section = Section::List;
        } else if (line == kPersonHeader) {
            section = Section::Person;
        } else if (line == kBrowserHeader) {
            // Only the next line is examined; a header there still starts its section.
            if (i + 1 < lines.size() && lines[i + 1].startsWith(QLatin1String("Browser="))) {
                settings.browserPath = lines[i + 1].mid(8);
                ++i;
            }
        }
    }
}

void readSettingsFile(EditorState& state, Host& host) {
    // When the program's folder is not writable its settings live in the per-user folder;
    // until the first exit writes one there, a file beside the program still counts.
    FileRead file = readRegularFile(QDir(host.currentDirectory()).filePath(kSettingsFileName),
                                    kLargestSettingsFile);
    const QString beside = host.executableDirectory();
    if (file.status == ReadStatus::Missing &&
        QDir(beside).absolutePath() != QDir(host.currentDirectory()).absolutePath())
        file = readRegularFile(QDir(beside).filePath(kSettingsFileName), kLargestSettingsFile);
    // Anything but a regular file of sane size reads as no file at all.
    if (file.status != ReadStatus::Read) {
        state.recent.separatorVisible = false;
        return;
    }
    DecodedText decoded = decodeText(file.bytes);
    state.settingsEncoding = decoded.encoding;
    // A BOM from another editor would hide the first header.
    if (decoded.text.startsWith(QChar(0xFEFF))) decoded.text.remove(0, 1);
    readSettingsText(state, decoded.text);
}

QString settingsFileText(const EditorState& state) {
    const Settings& s = state.settings;
    QString text;
    if (state.recentCount() > 0) {
        text += kListHeader + kLineBreak;
        for (int n = 1; n <= state.recentCount(); ++n)
            text += QString::number(n) + QLatin1Char('=') +
                    oneLine(state.recent.entries[n - 1].path) + kLineBreak;
    }
    text += kLineBreak;
    // Any of the three: an e-mail or company typed without a name must survive too.
    if (!s.name.isEmpty() || !s.company.isEmpty() || !s.email.isEmpty()) {
        text += kPersonHeader + kLineBreak;
        text += QStringLiteral("Name=") + oneLine(s.name) + kLineBreak;
        text += QStringLiteral("Company=") + oneLine(s.company) + kLineBreak;
        text += QStringLiteral("Email=") + oneLine(s.email) + kLineBreak;
    }
    text += kLineBreak;
    if (!s.browserPath.isEmpty()) {
        text += kBrowserHeader + kLineBreak;
        text += QStringLiteral("Browser=") + oneLine(s.browserPath) + kLineBreak;
    }
    text += kLineBreak;
    text += kLineBreak;
    return text;
}

bool writeSettingsFile(EditorState& state, Host& host) {
    host.setCurrentDirectory(host.programDirectory());
    return storeSettingsFile(state, host);
}

bool storeSettingsFile(EditorState& state, Host& host) {
    if (host.programDirectory().isEmpty()) return false;
    TextEncoding encoding = state.settingsEncoding;
    const QByteArray bytes = encodeTextLosslessly(settingsFileText(state), encoding);
    if (!writeFileAtomically(QDir(host.programDirectory()).filePath(kSettingsFileName), bytes))
        return false;
    state.settingsEncoding = encoding;
    return true;
}

}  // namespace pageloom

// The readers against hostile bytes: random and mutated inputs from a fixed seed, so a
// failure repeats. No crash, and every round trip byte-exact.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <random>

#include "editing/striptags.h"
#include "files/historyfile.h"
#include "files/textcodec.h"
#include "state/editorstate.h"
#include "state/recentfiles.h"
#include "state/settingsfile.h"

namespace pageloom {
namespace {

constexpr int kInputs = 100000;

// Inputs that look like what the readers meet, to mutate from.
const QList<QByteArray> kSeeds = {
    "[CurrentFileList]\r\n1=C:\\pages\\a.html\r\n2=/home/ann/b.htm\r\n\r\n[PersonInfo]\r\n"
    "Name=Ann\r\nCompany=Loom\r\nEmail=ann@example.org\r\n\r\n[Browser]\r\nBrowser=/usr/bin/"
    "web\r\n",
    "\xEF\xBB\xBF[PersonInfo]\nName=caf\xC3\xA9\n[Browser]\n",
    QByteArray("\xFF\xFE[\0P\0e\0r\0s\0o\0n\0I\0n\0f\0o\0]\0\r\0\n\0", 30),
    QByteArray("\xFE\xFF\0<\0P\0>\xD8\x3D\xDE\x00\0\r\0\n", 16),
    "<HTML><BODY BGCOLOR=\"#FFFFFF\">caf\xE9 \x80\x81<B>bold</B> 1 < 2 > 0</BODY></HTML>",
    "<P>caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</P>\r",
    QByteArray("a\0<b>\0c", 7),
};

class Inputs {
  public:
    explicit Inputs(unsigned seed) : m_random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Half wholly random bytes, half a seed with a few random edits.
    QByteArray next() {
        if (below(2) == 0) {
            QByteArray bytes(below(96), Qt::Uninitialized);
            // Bytes that matter to the readers come often.
            static const char kSpecial[] = {'\r',   '\n',   '[',    ']',    '=',    '<',
                                            '>',    '\0',   '\xFF', '\xFE', '\xEF', '\xBB',
                                            '\xBF', '\xC3', '\xD8', '\xDC'};
            for (char& b : bytes)
                b = below(3) == 0 ? kSpecial[below(int(sizeof kSpecial))] : char(below(256));
            if (below(8) == 0) bytes.prepend(below(2) ? "\xFF\xFE" : "\xFE\xFF");
            return bytes;
        }
        QByteArray bytes = kSeeds[below(int(kSeeds.size()))];
        for (int edits = 1 + below(4); edits > 0; --edits) {
            const int at = below(int(bytes.size()) + 1);
            switch (below(4)) {
                case 0:
                    if (at < bytes.size()) bytes[at] = char(below(256));
                    break;
                case 1:
                    bytes.insert(at, char(below(256)));
                    break;
                case 2:
                    bytes.remove(at, below(4));
                    break;
                case 3:
                    bytes.insert(at, bytes.mid(below(int(bytes.size()) + 1), below(16)));
                    break;
            }
        }
        return bytes;
    }

    // Text over the characters stripTags and the settings reader look at.
    QString nextText() {
        static const char16_t kChars[] = {u'<', u'>',      u'a',   u' ',   u'\r',  u'\n', u'[',
                                          u'=', u'\u00E9', 0xD83D, 0xDE00, 0xFEFF, 0};
        QString text(below(80), Qt::Uninitialized);
        for (QChar& c : text) c = QChar(kChars[below(int(std::size(kChars)))]);
        return text;
    }

  private:
    std::mt19937 m_random;
};

TEST(Fuzz, CodecGivesEveryByteSequenceBackExactly) {
    Inputs inputs(20240501);
    for (int i = 0; i < kInputs; ++i) {
        const QByteArray bytes = inputs.next();
        const DecodedText decoded = decodeText(bytes);
        const std::optional<QByteArray> again = encodeText(decoded.text, decoded.encoding);
        ASSERT_TRUE(again.has_value()) << "input " << i << ": " << bytes.toHex().toStdString();
        ASSERT_EQ(*again, bytes) << "input " << i << ": " << bytes.toHex().toStdString();
        // UTF-16 is only taken with its mark, and written with it.
        if (decoded.encoding == TextEncoding::Utf16LE) {
            ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
        } else if (decoded.encoding == TextEncoding::Utf16BE) {
            ASSERT_TRUE(bytes.startsWith("\xFE\xFF"));
        }
    }
}

// Reading settings, writing them and reading that again must settle at once: the
// writer's file reads back as the same settings and the same list.
TEST(Fuzz, SettingsReaderSettlesOnWhatItWrites) {
    Inputs inputs(7);
    for (int i = 0; i < kInputs; ++i) {
        const QString text = i % 2 ? decodeText(inputs.next()).text : inputs.nextText();
        EditorState first;
        readSettingsText(first, text);
        ASSERT_LE(first.recentCount(), kRecentCapacity);
        const QString written = settingsFileText(first);
        EditorState second;
        readSettingsText(second, written);
        ASSERT_EQ(settingsFileText(second), written) << "input " << i << ": " << text.toStdString();
        if (!first.settings.name.isEmpty()) {
            ASSERT_EQ(second.settings.name, first.settings.name);
        }
        ASSERT_EQ(second.settings.browserPath, first.settings.browserPath);
    }
}

// What stripTags must give: every stretch from a "<" through the next ">" gone.
std::optional<QString> strippedByHand(const QString& input) {
    QString out;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (input[i] != QLatin1Char('<')) {
            out += input[i];
            continue;
        }
        const qsizetype close = input.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0) return std::nullopt;
        i = close;
    }
    return out;
}

TEST(Fuzz, StripTagsMatchesItsRuleOnAnyText) {
    Inputs inputs(99);
    for (int i = 0; i < kInputs; ++i) {
        const QString text = i % 2 ? decodeText(inputs.next()).text : inputs.nextText();
        ASSERT_EQ(stripTags(text), strippedByHand(text))
            << "input " << i << ": " << text.toStdString();
    }
}

// A history file read, written back and read again holds the same entries (the writer
// drops empty ones) in the same encoding, and the second write is the first to the byte.
TEST(Fuzz, HistoryReaderSettlesOnWhatItWrites) {
    Inputs inputs(31);
    for (int i = 0; i < kInputs; ++i) {
        const QByteArray bytes = inputs.next();
        const HistoryFile first = historyFromBytes(bytes);
        QStringList entries = first.lines;
        entries.removeAll(QString());
        // An entry that starts with U+FEFF reads as the file's mark once it comes first.
        if (!entries.isEmpty() && entries.first().startsWith(QChar(0xFEFF))) continue;
        TextEncoding encoding = first.encoding;
        const QByteArray written = historyBytes(first.lines, encoding, first.byteOrderMark);
        const HistoryFile second = historyFromBytes(written);
        // Also Windows-1252 text that starts with "ÿþ", which could read as UTF-16 once
        // its length is even.
        ASSERT_EQ(second.encoding, encoding)
            << "input " << i << ": " << bytes.toHex().toStdString();
        ASSERT_EQ(second.lines, entries) << "input " << i << ": " << bytes.toHex().toStdString();
        TextEncoding again = second.encoding;
        ASSERT_EQ(historyBytes(second.lines, again, second.byteOrderMark), written)
            << "input " << i;
    }
}

}  // namespace
}  // namespace pageloom

// Bytes to text and back: UTF-16 after its byte-order mark, UTF-8 when the bytes are valid
// UTF-8, Windows-1252 otherwise.
#include "files/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace pageloom {

namespace {

// Bytes 0x80 to 0x9F; the five that Windows-1252 leaves undefined keep their own number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Cannot fail: each byte becomes exactly one UTF-16 unit. Bytes outside 0x80 to 0x9F equal their
// code point, so only that range goes through kHigh: 0x80 gives U+20AC, 0xE9 stays U+00E9.
QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

// The inverse of decodeWindows1252. One character without a byte refuses the whole text; nothing
// is replaced or dropped.
std::optional<QByteArray> encodeWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // U+0080 to U+009F must not pass straight through, because those bytes mean other
        // characters. They go to the search, which finds U+0081 but refuses U+0080.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = char(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < int(kHigh.size()); ++k)
            if (kHigh[k] == c) found = k;
        if (found < 0) return std::nullopt;
        // The index in kHigh is the distance from 0x80: U+0178 is found at 31 and becomes 0x9F.
        bytes[i] = char(0x80 + found);
    }
    return bytes;
}

// Only well-formed UTF-16 (even length, surrogates in pairs) is taken, so that every
// character reaches the text area whole and encodes back to the same bytes.
std::optional<QString> decodeUtf16(const QByteArray& bytes, bool bigEndian) {
    // An empty result here, or from the surrogate check below, makes decodeText go on to the other
    // encodings.
    if (bytes.size() % 2 != 0) return std::nullopt;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char a = in[2 * i], b = in[2 * i + 1];
        out[i] = QChar(char16_t(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A whole pair is stepped over as one. What then still counts as a surrogate stands alone:
        // a low one without a high before it, or a high one at the very end.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian) {
    // The mark is what tells the reader the file is UTF-16: it is always written.
    const bool marked = text.startsWith(QChar(0xFEFF));
    // Room for the mark is counted only when the text lacks it, so it is never doubled: "A" in
    // little-endian becomes two units, FF FE 41 00.
    const qsizetype units = text.size() + (marked ? 0 : 1);
    QByteArray bytes(units * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    auto put = [&](qsizetype i, char16_t c) {
        out[2 * i + (bigEndian ? 0 : 1)] = static_cast<unsigned char>(c >> 8);
        out[2 * i + (bigEndian ? 1 : 0)] = static_cast<unsigned char>(c & 0xFF);
    };
    qsizetype i = 0;
    if (!marked) put(i++, 0xFEFF);
    for (const QChar c : text) put(i++, c.unicode());
    return bytes;
}

}  // namespace

DecodedText decodeText(const QByteArray& bytes) {
    // The marks come first, but malformed UTF-16 falls through. FF and FE never occur in valid
    // UTF-8, so such bytes end up as Windows-1252.
    if (bytes.startsWith("\xFF\xFE")) {
        if (auto text = decodeUtf16(bytes, false)) return {*text, TextEncoding::Utf16LE};
    } else if (bytes.startsWith("\xFE\xFF")) {
        if (auto text = decodeUtf16(bytes, true)) return {*text, TextEncoding::Utf16BE};
    }
    // ConvertInitialBom keeps a leading mark in the text, where it would otherwise be dropped and
    // lost on saving. Stateless makes a sequence cut off at the end an error instead of input
    // awaiting more bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                    QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return {text, TextEncoding::Utf8};
    return {decodeWindows1252(bytes), TextEncoding::Windows1252};
}

std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Windows1252:
            return encodeWindows1252(text);
        case TextEncoding::Utf16LE:
            return encodeUtf16(text, false);
        case TextEncoding::Utf16BE:
            return encodeUtf16(text, true);
        case TextEncoding::Utf8:
            break;
    }
    // No mark is added here; one that decodeText kept is encoded like any other character.
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return QByteArray(utf8.encode(text));
}

QByteArray encodeTextLosslessly(const QString& text, TextEncoding& encoding) {
    if (auto bytes = encodeText(text, encoding)) return *bytes;
    encoding = TextEncoding::Utf8;
    // The UTF-8 branch of encodeText always returns a value, so this dereference needs no check.
    return *encodeText(text, encoding);
}

// "a\r\n\nb" gives "a", "" and "b"; an empty text gives an empty list.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        // Steps over the LF of a CR LF, which would otherwise end a second, empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines << text.mid(start);
    return lines;
}

}  // namespace pageloom

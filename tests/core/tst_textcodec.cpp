// Bytes to text and back, and the document writer.
#include <gtest/gtest.h>

#include "files/documentfile.h"
#include "files/textcodec.h"

namespace pageloom {
namespace {

// The encoding is found from the bytes alone: those that form valid UTF-8 come back as Utf8, the
// rest as Windows1252. Writing with that encoding must give the same bytes, a byte order mark
// included.
TEST(TextCodec, RoundTripsByteForByte) {
    QByteArray all1252;
    // Zero is left out here and covered by the "a\0b" case, whose explicit length of 3 keeps the
    // text from ending at the zero byte.
    for (int b = 1; b < 256; ++b) all1252 += char(b);
    const QList<std::pair<QByteArray, TextEncoding>> cases = {
        {"plain ascii\r\n", TextEncoding::Utf8},
        {"caf\xC3\xA9 \xE2\x82\xAC", TextEncoding::Utf8},
        {"\xEF\xBB\xBF<HTML>", TextEncoding::Utf8},
        {"caf\xE9 \x80\x81\x8D\x8F\x90\x9D\x9F", TextEncoding::Windows1252},
        {all1252, TextEncoding::Windows1252},
        {QByteArray("a\0b", 3), TextEncoding::Utf8},
        {"", TextEncoding::Utf8},
    };
    for (const auto& [bytes, encoding] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const DecodedText decoded = decodeText(bytes);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(encodeText(decoded.text, decoded.encoding), bytes);
    }
    EXPECT_EQ(decodeText("\x80").text, QString::fromUtf8("€"));
    // 0x81 has no character in Windows-1252, so it becomes the code point of the same number and
    // can still be written back.
    EXPECT_EQ(decodeText("\x81").text, QString(QChar(0x81)));
}

TEST(TextCodec, CharacterOutsideWindows1252SwitchesToUtf8) {
    // The encoding is passed in and may be changed: the emoji turns the whole text to UTF-8, so
    // "é" goes from one byte to two.
    TextEncoding encoding = TextEncoding::Windows1252;
    EXPECT_EQ(encodeTextLosslessly(QString::fromUtf8("é"), encoding), "\xE9");
    EXPECT_EQ(encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encodeTextLosslessly(QString::fromUtf8("é😀"), encoding), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(encoding, TextEncoding::Utf8);
}

TEST(DocumentFile, FinalLineBreakOnlyWhenMissing) {
    // A lone "\n" or "\r" counts as a line break too, and is not turned into "\r\n".
    const QList<std::pair<QString, QString>> cases = {
        {"", "\r\n"}, {"a", "a\r\n"}, {"a\r\n", "a\r\n"}, {"a\n", "a\n"}, {"a\r", "a\r"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(textWithFinalLineBreak(text), written);
}

}  // namespace
}  // namespace pageloom

// The encodings a text file is read and written in.
#pragma once

namespace pageloom {

// Utf16 files carry their byte-order mark, which stays in the text as U+FEFF.
enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

}  // namespace pageloom

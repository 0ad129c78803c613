// Colour values as hexadecimal text.
#pragma once

#include <QString>

namespace pageloom {

// Six capital hexadecimal digits of the value's lowest 24 bits, most significant first:
// 255 gives "0000FF". A colour value (red in the low byte) reads blue, green, red.
QString colourToHex(quint64 value);

// The colour text of a colour value: its digits in red, green, blue order, so pure red
// (255) gives "FF0000".
QString colourText(quint64 value);

}  // namespace pageloom

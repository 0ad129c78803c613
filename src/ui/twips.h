// Sizes given in twips (1440 to the logical inch), in pixels at a logical density.
#pragma once

namespace pageloom {

constexpr int twipsToPixels(int twips, int logicalDpi) { return (twips * logicalDpi + 720) / 1440; }

}  // namespace pageloom

// The style's pictures that a window asks for at once but rarely shows, loaded when
// first drawn: loading a picture file brings in the image plugins, a cost felt at start-up.
#pragma once

namespace pageloom {

// Puts the application's style behind a proxy that defers those pictures; once.
void deferRarelyShownStyleIcons();

}  // namespace pageloom

// Start-up work that can run on a spare core while the application object is built.
#pragma once

namespace pageloom {

// Reads the system's font configuration in the background. Call before the
// application object exists: the first text laid out would otherwise read and parse
// it on the main thread, the largest single cost of showing the window.
void warmUpFontsInBackground();
// Then, on the same spare core, fills the application's list of fonts, which the first
// text laid out would otherwise fill on the main thread. Call once the application
// object exists; the list is complete before that object goes.
void warmUpFontListInBackground();

}  // namespace pageloom

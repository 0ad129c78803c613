#include "app/warmup.h"

#ifdef PAGELOOM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace pageloom {

void warmUpFontsInBackground() {
#ifdef PAGELOOM_HAVE_FONTCONFIG
    // Fontconfig sets up its configuration once, atomically: Qt's own call later finds it
    // ready, or, if still under way, reads it too and keeps whichever came first.
    std::thread([] { FcInit(); }).detach();
#endif
}

}  // namespace pageloom

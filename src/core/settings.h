// The user's settings as the settings file keeps them: shared by the Options dialog, the
// editor's state and the commands that read them.
#pragma once

#include <QString>

namespace pageloom {

// The person and the browser, as the settings file keeps them.
struct Settings {
    QString name;
    QString company;
    QString email;
    QString browserPath;
};

}  // namespace pageloom

// The command line: files to open, --new-instance, and the --help and --version answers.
#pragma once

#include <QStringList>

namespace pageloom {

struct CommandLine {
    QStringList files;  // absolute, in the order given
    bool newInstance = false;
};

// Before the application exists: --help and --version print their text and end the
// process, so that they answer without a display. Anything else returns.
void answerHelpOrVersion(int argc, char** argv);

// The arguments without the program's name handled by Qt; names are made absolute
// against currentDirectory. A wrong option prints its error and ends the process.
CommandLine readCommandLine(const QStringList& arguments, const QString& currentDirectory);

}  // namespace pageloom

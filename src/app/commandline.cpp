// The command line: files to open, --new-instance, and the --help and --version answers.
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace pageloom {

namespace {

const QString kNewInstance = QStringLiteral("new-instance");

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Edit the source of web pages."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kNewInstance, QStringLiteral("Start another editor even while one is running.")));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("HTML or text files to open."),
                                 QStringLiteral("[file...]"));
}

void nameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Pageloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PAGELOOM_VERSION));
}

}  // namespace

void answerHelpOrVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    // A failed parse may be one of Qt's own options (-platform ...): the application
    // takes those out, and readCommandLine reports what is left.
    if (!parser.parse(arguments)) return;
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version"))) return;
    nameTheProgram();
    QCoreApplication app(argc, argv);
    parser.process(app);  // prints and ends
}

CommandLine readCommandLine(const QStringList& arguments, const QString& currentDirectory) {
    nameTheProgram();
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments);
    CommandLine line;
    line.newInstance = parser.isSet(kNewInstance);
    const QDir here(currentDirectory);
    for (const QString& name : parser.positionalArguments())
        line.files << QDir::cleanPath(here.absoluteFilePath(name));
    return line;
}

}  // namespace pageloom

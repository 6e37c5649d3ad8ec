#include "app/commandlinetools.h"
#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "preview/dialectrewrite.h"
#include "todo/todoform.h"
#include "todo/todoformhost.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

namespace {

void describeApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quorrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Scrollwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.011"));
}

struct Options {
    QCommandLineOption previewHtml{QStringLiteral("preview-html"),
                                   QStringLiteral("Print the page the preview shows for FILE "
                                                  "(UTF-8) and exit. Example: scrollwright "
                                                  "--preview-html page.htm"),
                                   QStringLiteral("FILE")};
    QCommandLineOption todos{QStringLiteral("todos"),
                             QStringLiteral("List the ToDo items of the dialog files given as "
                                            "arguments (a folder means every *.htm below it) "
                                            "as FILE:LINE: [priority] [done|open] DESCRIPTION "
                                            "and exit. Example: scrollwright --todos pages/")};
};

void addOptions(QCommandLineParser &parser, const Options &options) {
    parser.setApplicationDescription(
        QStringLiteral("Editor for the dialog pages of the game client: NPC chat and community "
                       "board pages in the client's HTML dialect."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.previewHtml);
    parser.addOption(options.todos);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A dialog page to open in the editor; with "
                                                "--todos, the files and folders to list."),
                                 QStringLiteral("[file]"));
}

// Modes that need no window decide from the raw arguments, before any widget
// machinery (or a browser) is started.
bool wantsWindowlessMode(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--preview-html" || arg.startsWith("--preview-html=") || arg == "--todos" ||
            arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version" ||
            arg == "--help-all")
            return true;
    }
    return false;
}

int runWindowless(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    describeApplication();
    QCommandLineParser parser;
    Options options;
    addOptions(parser, options);
    parser.process(app); // handles --help and --version
    if (parser.isSet(options.previewHtml)) {
        return commandlinetools::previewHtml(parser.value(options.previewHtml),
                                             dialect::imageBasePath(programFolder()), stdout,
                                             stderr);
    }
    if (parser.isSet(options.todos))
        return commandlinetools::listTodos(parser.positionalArguments(), stdout, stderr);
    return commandlinetools::kExitOk;
}

} // namespace

int main(int argc, char **argv) {
    if (wantsWindowlessMode(argc, argv))
        return runWindowless(argc, argv);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    describeApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Scrollwright"));
    QCommandLineParser parser;
    Options options;
    addOptions(parser, options);
    parser.process(app);

    auto window = std::make_unique<MainWindow>();
    // Created hidden, the last window; View > "ToDo Tool" shows it.
    auto todoForm = std::make_unique<TodoForm>(todoFormHost(*window));
    window->setTodoForm(todoForm.get());
    window->show();
    return app.exec();
}

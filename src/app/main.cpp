#include "app/appicon.h"
#include "app/commandlinetools.h"
#include "app/mainwindow.h"
#include "app/programfolder.h"
#include "insert/imgform.h"
#include "preview/cviewform.h"
#include "preview/dialectrewrite.h"
#include "preview/previewengine.h"
#include "preview/renderpng.h"
#include "todo/todoform.h"
#include "todo/todoformhost.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <memory>

namespace {

void describeApplication() {
    // The version set here is what --version prints; both start-up paths call this before the
    // command line is processed.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Scrollwright"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.011"));
}

// Kept as members so the same option objects can be registered with the parser and then queried
// with isSet and value.
struct Options {
    QCommandLineOption previewHtml{QStringLiteral("preview-html"),
                                   QStringLiteral("Print the page the preview shows for FILE "
                                                  "(UTF-8) and exit. Example: scrollwright "
                                                  "--preview-html page.htm"),
                                   QStringLiteral("FILE")};
    QCommandLineOption renderPng{
        QStringLiteral("render-png"),
        QStringLiteral("Draw FILE inside its client window, as the preview window shows it, "
                       "into the PNG file given after it, and exit. Example: scrollwright "
                       "--render-png page.htm page.png --page community"),
        QStringLiteral("FILE")};
    QCommandLineOption page{QStringLiteral("page"),
                            QStringLiteral("The window --render-png draws: chat (default) or "
                                           "community."),
                            QStringLiteral("chat|community")};
    QCommandLineOption todos{QStringLiteral("todos"),
                             QStringLiteral("List the ToDo items of the dialog files given as "
                                            "arguments (a folder means every *.htm below it) "
                                            "as FILE:LINE: [priority] [done|open] DESCRIPTION "
                                            "and exit. Example: scrollwright --todos pages/")};
};

// Both start-up paths register the same set, so --help lists every mode whichever path prints it.
void addOptions(QCommandLineParser &parser, const Options &options) {
    parser.setApplicationDescription(QStringLiteral(
        "Editor for the dialog pages of the game client: NPC chat and community board pages "
        "in the client's HTML dialect.\n"
        "\n"
        "Modes:\n"
        "  scrollwright [FILE]                 open the editor, with FILE if given\n"
        "  scrollwright --preview-html FILE    print the page the preview shows for FILE\n"
        "  scrollwright --render-png FILE OUT.png [--page chat|community]\n"
        "                                      draw FILE in the client's window frame into "
        "OUT.png\n"
        "  scrollwright --todos PATH...        list the ToDo items of pages (a folder: every "
        "*.htm below it)\n"
        "  scrollwright --help | --version     this text | the program's version\n"
        "\n"
        "Examples:\n"
        "  scrollwright quests/start.htm\n"
        "  scrollwright --preview-html quests/start.htm > start.html\n"
        "  scrollwright --render-png quests/start.htm start.png --page community\n"
        "  scrollwright --todos quests/ extra/board.htm"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.previewHtml);
    parser.addOption(options.renderPng);
    parser.addOption(options.page);
    parser.addOption(options.todos);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A dialog page to open in the editor; with "
                                                "--todos, the files and folders to list."),
                                 QStringLiteral("[file]"));
}

// Modes that need no window decide from the raw arguments, before any widget
// machinery (or a browser) is started.
bool wantsWindowlessMode(int argc, char **argv) {
    // Scans argv as raw bytes because no application object exists yet; only --preview-html is
    // also matched in its --name=value form.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--preview-html" || arg.startsWith("--preview-html=") || arg == "--todos" ||
            arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version" ||
            arg == "--help-all")
            return true;
    }
    return false;
}

// Installed only for --render-png: debug, info and warning messages are dropped, and only critical
// and fatal ones reach stderr, one per line.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The same raw scan as wantsWindowlessMode, for the one mode that needs the widget machinery.
bool wantsRenderPng(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--render-png" || arg.startsWith("--render-png="))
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
    // With neither option set there is nothing to do, and the run ends with the success code.
    return commandlinetools::kExitOk;
}

ImgForm::Host galleryHost(MainWindow &window) {
    // The callback holds the action pointer, not its state, so the gallery reads the Settings
    // check mark as it stands at each call.
    QAction *transparent = window.actions().Inactivepreviewtransparent1;
    return {window.editor(), &window, [transparent] { return transparent->isChecked(); }};
}

} // namespace

int main(int argc, char **argv) {
    // The windowless check comes first, so a command line that also names --render-png still runs
    // the windowless mode.
    if (wantsWindowlessMode(argc, argv))
        return runWindowless(argc, argv);

    if (wantsRenderPng(argc, argv)) {
        // Drawing a page into a file needs the browsers but no screen, and the browser
        // engine's start-up chatter would bury the one line that matters.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
    }
    // Both of these come before the QApplication is constructed; Qt WebEngine requires
    // AA_ShareOpenGLContexts to be set before that point.
    previewengine::prepareBeforeApplication();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    describeApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Scrollwright"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.scrollwright"));
    QApplication::setWindowIcon(appicon::applicationIcon());
    QCommandLineParser parser;
    Options options;
    addOptions(parser, options);
    // Help and version never reach this parse, since wantsWindowlessMode sent them to the
    // windowless path, but a parse error still ends the process here.
    parser.process(app);
    if (parser.isSet(options.renderPng)) {
        const QStringList rest = parser.positionalArguments();
        // The output file is the first positional argument; when none is given, value(0) passes an
        // empty string to renderpng::run.
        return renderpng::run(parser.value(options.renderPng), rest.value(0),
                              parser.value(options.page), stderr);
    }

    // The preview window comes first: the main window's creation feeds it the first page.
    auto previewWindow = std::make_unique<PrevCForm>();
    // The unique_ptrs are destroyed in reverse order after exec returns, so the preview window
    // outlives the main window that points at it.
    auto window = std::make_unique<MainWindow>(previewWindow.get());
    if (!parser.positionalArguments().isEmpty())
        window->setCommandLineFile(parser.positionalArguments().constFirst());
    // Created hidden after the main window; Insert > Images > "From gallery..." shows it.
    auto gallery = std::make_unique<ImgForm>(programFolder() + QStringLiteral("img"),
                                             galleryHost(*window));
    // Ownership stays with the unique_ptr here; the window is handed only a plain pointer.
    window->setGallery(gallery.get());
    // Created hidden, the last window; View > "ToDo Tool" shows it.
    auto todoForm = std::make_unique<TodoForm>(todoFormHost(*window));
    window->setTodoForm(todoForm.get());
    // Only the main window is shown. The stored settings and the command-line file are taken up in
    // its first show event.
    window->show();
    return app.exec();
}

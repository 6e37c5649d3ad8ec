// The baseline for the whole-program figures: a bare Qt program with one browser view
// on "about:blank". It prints one line when the view is shown and the page has loaded,
// so a harness can time process start to that line.
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
        std::printf("loaded %d\n", ok ? 1 : 0);
        std::fflush(stdout);
    });
    view.resize(800, 600);
    view.setUrl(QUrl(QStringLiteral("about:blank")));
    view.show();
    return app.exec();
}

// Draws the pictures of the client textures into an img folder:
//   gentextures <img folder>
#include "texturecatalog.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv) {
    // Drawing needs no screen; text only needs the font database.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: gentextures <img folder>\n");
        return 2;
    }
    QString error;
    if (!textures::writeAll(args.at(1), &error)) {
        std::fprintf(stderr, "gentextures: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

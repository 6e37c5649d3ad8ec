#pragma once

#include "support/scriptedprompts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Gives each test process its own settings and data folders, so that tests running
// side by side never see each other's settings, nor the user's.
inline void useFreshUserFolders(const QTemporaryDir &home) {
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(path);
        qputenv(variable, path.toLocal8Bit());
    }
}

// QTEST_MAIN for tests that create windows and browsers: the shared GL context must
// be asked for before the application exists.
#define SW_GUI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char **argv) {                                                          \
        QTemporaryDir home;                                                                    \
        useFreshUserFolders(home);                                                             \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                            \
        QApplication app(argc, argv);                                                          \
        QCoreApplication::setOrganizationName(QStringLiteral("Quorrel"));                      \
        QCoreApplication::setApplicationName(QStringLiteral("Scrollwright"));                  \
        ScriptedPrompts unscripted; /* no test ever waits on a real dialog */                  \
        TestClass test;                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&test, argc, argv);                                                \
    }

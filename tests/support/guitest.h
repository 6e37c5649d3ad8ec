#pragma once

#include "preview/previewengine.h"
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

// Everything a test program with windows and browsers needs before its application
// object exists: the shared GL context and the preview's address scheme.
inline void prepareGuiTestProcess() {
    previewengine::prepareBeforeApplication();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

inline void describeTestApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Quorrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Scrollwright"));
}

// QTEST_MAIN for tests that create windows and browsers.
#define SW_GUI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char **argv) {                                                          \
        QTemporaryDir home;                                                                    \
        useFreshUserFolders(home);                                                             \
        prepareGuiTestProcess();                                                               \
        QApplication app(argc, argv);                                                          \
        describeTestApplication();                                                             \
        ScriptedPrompts unscripted; /* no test ever waits on a real dialog */                  \
        TestClass test;                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&test, argc, argv);                                                \
    }

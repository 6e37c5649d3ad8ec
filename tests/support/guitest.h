#pragma once

#include "preview/previewengine.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// QTEST_MAIN for tests that create browsers: the shared GL context must be asked for
// before the application exists, as must the preview's address scheme, and paths are
// switched to test locations.
#define SW_GUI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char **argv) {                                                          \
        previewengine::prepareBeforeApplication();                                             \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                            \
        QStandardPaths::setTestModeEnabled(true);                                              \
        QApplication app(argc, argv);                                                          \
        QCoreApplication::setOrganizationName(QStringLiteral("Quorrel"));                      \
        QCoreApplication::setApplicationName(QStringLiteral("Scrollwright"));                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                               \
        TestClass test;                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&test, argc, argv);                                                \
    }

/*
 * Shows the given text in a critical message box over the active window, titled with the program's
 * name.
 */
#include "errorreport.h"

#include "userprompts.h"

#include <QApplication>

void errorreport::show(const QString &text) {
    UserPrompts::instance().message(QApplication::activeWindow(), UserPrompts::Icon::Critical,
                                    QStringLiteral("Scrollwright"), text);
}

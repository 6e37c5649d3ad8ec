#include "todoformhost.h"

#include "app/mainwindow.h"

#include <QAction>

TodoForm::Host todoFormHost(MainWindow &window) {
    TodoForm::Host host;
    host.store = &window.todo();
    host.editor = window.editor();
    host.mainWindow = &window;
    // The lambdas hold the window by reference, so it must outlive the Host.
    host.currentFileName = [&window] { return window.currentFileName(); };
    QAction *transparent = window.actions().Inactivepreviewtransparent1;
    host.inactiveTransparent = [transparent] { return transparent->isChecked(); };
    host.repaintEditor = [&window] { window.RefreshLineColours(); };
    return host;
}

#pragma once

#include "todo/todoform.h"

class MainWindow;

// The ToDo window's view of the main window: its store, its editor, its current file
// name, its translucency option and its line colours.
TodoForm::Host todoFormHost(MainWindow &window);

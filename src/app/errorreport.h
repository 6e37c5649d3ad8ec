#pragma once

#include "app/usererror.h"

#include <QString>

#include <utility>

class QWidget;

namespace errorreport {

// Shows the error in a message box; the program goes on.
void show(const QString &text);

// Runs an event handler and reports anything it throws. Qt does not carry exceptions
// out of its event loop, so every handler that may fail is run through here.
template <typename Handler> void run(Handler &&handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const UserError &error) {
        show(error.message());
    } catch (const std::exception &error) {
        show(QString::fromLocal8Bit(error.what()));
    }
}

// Wraps a handler for connect().
template <typename Handler> auto guarded(Handler handler) {
    return [handler = std::move(handler)](auto &&...) { run(handler); };
}

} // namespace errorreport

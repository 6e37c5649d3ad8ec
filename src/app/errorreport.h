#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

class QWidget;

// An error that should reach the user as a message box; raised where an operation
// cannot go on (a ToDo companion file that cannot be written, a browser that refuses
// a page) and caught at the event handler that started the work.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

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

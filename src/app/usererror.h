#pragma once

#include <QString>

#include <stdexcept>

// An error that should reach the user as a message box; raised where an operation
// cannot go on (a ToDo companion file that cannot be written, a browser that refuses
// a page) and caught at the event handler that started the work. It needs no widget,
// so the core library raises it too.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

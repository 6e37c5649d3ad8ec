#pragma once

#include "todo/todoitem.h"

#include <QString>
#include <QStringView>

// The one-line form of a ToDo item in the companion file:
//   todo={false}[normal];12,"Fix the teleport link"
// The done word, the priority word and the line number form the header; the
// description follows as a quoted string with inner double quotes doubled.
namespace todoline {

QString encode(const TodoItem &item);

// Never fails. The priority and done tags count only in the header, so a description
// may hold "[high]" or "{true}" without changing the item. Lines edited by hand are
// read as far as they make sense: a missing tag gives normal and open, a line number
// that is not a decimal integer gives 0 (no line), an unquoted description is taken
// as written, and a line that does not start like a ToDo line at all is a
// description on no line.
TodoItem decode(QStringView line);

// Empty or white space only: carries nothing and is dropped when a file is read.
bool isBlank(QStringView line);

} // namespace todoline

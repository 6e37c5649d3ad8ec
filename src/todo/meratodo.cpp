#include "meratodo.h"

#include "app/usererror.h"
#include "todo/todoline.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#endif

namespace {

std::out_of_range listIndexError(int index) {
    return std::out_of_range(
        QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
}

void setWindowsAttributes([[maybe_unused]] const QString &path,
                          [[maybe_unused]] unsigned long attributes) {
#ifdef Q_OS_WIN
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                       static_cast<DWORD>(attributes));
#endif
}

#ifdef Q_OS_WIN
constexpr unsigned long kArchive = FILE_ATTRIBUTE_ARCHIVE;
constexpr unsigned long kHiddenArchive = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
#else
constexpr unsigned long kArchive = 0;
constexpr unsigned long kHiddenArchive = 0;
#endif

// An existing companion is overwritten even when it was made read-only (by hand, or
// by a version-control checkout). On Windows its attributes become archive alone,
// which also drops hidden, so that the file can be replaced.
void prepareForOverwrite(const QString &path) {
    setWindowsAttributes(path, kArchive);
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    // Only the owner's write bit is added; every other permission bit stays as it was.
    if (!(permissions & QFileDevice::WriteOwner))
        QFile::setPermissions(path, permissions | QFileDevice::WriteOwner);
}

} // namespace

MERAToDo::MERAToDo(const QString &FileName) {
    // An empty name leaves an empty list with no file, and OpenTodo is not called.
    if (!FileName.isEmpty())
        OpenTodo(FileName);
}

MERAToDo::~MERAToDo() = default;

std::size_t MERAToDo::checked(int Index) const {
    // Anything outside 0..Count()-1 throws, for example -1 or Count(); the result indexes m_items.
    if (Index < 0 || Index >= Count())
        throw listIndexError(Index);
    return static_cast<std::size_t>(Index);
}

void MERAToDo::setLine(int Index, const QString &encoded) {
    TodoData[Index] = encoded;
    m_items[static_cast<std::size_t>(Index)] = todoline::decode(encoded);
}

void MERAToDo::Clear() {
    TodoData.clear();
    m_items.clear();
    TodoFile.clear();
    // The file name is forgotten too, so later changes are not saved until OpenTodo or
    // SaveTodo(FileName) names a file.
    m_encoding = textfile::Encoding::System;
    changed();
}

int MERAToDo::AddTodo(const QString &Desc, int Line, quint8 Priority, bool Done) {
    const int index = Count();
    // The stored item is the decoding of the encoded line, not the arguments, so m_items reads
    // exactly what the file will read back.
    const QString encoded = todoline::encode({Desc, Line, Priority, Done});
    TodoData.append(encoded);
    m_items.push_back(todoline::decode(encoded));
    changed();
    SaveTodo();
    return index;
}

bool MERAToDo::InsertTodo(int Index, const QString &Desc, int Line, quint8 Priority, bool Done) {
    // Index may equal Count(), which appends at the end.
    if (Index < 0 || Index > Count())
        throw listIndexError(Index);
    const QString encoded = todoline::encode({Desc, Line, Priority, Done});
    TodoData.insert(Index, encoded);
    m_items.insert(m_items.begin() + Index, todoline::decode(encoded));
    changed();
    SaveTodo();
    return true;
}

bool MERAToDo::DeleteTodo(int Index) {
    const std::size_t at = checked(Index);
    TodoData.removeAt(Index);
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at));
    changed();
    SaveTodo();
    return true;
}

bool MERAToDo::SetTodo(int Index, const QString &Desc, int Line, quint8 Priority, bool Done) {
    // An index past the end returns false instead of throwing; a negative one still throws in
    // checked.
    if (Index > Count() - 1)
        return false;
    checked(Index);
    setLine(Index, todoline::encode({Desc, Line, Priority, Done}));
    changed();
    SaveTodo();
    return true;
}

bool MERAToDo::GetTodo(int Index, QString &Desc, int &Line, quint8 &Priority, bool &Done) const {
    if (Index > Count() - 1)
        return false;
    const TodoItem &found = m_items[checked(Index)];
    Desc = found.desc;
    Line = found.line;
    Priority = found.priority;
    Done = found.done;
    return true;
}

void MERAToDo::moveTodos(const QList<LineMove> &moves) {
    if (moves.isEmpty())
        return;
    for (const LineMove &move : moves) {
        // The stored decoding already reads back as written (priority within the
        // words, description as is), so only the line number changes in it.
        TodoItem &item = m_items[checked(move.index)];
        item.line = move.line;
        TodoData[move.index] = todoline::encode(item);
    }
    changed();
    SaveTodo();
}

bool MERAToDo::OpenTodo(const QString &FileName) {
    // The name is kept even when the file is missing, so the first save creates it there; the
    // current list is then left unchanged.
    TodoFile = FileName;
    if (FileName.isEmpty() || !QFileInfo::exists(FileName)) {
        m_encoding = textfile::Encoding::System;
        return false;
    }
    const textfile::ReadResult read = textfile::read(FileName);
    if (!read.ok) {
        throw UserError(
            QStringLiteral("Cannot read the ToDo file \"%1\": %2").arg(FileName, read.error));
    }
    TodoData.clear();
    m_items.clear();
    for (const QString &line : read.content.lines) {
        // Blank lines are dropped, so indexes count only real entries and the next save writes the
        // file without them.
        if (todoline::isBlank(line))
            continue;
        TodoData.append(line);
        m_items.push_back(todoline::decode(line));
    }
    m_encoding = textfile::writeEncodingFor(read.content.encoding);
    changed();
    return true;
}

bool MERAToDo::SaveTodo(const QString &FileName) {
    if (FileName.isEmpty() && TodoFile.isEmpty())
        return false;
    if (!FileName.isEmpty())
        TodoFile = FileName;
    const QString target = TodoFile;
    const bool exists = QFileInfo::exists(target);

    // An empty list deletes its file instead of writing an empty one; with no file there is
    // nothing to do and false is returned.
    if (TodoData.isEmpty()) {
        if (!exists)
            return false;
        prepareForOverwrite(target);
        QFile file(target);
        if (!file.remove()) {
            throw UserError(QStringLiteral("Cannot delete the empty ToDo file \"%1\": %2")
                                .arg(target, file.errorString()));
        }
        return true;
    }

    // A legacy single-byte companion stays in its code page until a description needs
    // a character the code page lacks; then it is written in the system codec, which
    // holds every character and is read back as such.
    if (m_encoding == textfile::Encoding::Windows1252 && !textfile::encode(TodoData, m_encoding)) {
        m_encoding = textfile::Encoding::System;
    }
    if (exists)
        prepareForOverwrite(target);
    const QString error = textfile::write(target, TodoData, m_encoding);
    if (!error.isEmpty()) {
        throw UserError(QStringLiteral("Cannot write the ToDo file \"%1\": %2").arg(target, error));
    }
    // After each write, the file is marked hidden and archive on Windows.
    setWindowsAttributes(target, kHiddenArchive);
    return true;
}

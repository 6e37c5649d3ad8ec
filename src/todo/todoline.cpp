#include "todoline.h"

#include <charconv>
#include <iterator>

namespace todoline {
namespace {

constexpr QStringView kStart = u"todo=";

QStringView priorityWord(quint8 priority) {
    switch (priority) {
    case 0:
        return u"low";
    case 2:
        return u"high";
    default:
        return u"normal"; // 1, and every value the format has no word for
    }
}

// `quoted` starts with a double quote. Pairs of quotes stand for one; the first lone
// quote ends the text and anything after it is ignored. Without a closing quote the
// text runs to the end of the line.
QString unquote(QStringView quoted) {
    QString text;
    text.reserve(quoted.size());
    for (qsizetype i = 1; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        if (c == u'"') {
            if (i + 1 < quoted.size() && quoted[i + 1] == u'"') {
                text += u'"';
                ++i;
                continue;
            }
            break;
        }
        text += c;
    }
    return text;
}

} // namespace

QString encode(const TodoItem &item) {
    // One allocation: the tracking writes many of these on every line added above items.
    char digits[16];
    const auto number = std::to_chars(std::begin(digits), std::end(digits), item.line).ptr;
    const QStringView done = item.done ? QStringView(u"true") : QStringView(u"false");
    const QStringView word = priorityWord(item.priority);
    const qsizetype quotes = item.desc.count(u'"');
    QString line;
    line.reserve(kStart.size() + done.size() + word.size() + (number - digits) +
                 item.desc.size() + quotes + 8);
    line += kStart;
    line += u'{';
    line += done;
    line += u"}[";
    line += word;
    line += u"];";
    line += QLatin1StringView(digits, number - digits);
    line += u",\"";
    if (quotes == 0) {
        line += item.desc;
    } else {
        for (const QChar c : item.desc) {
            line += c;
            if (c == u'"')
                line += c;
        }
    }
    line += u'"';
    return line;
}

TodoItem decode(QStringView line) {
    TodoItem item;
    if (!line.startsWith(kStart)) {
        item.desc = line.trimmed().toString();
        return item;
    }
    // The header ends where the description can begin: at the first comma or double
    // quote. The store writes neither inside the header, so whatever the description
    // holds cannot be mistaken for a tag.
    qsizetype headEnd = line.size();
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u',' || line[i] == u'"') {
            headEnd = i;
            break;
        }
    }
    const QStringView head = line.first(headEnd);

    if (head.contains(u"[low]"))
        item.priority = 0;
    if (head.contains(u"[normal]"))
        item.priority = 1;
    if (head.contains(u"[high]"))
        item.priority = 2;
    item.done = head.contains(u"{true}");

    const qsizetype semicolon = head.indexOf(u';');
    if (semicolon >= 0) {
        bool ok = false;
        const int number = head.sliced(semicolon + 1).toInt(&ok, 10);
        if (ok)
            item.line = number;
    }

    QStringView rest = line.sliced(headEnd);
    if (rest.startsWith(u','))
        rest = rest.sliced(1);
    rest = rest.trimmed();
    item.desc = rest.startsWith(u'"') ? unquote(rest) : rest.toString();
    return item;
}

bool isBlank(QStringView line) {
    return line.trimmed().isEmpty();
}

} // namespace todoline

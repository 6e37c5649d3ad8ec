/*
 * Runs one find or replace pass over the source editor's text. It converts between the component's
 * UTF-8 byte positions and the matcher's UTF-16 indices, and derives the scope from the selection
 * and the options. A plain find selects one occurrence. A replacement run collects all occurrences
 * first, converts them to byte ranges, then edits them one by one inside one undo group with
 * notifications paused. It keeps track of how earlier edits move later byte positions and asks the
 * replace-text handler before each edit.
 */
#include "editorsearch.h"

#include "app/errorreport.h"
#include "document/notificationpause.h"
#include "document/sourceeditor.h"
#include "search/textmatcher.h"

#include <algorithm>

namespace {

// The component addresses text by UTF-8 byte; the matcher by UTF-16 index. Walks a
// text forward to give the byte offset of increasing indices.
class ByteOffsets {
public:
    explicit ByteOffsets(const QString &text) : m_text(text) {}
    // Asking for a smaller index restarts the walk at 0. Ascending queries therefore cost one pass
    // over the text in total, while a descending one rescans from the start.
    long at(qsizetype index) {
        if (index < m_index) {
            m_index = 0;
            m_byte = 0;
        }
        for (; m_index < index; ++m_index) {
            const char16_t c = m_text[m_index].unicode();
            // Each surrogate half counts 2, so a pair gives the 4 bytes of its UTF-8 form.
            // Example: U+00E9 adds 2, and any non-surrogate unit from U+0800 up adds 3.
            m_byte += c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isSurrogate(c) ? 2 : 3;
        }
        return m_byte;
    }

private:
    const QString &m_text;
    qsizetype m_index = 0;
    long m_byte = 0;
};

// The reverse conversion counts UTF-16 units in the first `position` bytes, skipping continuation
// bytes (10xxxxxx). A lead byte of 0xF0 or more starts a 4-byte sequence, which is a surrogate
// pair, hence 2. Each call scans from the start of the buffer.
qsizetype indexOfByte(const char *bytes, long position) {
    qsizetype index = 0;
    for (long i = 0; i < position; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b & 0xC0) != 0x80)
            index += b >= 0xF0 ? 2 : 1;
    }
    return index;
}

// Opens an undo action in the constructor and closes it in the destructor, so a break or an
// exception inside the run still closes the group. It cannot be copied, so each begin gets exactly
// one end.
class UndoGroup {
public:
    explicit UndoGroup(SourceEditor *editor) : m_editor(editor) {
        m_editor->SendScintilla(QsciScintilla::SCI_BEGINUNDOACTION);
    }
    ~UndoGroup() { m_editor->SendScintilla(QsciScintilla::SCI_ENDUNDOACTION); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    SourceEditor *m_editor;
};

// SCI_SETSEL takes the anchor first and the caret second, so the argument order decides which end
// the caret lands on. The range is then scrolled into view.
void selectRange(SourceEditor *editor, long anchor, long caret) {
    editor->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    editor->SendScintilla(QsciScintilla::SCI_SCROLLRANGE, static_cast<unsigned long>(anchor),
                          caret);
}

// Byte offsets of one occurrence in the text as it was before any replacement.
struct ByteRange {
    long start;
    long end;
};

} // namespace

int EditorSearch::searchReplace(const QString &search, const QString &replace,
                                SearchOptions options) {
    if (search.isEmpty())
        return 0;
    TextMatcher::Options matchOptions;
    matchOptions.caseSensitive = options.testFlag(ssoMatchCase);
    matchOptions.wholeWord = options.testFlag(ssoWholeWord);
    matchOptions.regularExpression = m_engine == Engine::RegularExpression;
    const TextMatcher matcher(search, matchOptions, replace);
    if (!matcher.isValid())
        throw UserError(matcher.errorMessage());

    SourceEditor *e = m_editor;
    const long length = e->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const char *bytes =
        reinterpret_cast<const char *>(e->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    // The text is decoded once from the component's buffer. indexOf reads that same buffer and is
    // only called before the first replacement.
    const QString text = QString::fromUtf8(bytes, length);
    auto indexOf = [&](long position) {
        // Clamping keeps the byte walk inside the buffer for any selection position.
        return indexOfByte(bytes, std::clamp(position, 0L, length));
    };

    const bool backwards = options.testFlag(ssoBackwards);
    const long selStart = e->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long selEnd = e->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    qsizetype from = 0;
    qsizetype limit = text.size();
    if (options.testFlag(ssoSelectedOnly) && selEnd > selStart) {
        from = indexOf(selStart);
        limit = indexOf(selEnd);
    }
    if (!options.testFlag(ssoEntireScope)) {
        // From the caret; a selection (the occurrence found last) is stepped over, so
        // Find previous right after Find next does not find the same one again.
        if (backwards)
            limit = std::clamp(indexOf(selStart), from, limit);
        else
            from = std::clamp(indexOf(selEnd), from, limit);
    }

    // Both branches feed this ascending positions (start before end, occurrences in text order),
    // so its walk stays linear.
    ByteOffsets offsets(text);
    if (!options.testFlag(ssoReplace)) {
        const std::optional<TextMatch> found = backwards ? matcher.findBackward(text, from, limit)
                                                         : matcher.findForward(text, from, limit);
        if (!found)
            return 0;
        const long start = offsets.at(found->start);
        const long end = offsets.at(found->end());
        // Backwards, the caret goes to the start of the occurrence, the side the search moves
        // towards.
        if (backwards)
            selectRange(e, end, start);
        else
            selectRange(e, start, end);
        return 1;
    }

    QList<TextMatch> matches = matcher.findAll(text, from, limit);
    if (matches.isEmpty())
        return 0;
    QList<ByteRange> ranges;
    ranges.reserve(matches.size());
    // Ranges are built while the matches still ascend; they are reversed together afterwards so
    // that indices i stay paired.
    for (const TextMatch &m : matches)
        ranges.append({offsets.at(m.start), offsets.at(m.end())});
    if (backwards) {
        std::reverse(matches.begin(), matches.end());
        std::reverse(ranges.begin(), ranges.end());
    }

    bool replaceAll = options.testFlag(ssoReplaceAll);
    bool asking = options.testFlag(ssoPrompt) && m_onReplaceText;
    int count = 0;
    {
        NotificationPause pause(e);
        UndoGroup undo(e);
        // Example, forward: an occurrence at bytes 10–13 replaced by 5 bytes adds 2, so the next
        // one at 20–23 is edited at 22–25. Backwards, each edit lies after the occurrences still
        // to come, so their stored ranges stay valid.
        long shift = 0;  // how far earlier replacements moved the later occurrences
        long caret = -1; // behind the last replacement, while it is the last occurrence handled
        QString lastReplacement;
        QByteArray replacementBytes;
        for (qsizetype i = 0; i < matches.size(); ++i) {
            // A forward run edits before the occurrences still to come, a backward one
            // after them.
            const long start = ranges[i].start + (backwards ? 0 : shift);
            const long end = ranges[i].end + (backwards ? 0 : shift);
            // Only this run edits while it lasts; should the text change under it all the
            // same, stop rather than hand the component a position that is no longer valid.
            auto textIsAsExpected = [&] {
                // The expected length is the original length plus every byte count added so far.
                return e->SendScintilla(QsciScintilla::SCI_GETLENGTH) == length + shift;
            };
            if (!textIsAsExpected())
                break;
            // Counted before asking, so skipped and cancelled occurrences are included in the
            // result.
            ++count;
            if (asking) {
                selectRange(e, start, end);
                const long line = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                                   static_cast<unsigned long>(start));
                const long lineStart = e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE,
                                                        static_cast<unsigned long>(line));
                const long column = e->SendScintilla(QsciScintilla::SCI_COUNTCHARACTERS,
                                                     static_cast<unsigned long>(lineStart), start);
                const ReplaceAction action =
                    m_onReplaceText(search, replace, int(line) + 1, int(column) + 1);
                if (action == raCancel) {
                    // With caret at -1 the final block leaves the selection set at the question in
                    // place.
                    caret = -1; // the cancelled occurrence stays selected
                    break;
                }
                // Skip moves on only in a replace-all run; otherwise the run ends with the skipped
                // occurrence selected.
                if (action == raSkip) {
                    caret = -1;
                    if (!replaceAll)
                        break;
                    continue;
                }
                // From here on the remaining occurrences are replaced without asking.
                if (action == raReplaceAll) {
                    asking = false;
                    replaceAll = true;
                }
            }
            // Checked again because the handler has just run, and a modal dialog, during which the
            // text could have changed.
            if (!textIsAsExpected())
                break;
            const TextMatch &m = matches[i];
            // The UTF-8 bytes are reused only when this match's replacement has the same data
            // pointer and size as the last one. Every other string is encoded again.
            if (m.replacement.constData() != lastReplacement.constData() ||
                m.replacement.size() != lastReplacement.size()) {
                lastReplacement = m.replacement;
                replacementBytes = lastReplacement.toUtf8();
            }
            e->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(start),
                             end);
            e->SendScintilla(QsciScintilla::SCI_REPLACETARGET,
                             static_cast<unsigned long>(replacementBytes.size()),
                             replacementBytes.constData());
            pause.markEdited();
            // Example: replacing 3 bytes with 5 adds 2; a shorter replacement gives a negative
            // value and pulls later positions back.
            const long added = replacementBytes.size() - (end - start);
            shift += added;
            // Forward, the caret goes behind the new text: start 10, end 13 and 5 bytes put it at
            // 15. Backwards, it goes to the start, before the occurrences still to come.
            caret = backwards ? start : end + added;
            if (!replaceAll)
                break;
        }
        // The caret moves only when the last occurrence handled was replaced. The undo group and
        // then the pause end afterwards, when the block closes.
        if (caret >= 0) {
            e->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION,
                             static_cast<unsigned long>(caret));
            e->SendScintilla(QsciScintilla::SCI_SCROLLCARET);
        }
    }
    return count;
}

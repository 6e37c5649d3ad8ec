/*
 * Finds occurrences of a plain or regular-expression pattern in a UTF-16 text, between a start
 * index and a limit and, if asked, only as whole words, and gives each its replacement text. Plain
 * patterns use QStringMatcher forwards and QString::lastIndexOf backwards, with the replacement
 * template taken verbatim. A regular expression is compiled once with its template parsed into
 * literal and capture-group pieces, and a backward search takes the last occurrence of a forward
 * pass. Each search returns nothing for an invalid expression, an empty pattern or a start beyond
 * the limit.
 */
#include "textmatcher.h"

namespace {

char32_t codePointBefore(const QString &text, qsizetype index) {
    const QChar c = text[index - 1];
    // A low surrogate preceded by its high half forms one code point; an unpaired half is returned
    // as it is.
    if (c.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], c);
    return c.unicode();
}

char32_t codePointAt(const QString &text, qsizetype index) {
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[index + 1]);
    return c.unicode();
}

bool isWordChar(char32_t c) {
    // Word characters are letters, digits and the underscore, judged on whole code points so that
    // letters outside the BMP count.
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// The index one character after `index`, a surrogate pair counting as one.
// The engine checks the subject's encoding from the offset to the end on every
// match, which makes a walk through many occurrences quadratic: check it once.
QRegularExpression::MatchOptions subjectCheck(const QString &subject) {
    return QStringView(subject).isValidUtf16()
               ? QRegularExpression::DontCheckSubjectStringMatchOption
               : QRegularExpression::NoMatchOption;
}

qsizetype nextCharacter(const QString &text, qsizetype index) {
    if (index + 1 < text.size() && text[index].isHighSurrogate() &&
        text[index + 1].isLowSurrogate())
        return index + 2;
    return index + 1;
}

} // namespace

TextMatcher::TextMatcher(const QString &pattern, Options options, const QString &replaceTemplate)
    : m_options(options), m_pattern(pattern) {
    if (!options.regularExpression) {
        m_plain = QStringMatcher(pattern,
                                 options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        m_fixedReplacement = replaceTemplate;
        return;
    }
    // MultilineOption makes ^ and $ match at each line break. UseUnicodePropertiesOption makes \w,
    // \d and similar classes follow Unicode rather than ASCII.
    QRegularExpression::PatternOptions patternOptions =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!options.caseSensitive)
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    m_regex = QRegularExpression(pattern, patternOptions);
    if (!m_regex.isValid()) {
        // The engine's error offset is 0-based; the message shows it 1-based.
        m_error = QStringLiteral("Invalid regular expression \"%1\": %2 at position %3.")
                      .arg(pattern, m_regex.errorString())
                      .arg(m_regex.patternErrorOffset() + 1);
        return;
    }
    // Compiled once here, because the same expression is matched again for every occurrence.
    m_regex.optimize();
    parseTemplate(replaceTemplate);
}

void TextMatcher::parseTemplate(const QString &replaceTemplate) {
    QString literal;
    auto addGroup = [&](int group) {
        if (!literal.isEmpty())
            m_pieces.append({literal, -1});
        literal.clear();
        m_pieces.append({QString(), group});
        m_usesGroups = true;
    };
    const qsizetype n = replaceTemplate.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replaceTemplate[i];
        const QChar next = i + 1 < n ? replaceTemplate[i + 1] : QChar();
        // \0 to \9 and $0 to $9 name a capture group, so only one digit is read: "$12" is group 1
        // followed by "2".
        if ((c == u'\\' || c == u'$') && next >= u'0' && next <= u'9') {
            addGroup(next.unicode() - u'0');
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            literal += u'\\';
            ++i;
        } else if (c == u'\\' && next == u'n') {
            literal += u'\n';
            ++i;
        } else if (c == u'\\' && next == u't') {
            literal += u'\t';
            ++i;
        } else {
            // Any other character, including a backslash before another letter or at the end, is
            // kept literally.
            literal += c;
        }
    }
    if (m_usesGroups) {
        if (!literal.isEmpty())
            m_pieces.append({literal, -1});
    } else {
        // Without groups, every match gets the same string, with its escapes already resolved.
        m_fixedReplacement = literal;
    }
}

QString TextMatcher::expand(const QRegularExpressionMatch &match) const {
    if (!m_usesGroups)
        return m_fixedReplacement;
    QString result;
    for (const Piece &piece : m_pieces)
        result += piece.group >= 0 ? match.captured(piece.group) : piece.literal;
    return result;
}

bool TextMatcher::isWholeWord(const QString &text, qsizetype start, qsizetype end) const {
    // A boundary counts when the occurrence does not continue a word there: either the
    // neighbour or the occurrence's own edge character is no word character.
    const bool empty = start == end;
    // Example: ".foo" in "a.foo" passes at its start even though "a" precedes it, because its own
    // first character "." is not a word character. An empty occurrence must have non-word
    // characters or the text's edge on both sides.
    const bool startOk = start == 0 || !isWordChar(codePointBefore(text, start)) ||
                         (!empty && !isWordChar(codePointAt(text, start)));
    const bool endOk = end >= text.size() || !isWordChar(codePointAt(text, end)) ||
                       (!empty && !isWordChar(codePointBefore(text, end)));
    return startOk && endOk;
}

std::optional<TextMatch> TextMatcher::plainForward(const QString &text, qsizetype from,
                                                   qsizetype limit) const {
    const qsizetype length = m_pattern.size();
    qsizetype pos = from;
    while ((pos = m_plain.indexIn(text, pos)) >= 0) {
        // Occurrences are found in increasing order, so the first one crossing the limit ends the
        // search.
        if (pos + length > limit)
            return std::nullopt;
        if (!m_options.wholeWord || isWholeWord(text, pos, pos + length))
            return TextMatch{pos, length, m_fixedReplacement};
        // After a failed whole-word check the search resumes one character later, so occurrences
        // that overlap the rejected one are still tried.
        pos = nextCharacter(text, pos);
    }
    return std::nullopt;
}

std::optional<TextMatch> TextMatcher::regexForward(const QString &text, const QString &subject,
                                                   qsizetype from,
                                                   QRegularExpression::MatchOptions options) const {
    qsizetype offset = from;
    while (offset <= subject.size()) {
        const QRegularExpressionMatch match =
            m_regex.match(subject, offset, QRegularExpression::NormalMatch, options);
        if (!match.hasMatch())
            return std::nullopt;
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        // Word boundaries are checked against the full text, so a character just past the limit
        // still counts as the occurrence's neighbour.
        if (!m_options.wholeWord || isWholeWord(text, start, end))
            return TextMatch{start, end - start, expand(match)};
        // A rejected empty match at the end of the subject steps to start + 1, which leaves the
        // loop.
        offset = start < subject.size() ? nextCharacter(subject, start) : start + 1;
    }
    return std::nullopt;
}

std::optional<TextMatch> TextMatcher::findForward(const QString &text, qsizetype from,
                                                  qsizetype limit) const {
    if (!isValid() || m_pattern.isEmpty() || from > limit)
        return std::nullopt;
    if (!m_options.regularExpression)
        return plainForward(text, from, limit);
    // The scope ends the subject, so an occurrence cannot reach past it.
    const QString subject = limit < text.size() ? text.left(limit) : text;
    return regexForward(text, subject, from, subjectCheck(subject));
}

std::optional<TextMatch> TextMatcher::findBackward(const QString &text, qsizetype from,
                                                   qsizetype limit) const {
    if (!isValid() || m_pattern.isEmpty() || from > limit)
        return std::nullopt;
    if (!m_options.regularExpression) {
        const Qt::CaseSensitivity cs =
            m_options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const qsizetype length = m_pattern.size();
        // The last possible start is limit - length, which keeps the whole occurrence inside the
        // scope; a scope shorter than the pattern skips the loop.
        qsizetype pos = limit - length;
        while (pos >= from) {
            pos = text.lastIndexOf(m_pattern, pos, cs);
            if (pos < from)
                break;
            if (!m_options.wholeWord || isWholeWord(text, pos, pos + length))
                return TextMatch{pos, length, m_fixedReplacement};
            // After a rejected occurrence, the next one may start only one unit earlier.
            --pos;
        }
        return std::nullopt;
    }
    // A regular expression only matches forwards: the last occurrence of a forward
    // pass is the one nearest before the limit.
    const QList<TextMatch> all = findAll(text, from, limit);
    if (all.isEmpty())
        return std::nullopt;
    return all.last();
}

QList<TextMatch> TextMatcher::findAll(const QString &text, qsizetype from, qsizetype limit) const {
    QList<TextMatch> matches;
    if (!isValid() || m_pattern.isEmpty() || from > limit)
        return matches;
    if (!m_options.regularExpression) {
        qsizetype pos = from;
        while (std::optional<TextMatch> m = plainForward(text, pos, limit)) {
            // Plain occurrences do not overlap: the next search starts where the last occurrence
            // ends.
            pos = m->end();
            matches.append(std::move(*m));
        }
        return matches;
    }
    const QString subject = limit < text.size() ? text.left(limit) : text;
    const QRegularExpression::MatchOptions options = subjectCheck(subject);
    qsizetype offset = from;
    while (offset <= subject.size()) {
        std::optional<TextMatch> m = regexForward(text, subject, offset, options);
        if (!m)
            break;
        // An empty match moves the offset on by one character, so the same empty match is not
        // found again endlessly.
        offset = m->length > 0               ? m->end()
                 : m->start < subject.size() ? nextCharacter(subject, m->start)
                                             : m->start + 1;
        matches.append(std::move(*m));
    }
    return matches;
}

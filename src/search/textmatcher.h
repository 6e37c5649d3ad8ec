#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringMatcher>

#include <optional>

// One occurrence in a text and what replaces it.
struct TextMatch {
    qsizetype start = 0;
    qsizetype length = 0;
    QString replacement;
    qsizetype end() const { return start + length; }
};

// Finds occurrences of a search text, plain or as a regular expression, and says what
// each one becomes. In regular-expression mode a pattern may span line ends ("\n"),
// ^ and $ match at every line, and the replacement may use captured groups as \1..\9
// or $1..$9 (\0 and $0 the whole occurrence), \n, \t and \\. Occurrences never
// overlap, and an empty occurrence moves the search on by one character.
class TextMatcher {
public:
    struct Options {
        bool caseSensitive = false;
        bool wholeWord = false;
        bool regularExpression = false;
    };

    TextMatcher(const QString &pattern, Options options, const QString &replaceTemplate = {});

    // False for an invalid regular expression; errorMessage() then names the fault and
    // where in the pattern it is.
    bool isValid() const { return m_error.isEmpty(); }
    const QString &errorMessage() const { return m_error; }

    // Occurrences lie inside [from, limit) of `text`.
    std::optional<TextMatch> findForward(const QString &text, qsizetype from,
                                         qsizetype limit) const;
    std::optional<TextMatch> findBackward(const QString &text, qsizetype from,
                                          qsizetype limit) const;
    QList<TextMatch> findAll(const QString &text, qsizetype from, qsizetype limit) const;

private:
    struct Piece {
        QString literal;
        int group = -1; // >= 0: the text of this captured group
    };

    bool isWholeWord(const QString &text, qsizetype start, qsizetype end) const;
    std::optional<TextMatch> plainForward(const QString &text, qsizetype from,
                                          qsizetype limit) const;
    std::optional<TextMatch> regexForward(const QString &text, const QString &subject,
                                          qsizetype from,
                                          QRegularExpression::MatchOptions options) const;
    QString expand(const QRegularExpressionMatch &match) const;
    void parseTemplate(const QString &replaceTemplate);

    Options m_options;
    QString m_pattern;
    QStringMatcher m_plain;
    QRegularExpression m_regex;
    QString m_error;
    QString m_fixedReplacement; // the replacement when it uses no group
    QList<Piece> m_pieces;
    bool m_usesGroups = false;
};

#pragma once

#include <Qsci/qscilexerhtml.h>

#include <QByteArray>

// HTML highlighting that knows the game client's own tags and attributes, so that
// <br1>, <button> or action="..." are shown as known markup rather than as errors.
class DialectLexer : public QsciLexerHTML {
    Q_OBJECT
public:
    DialectLexer(const QFont &font, QObject *parent = nullptr);

    const char *keywords(int set) const override;

private:
    QByteArray m_knownNames;
};

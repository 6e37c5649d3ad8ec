#pragma once

#include <QColor>
#include <QString>

// The font-colour markup the tool bar's colour button puts into the source.
namespace colourcode {

// Six upper-case hex digits, red, green, blue (pure red gives FF0000). An invalid
// colour stands for "Automatic" and gives 000000.
QString code(const QColor &colour);

// What replaces the selection: a selection of exactly six characters is taken to be
// a colour code being replaced and gives the bare code, as does an empty selection
// (the code is inserted at the caret); anything else is wrapped in a font tag.
QString insertion(const QString &selection, const QColor &colour);

} // namespace colourcode

#pragma once

#include <QString>

class QWebEngineView;

// Shows `html` as the document of `view`, from memory.
void SetHtml(QWebEngineView *view, const QString &html);

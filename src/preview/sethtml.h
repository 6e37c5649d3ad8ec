#pragma once

#include <QString>

class PreviewBrowser;

// Shows `html` as the document of `view`, from memory.
void SetHtml(PreviewBrowser *view, const QString &html);

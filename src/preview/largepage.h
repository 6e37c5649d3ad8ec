#pragma once

#include <QString>

// Very large pages are previewed in part. Laying out a page costs the browser far
// more than the text itself (a table-heavy page of 2 MB takes seconds and hundreds of
// megabytes per browser), and the rebuild feeds three browsers after every pause in
// typing. Real dialog pages are a few kilobytes, so only the first part of a page
// above the limit is shown, together with a notice that says so.
namespace largepage {

inline constexpr qsizetype kPreviewLimit = 256 * 1024; // characters

struct Preview {
    QString text;     // what the browser receives
    bool cut = false; // the page was longer than the limit
    qsizetype fullLength = 0;
};

// The page as the preview shows it. A cut page ends at the last line break within
// the limit, so no tag or word on a line is broken; a single line longer than the
// limit is cut at the limit (never inside a surrogate pair).
Preview forPreview(const QString &page, qsizetype limit = kPreviewLimit);

// The notice shown over a cut page.
QString notice(const Preview &preview);

} // namespace largepage

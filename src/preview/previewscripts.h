#pragma once

#include <QString>

// Scripts the preview runs in its own isolated world: they work while the page's own
// scripts are switched off, and the page cannot see or change them.
namespace previewscripts {

// Installed at document creation: remembers the link of the last click exactly as
// the page's source writes its href (the browser's address of it is percent-encoded).
const QString &recordClickedLink();

// Returns [href as written, resolved address] of the last clicked link, or null, and
// forgets it.
const QString &takeClickedLink();

// Gives the document the client window's look: background #1C1B17, dark scroll bars,
// no horizontal scroll bar, no border, zoom 1. A non-empty `notice` is shown in a bar
// over the page's bottom edge.
QString styleDocument(const QString &notice = {});

} // namespace previewscripts

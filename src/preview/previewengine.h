#pragma once

#include "imagefiles.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class QWebEngineProfile;

// What the preview browsers share: the address scheme that serves their pages from
// memory (no size limit, unlike a data: address) and the pictures of the img folder,
// and the browser profile that carries it.
namespace previewengine {

inline constexpr char kScheme[] = "scrollwright";

// Must run before the application object exists: registers the scheme and keeps all
// browsers of the program in one renderer process, which saves most of their memory.
void prepareBeforeApplication();

// The profile of every preview browser, with the scheme's handler installed.
QWebEngineProfile *profile();

// Keeps a page in memory and returns the address that serves it.
QUrl storePage(const QByteArray &utf8Html);
void releasePage(const QUrl &address);
bool isPageAddress(const QUrl &address);

// The only folder pictures are served from; the program's img folder by default.
void setImageFolder(const QString &folder);
QString imageFolder();

// How a picture path asked for by a page is found in the img folder; by default each
// part of the path is matched without regard to letter case. An empty lookup restores
// the default.
void setImageLookup(imagefiles::Lookup lookup);

} // namespace previewengine

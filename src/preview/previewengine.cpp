#include "previewengine.h"

#include "app/programfolder.h"
#include "insert/texturelookup.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <memory>

namespace previewengine {
namespace {

constexpr char kPageHost[] = "preview";
constexpr char kPageKey[] = "page";

// One instance is shared by every browser; page ids start at 1, so pageId can use 0 for "not a
// page address".
struct State {
    QHash<quint64, QByteArray> pages;
    quint64 lastPageId = 0;
    // Empty means the program's img folder (see imageFolder).
    QString imageFolder;
    imagefiles::Lookup lookup; // empty: texture names whatever their letter case
    // Built on first use and rebuilt whenever imageFolder() no longer matches its root.
    std::unique_ptr<TextureLookup> textures;
};

State &state() {
    static State s;
    return s;
}

// Pages write texture names in any letter case, as the client reads them.
QString findTexture(const QString &requestedPath) {
    State &s = state();
    // A changed folder replaces the cached lookup, so setImageFolder takes effect on the next
    // picture request.
    if (!s.textures || s.textures->root() != imageFolder())
        s.textures = std::make_unique<TextureLookup>(imageFolder());
    return s.textures->findAbsolute(requestedPath);
}

// Only this scheme, this host, path "/" and a numeric page item give an id; anything else,
// "page=abc" and "page=0" included, yields 0.
quint64 pageId(const QUrl &address) {
    if (address.scheme() != QLatin1String(kScheme) || address.host() != QLatin1String(kPageHost) ||
        address.path() != QLatin1String("/"))
        return 0;
    bool ok = false;
    const quint64 id = QUrlQuery(address).queryItemValue(QLatin1String(kPageKey)).toULongLong(&ok);
    return ok ? id : 0;
}

class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override {
        // Any method other than GET is refused before the address is looked at.
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QUrl address = job->requestUrl();
        if (const quint64 id = pageId(address)) {
            const auto page = state().pages.constFind(id);
            // A released or never-stored id fails here and does not fall through to the picture
            // lookup.
            if (page == state().pages.constEnd()) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            // Parented to the job, so the buffer lives as long as the job and is deleted with it.
            auto *body = new QBuffer(job);
            body->setData(*page);
            body->open(QIODevice::ReadOnly);
            job->reply("text/html;charset=utf-8", body);
            return;
        }
        // Everything else is a picture the page names by its absolute path.
        const QString file =
            imagefiles::resolve(address.path(QUrl::FullyDecoded), imageFolder(),
                                state().lookup ? state().lookup : imagefiles::Lookup(findTexture));
        auto *body = new QFile(file, job);
        // An empty name (nothing found) or a file that cannot be opened both fail as not found.
        if (file.isEmpty() || !body->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The type comes from the file's extension alone; the content is not examined.
        const QString type =
            QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
        job->reply(type.toLatin1(), body);
    }
};

} // namespace

void prepareBeforeApplication() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    QWebEngineUrlScheme::registerScheme(scheme);

    // A renderer limit already in the environment is kept; otherwise the flag is appended after a
    // space, e.g. "--foo" becomes "--foo --renderer-process-limit=1".
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit")) {
        flags += flags.isEmpty() ? "" : " ";
        flags += "--renderer-process-limit=1";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

QWebEngineProfile *profile() {
    // The default profile keeps nothing on disk and lives exactly as long as the
    // browser engine, so it is never destroyed under a page.
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    // Installed on the first call only; later calls find the handler and return the same profile.
    if (!profile->urlSchemeHandler(kScheme))
        profile->installUrlSchemeHandler(kScheme, new SchemeHandler(profile));
    return profile;
}

QUrl storePage(const QByteArray &utf8Html) {
    const quint64 id = ++state().lastPageId;
    state().pages.insert(id, utf8Html);
    QUrl address;
    address.setScheme(QLatin1String(kScheme));
    address.setHost(QLatin1String(kPageHost));
    address.setPath(QStringLiteral("/"));
    address.setQuery(QStringLiteral("%1=%2").arg(QLatin1String(kPageKey)).arg(id));
    return address;
}

void releasePage(const QUrl &address) {
    // Addresses that are not page addresses, an empty QUrl included, are ignored.
    if (const quint64 id = pageId(address))
        state().pages.remove(id);
}

bool isPageAddress(const QUrl &address) {
    return pageId(address) != 0;
}

void setImageFolder(const QString &folder) {
    state().imageFolder = folder;
}

QString imageFolder() {
    // An empty setting falls back to programFolder() followed directly by "img".
    return state().imageFolder.isEmpty() ? programFolder() + QStringLiteral("img")
                                         : state().imageFolder;
}

void setImageLookup(imagefiles::Lookup lookup) {
    state().lookup = std::move(lookup);
}

} // namespace previewengine

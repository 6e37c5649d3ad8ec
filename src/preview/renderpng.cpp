/*
 * Renders a dialog file to PNG without a visible window. It checks the page name and output path,
 * reads and rewrites the dialog, and switches an unshown preview window to the chosen page. It
 * then loads the HTML into that page's browser, waits up to 60 s for it to complete, and saves a
 * picture once two grabs agree. Waiting spins a local event loop, so the browser's asynchronous
 * work goes on while run blocks.
 */
#include "renderpng.h"

#include "app/commandlinetools.h"
#include "app/programfolder.h"
#include "cviewform.h"
#include "dialectrewrite.h"
#include "document/textfile.h"
#include "previewbrowser.h"
#include "sethtml.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

namespace renderpng {
namespace {

using commandlinetools::printError;

// Runs the event loop until `done` holds or the deadline passes.
bool waitFor(const std::function<bool()> &done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The 20 ms tick ends each exec(), so done() and the deadline are checked again.
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        loop.exec();
    }
    return true;
}

void pause(int ms) {
    // A condition that never holds turns waitFor into a sleep that keeps events flowing.
    waitFor([] { return false; }, ms);
}

// The browser draws asynchronously after the page is complete: wait until two
// pictures taken a moment apart agree.
QImage settledPicture(QWidget *page) {
    QImage previous = page->grab().toImage();
    // At most 40 rounds of 100 ms, about 4 s; the first two agreements are not trusted, so the
    // earliest return comes after three pauses, and when nothing settles the last grab is
    // returned.
    for (int attempt = 0; attempt < 40; ++attempt) {
        pause(100);
        QImage current = page->grab().toImage();
        if (attempt >= 2 && current == previous)
            return current;
        previous = std::move(current);
    }
    return previous;
}

} // namespace

int run(const QString &file, const QString &out, const QString &pageName, FILE *err) {
    using Page = PrevCForm::Page;
    Page page = Page::Chat;
    // An empty name means chat; any other name but chat or community is rejected before the file
    // is read.
    if (pageName == QLatin1String("community"))
        page = Page::Community;
    else if (!pageName.isEmpty() && pageName != QLatin1String("chat")) {
        printError(err, QStringLiteral("unknown page \"%1\": use chat or community").arg(pageName));
        return kExitBadInput;
    }
    if (out.isEmpty()) {
        printError(err, QStringLiteral("--render-png needs the PNG file to write"));
        return kExitBadInput;
    }
    const std::optional<QStringList> lines = commandlinetools::readDialog(file, err);
    if (!lines)
        return kExitBadInput;
    const QString html = dialect::rewriteDocument(*lines, dialect::imageBasePath(programFolder()));

    PrevCForm window;
    // The window lays out and paints without appearing on screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    if (page == Page::Chat)
        window.Button2Click();
    else
        window.PreviewCommunity1Click();
    PreviewBrowser *browser = page == Page::Chat ? window.WebBrowser1 : window.WebBrowser2;
    SetHtml(browser, page == Page::Chat ? html : QStringLiteral("<br>") + html);
    // Sixty seconds for the load and the styling pass that sets isPageComplete.
    if (!waitFor([browser] { return browser->isPageComplete(); }, 60000)) {
        printError(err, QStringLiteral("the preview did not finish loading \"%1\"").arg(file));
        return kExitFailed;
    }
    const QImage picture = settledPicture(window.pageWidget(page));
    if (!picture.save(out, "PNG")) {
        printError(err, QStringLiteral("cannot write \"%1\"").arg(out));
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace renderpng

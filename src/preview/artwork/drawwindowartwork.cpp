// Draws the two client-window pictures that frame the preview pages and writes them as
// 24-bit bitmaps into the folder given on the command line.
#include "preview/windowartwork.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The page-area colour is the shared windowartwork value rather than a local one, so the well that
// drawInner fills matches it exactly.
const QColor kInner = QColor::fromRgb(windowartwork::kInnerColour);
const QColor kOutline(8, 8, 6);
const QColor kBodyTop(52, 49, 42);
const QColor kBodyBottom(30, 28, 24);
const QColor kBevelLight(104, 96, 80);
const QColor kBevelDark(14, 13, 11);
const QColor kTrim(138, 118, 78);
const QColor kTitleText(226, 214, 186);
const QColor kLabelText(200, 190, 166);

// A soft shadow: the frame's shape, blurred, a few pixels down and to the right.
void drawShadow(QImage &image, const QRect &frame) {
    // One byte per pixel, so the blur below can read and write each pixel as a single uchar
    // through the scan lines; the mask covers the whole image, not just the frame.
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        // The shape is offset 4 right and 5 down, and its alpha of 110 sets the darkest the shadow
        // can get before blurring spreads it out.
        p.drawRoundedRect(QRectF(frame.translated(4, 5)), 5, 5);
    }
    // Three box-blur passes approximate a Gaussian.
    const int radius = 4;
    // Each pass blurs along rows and then along columns, which is the same as a 2D box blur. A
    // radius of 4 averages a 9-pixel window, and three passes soften the box edges.
    for (int pass = 0; pass < 3; ++pass) {
        for (bool horizontal : {true, false}) {
            // The blurred result goes into a copy so every pixel averages unblurred neighbours
            // from mask; writing in place would feed already blurred values into the rest of the
            // row.
            QImage out = mask;
            const int w = mask.width(), h = mask.height();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int sum = 0, n = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        const int sx = horizontal ? x + d : x, sy = horizontal ? y : y + d;
                        // Taps outside the image are skipped and n counts only the taps read, so
                        // edge pixels average fewer values instead of fading toward zero. At x = 0
                        // only d = 0..4 count, so n = 5; d = 0 is always inside, so n is never
                        // zero.
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                            continue;
                        sum += mask.constScanLine(sy)[sx];
                        ++n;
                    }
                    // Each tap is at most 255, so the average fits a uchar without wrapping.
                    out.scanLine(y)[x] = uchar(sum / n);
                }
            }
            mask = out;
        }
    }
    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    for (int y = 0; y < shadow.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int a = mask.constScanLine(y)[x];
            // With all colour channels zero, black at alpha a is already a valid premultiplied
            // pixel.
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    QPainter p(&image);
    // The shadow is composited over the white canvas before the body is drawn, so the body later
    // covers the shadow's inner part and only the offset fringe stays visible.
    p.drawImage(0, 0, shadow);
}

// The dark body of a client window with a bevelled edge and a thin gold trim.
void drawBody(QPainter &p, const QRect &frame) {
    // Antialiasing is on only for the rounded outline. The half-pixel inset keeps the 1-pixel pen
    // inside the frame. It is switched off again for the bevel so those lines stay single hard
    // pixels.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(frame.topLeft(), frame.bottomLeft());
    body.setColorAt(0, kBodyTop);
    body.setColorAt(1, kBodyBottom);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect bevel = frame.adjusted(1, 1, -1, -1);
    p.setPen(kBevelLight);
    // The bevel lines stop 3 pixels short of each corner so they do not cross the rounded corners.
    // Light on top and left with dark on bottom and right gives the raised look.
    p.drawLine(bevel.left() + 3, bevel.top(), bevel.right() - 3, bevel.top());
    p.drawLine(bevel.left(), bevel.top() + 3, bevel.left(), bevel.bottom() - 3);
    p.setPen(kBevelDark);
    p.drawLine(bevel.left() + 3, bevel.bottom(), bevel.right() - 3, bevel.bottom());
    p.drawLine(bevel.right(), bevel.top() + 3, bevel.right(), bevel.bottom() - 3);
    QColor trim = kTrim;
    trim.setAlpha(150);
    p.setPen(trim);
    p.setBrush(Qt::NoBrush);
    // A non-antialiased 1-pixel outline covers one pixel past the rectangle's right and bottom
    // edges, so insets of 4 and 5 place the trim 4 pixels in on every side.
    p.drawRect(frame.adjusted(4, 4, -5, -5));
}

// The title is drawn twice: first in translucent black one pixel down and right as a drop shadow,
// then in the title colour on top.
void drawTitleBar(QPainter &p, const QRect &bar, const QString &title) {
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, QColor(74, 68, 56));
    fill.setColorAt(0.5, QColor(50, 46, 38));
    fill.setColorAt(1, QColor(36, 34, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(bar);
    p.setPen(kBevelDark);
    p.drawLine(bar.bottomLeft(), bar.bottomRight());
    p.setPen(QColor(120, 108, 84));
    p.drawLine(bar.topLeft(), bar.topRight());

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(bar.translated(1, 1), Qt::AlignCenter, title);
    p.setPen(kTitleText);
    p.drawText(bar, Qt::AlignCenter, title);

    // The close mark: a small bevelled square with a cross.
    const int side = bar.height() - 8;
    // With the 24-pixel bar both callers pass, side is 16: the box sits 4 pixels below the bar's
    // top and its left edge is 21 pixels in from the bar's right edge.
    const QRect box(bar.right() - side - 5, bar.top() + 4, side, side);
    p.setPen(kBevelDark);
    p.setBrush(QColor(44, 41, 35));
    p.drawRect(box);
    p.setPen(kBevelLight);
    p.drawLine(box.left() + 1, box.top() + 1, box.right() - 1, box.top() + 1);
    p.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 1);
    // Antialiasing is enabled only for the diagonal cross and switched off again at the end, so
    // the drawInner and drawButton calls that follow still draw hard single-pixel lines.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kLabelText, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = QRectF(box).adjusted(4.5, 4.5, -4, -4);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
    p.setRenderHint(QPainter::Antialiasing, false);
}

// A sunken well around the page area, then the area itself in the page colour.
void drawInner(QPainter &p, const QRect &inner) {
    p.setPen(kBevelDark);
    p.setBrush(Qt::NoBrush);
    // With the pen's extra pixel on the right and bottom, this draws a dark ring 2 pixels outside
    // the page area. The lighter lines below then repaint its bottom and right sides, so the well
    // looks sunken.
    p.drawRect(inner.adjusted(-2, -2, 1, 1));
    p.setPen(QColor(86, 80, 67));
    p.drawLine(inner.left() - 2, inner.bottom() + 2, inner.right() + 2, inner.bottom() + 2);
    p.drawLine(inner.right() + 2, inner.top() - 2, inner.right() + 2, inner.bottom() + 2);
    p.setPen(QColor(10, 10, 8));
    p.drawRect(inner.adjusted(-1, -1, 0, 0));
    // The page area is filled last, so its exact extent is inner no matter what the outlines
    // covered.
    p.fillRect(inner, kInner);
}

void drawButton(QPainter &p, const QRect &r, const QString &label, bool selected) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // A selected button gets a lighter gradient, a gold top-left highlight, bold type and brighter
    // text.
    fill.setColorAt(0, selected ? QColor(96, 86, 64) : QColor(62, 58, 49));
    fill.setColorAt(1, selected ? QColor(58, 52, 40) : QColor(36, 34, 29));
    p.setPen(kBevelDark);
    p.setBrush(fill);
    p.drawRect(r);
    p.setPen(selected ? kTrim : kBevelLight);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(selected);
    p.setFont(font);
    p.setPen(selected ? kTitleText : kLabelText);
    p.drawText(r, Qt::AlignCenter, label);
}

QImage newCanvas(QSize size) {
    // The white fill is what remains outside the window frame and under the shadow's fringe.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage drawChatWindow() {
    using namespace windowartwork;
    QImage image = newCanvas(kChatSize);
    const QRect inner = kChatInner;
    // The frame is 12 pixels wider than the page area on the left, right and bottom, and 42 pixels
    // taller above it. The 24-pixel title bar starts 5 pixels inside the frame's top.
    const QRect frame(QPoint(inner.left() - 12, inner.top() - 42),
                      QPoint(inner.right() + 12, inner.bottom() + 12));
    drawShadow(image, frame);
    QPainter p(&image);
    drawBody(p, frame);
    drawTitleBar(p, QRect(frame.left() + 5, frame.top() + 5, frame.width() - 10, 24),
                 QStringLiteral("NPC Chat"));
    drawInner(p, inner);
    return image;
}

QImage drawCommunityBoard() {
    using namespace windowartwork;
    QImage image = newCanvas(kCommunitySize);
    const QRect inner = kCommunityInner;
    // There are 72 pixels above the page area for the title bar and the tab row. The tabs start at
    // inner.top() - 35 and, being 24 high, end 11 pixels above the page area, clear of the well's
    // ring at 2 pixels.
    const QRect frame(QPoint(inner.left() - 12, inner.top() - 72),
                      QPoint(inner.right() + 12, inner.bottom() + 12));
    drawShadow(image, frame);
    QPainter p(&image);
    drawBody(p, frame);
    drawTitleBar(p, QRect(frame.left() + 5, frame.top() + 5, frame.width() - 10, 24),
                 QStringLiteral("Community Board"));

    // Seven tab buttons under the title bar, the first one selected, and one more
    // button at the right end of the row.
    const QStringList tabs = {"Home", "Boards", "Region", "Clan", "Memo", "Mail", "Friends"};
    const int top = frame.top() + 37, height = 24, width = 84, gap = 3;
    // Starting at inner.left() - 2 lines the first tab up with the well's outer ring. Each tab
    // advances by 87 pixels, so the seven tabs span 7 × 84 + 6 × 3 = 606 pixels.
    int x = inner.left() - 2;
    for (int i = 0; i < tabs.size(); ++i) {
        drawButton(p, QRect(x, top, width, height), tabs.at(i), i == 0);
        x += width + gap;
    }
    // Refresh is right-aligned: its outline ends at inner.right() + 2, the same column as the
    // well's ring.
    drawButton(p, QRect(inner.right() + 2 - 80, top, 80, height), QStringLiteral("Refresh"), false);
    drawInner(p, inner);
    return image;
}

bool save(const QImage &image, const QString &path) {
    // Qt writes RGB images as uncompressed 24-bit bitmaps.
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        return true;
    // On failure the path is printed and false returned; the caller turns this into exit status 1.
    std::fprintf(stderr, "drawwindowartwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform is set only when none is chosen already, so the tool runs without a
    // display but still honours an explicit choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need it
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawwindowartwork OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "drawwindowartwork: cannot create %s\n", argv[1]);
        return 1;
    }
    // The && stops at the first failed save, so the community board is neither drawn nor written
    // if the chat picture fails. The exit codes are 2 for bad usage, 1 for a failure and 0 for
    // success.
    const bool ok = save(drawChatWindow(), folder.filePath(windowartwork::kChatFile)) &&
                    save(drawCommunityBoard(), folder.filePath(windowartwork::kCommunityFile));
    return ok ? 0 : 1;
}

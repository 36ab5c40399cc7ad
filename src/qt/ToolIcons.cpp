/*
 * Draws the toolbar's pictures and the picture boxes' images with QPainter rather than loading
 * them from files. Each toolbar picture is a small function that paints in a 16-unit coordinate
 * space. Draw picks one by number and paints it onto a transparent pixmap scaled by kScale. The
 * public icon functions pair that pixmap with the lightened, faded copy from Greyed. PicturePixmap
 * instead paints at the requested pixel size, placing every shape by fractions of width and
 * height.
 */
#include "qt/ToolIcons.h"

#include <string>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qtui {

namespace {

// Each picture is drawn on a 16 x 16 grid, at twice the size for sharpness.
constexpr int kScale = 2;
// The pixmap side is kGrid * kScale, so each toolbar picture is 16 * 2 = 32 pixels square.
constexpr int kGrid = 16;

const QColor kOutline(40, 40, 40);

void Folder(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 10), 0.8));
    p.setBrush(QColor(230, 180, 40));
    p.drawRect(QRectF(1.5, 4.5, 11, 9));
    p.drawRect(QRectF(1.5, 3, 5, 1.5));
    // The open flap.
    QPainterPath flap;
    flap.moveTo(4, 7.5);
    flap.lineTo(15, 7.5);
    flap.lineTo(12.5, 13.5);
    flap.lineTo(1.5, 13.5);
    flap.closeSubpath();
    // The lighter flap is drawn after the body, so it covers the body's lower part and reads as
    // the front of an open folder.
    p.setBrush(QColor(250, 215, 100));
    p.drawPath(flap);
}

// The top-right corner is cut by 3 units diagonally; for r = (2.5, 1.5, 9, 12) the cut runs from
// (8.5, 1.5) to (11.5, 4.5).
void Page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 3, r.top());
    page.lineTo(r.right(), r.top() + 3);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.drawPath(page);
}

void Close(QPainter& p)
{
    Page(p, QRectF(2.5, 1.5, 9, 12));
    // The cross is drawn after the page so it lies over the page's lower right corner.
    p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(14, 14));
    p.drawLine(QPointF(14, 8), QPointF(8, 14));
}

void Door(QPainter& p)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(150, 95, 45));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setBrush(QColor(240, 200, 60));
    // The knob sits near the door's right edge, at x = 8 inside the door's span of 2.5 to 9.5.
    p.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
    // The way out.
    p.setPen(QPen(QColor(20, 120, 20), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10.5, 8), QPointF(15, 8));
    p.drawLine(QPointF(13, 5.8), QPointF(15, 8));
    p.drawLine(QPointF(13, 10.2), QPointF(15, 8));
}

void Check(QPainter& p)
{
    p.setPen(QPen(QColor(20, 140, 30), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.drawPath(tick);
}

// The pencil is laid out along the x axis around the origin, then turned -45 degrees about (8, 8),
// so the tip at x = -7.5 lands near (2.7, 13.3), at the lower left.
void Pencil(QPainter& p)
{
    // save and restore keep the translation and rotation from staying on the painter, which still
    // carries Draw's scale.
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(QPen(kOutline, 0.7));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-4.5, -1.8, 9, 3.6));
    p.setBrush(QColor(230, 140, 150));
    p.drawRect(QRectF(4.5, -1.8, 2.5, 3.6));
    QPainterPath tip;
    tip.moveTo(-4.5, -1.8);
    tip.lineTo(-7.5, 0);
    tip.lineTo(-4.5, 1.8);
    tip.closeSubpath();
    p.setBrush(QColor(235, 210, 170));
    p.drawPath(tip);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(-7, 0), 0.6, 0.6);
    p.restore();
}

void Board(QPainter& p)
{
    p.setPen(QPen(QColor(100, 60, 20), 1.2));
    p.setBrush(QColor(215, 175, 120));
    p.drawRect(QRectF(1.5, 2.5, 13, 10));
    p.setPen(QPen(QColor(60, 60, 60), 0.9));
    // Three short lines stand for the text pinned to the board.
    for (double y : {5.5, 7.5, 9.5}) p.drawLine(QPointF(4, y), QPointF(12, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QPointF(8, 3.5), 1.1, 1.1);
    p.setPen(QPen(QColor(100, 60, 20), 1.2));
    // The two legs start at the board's bottom edge and splay outward to the grid's bottom.
    p.drawLine(QPointF(4, 12.5), QPointF(3, 15));
    p.drawLine(QPointF(12, 12.5), QPointF(13, 15));
}

void Envelope(QPainter& p)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(1.5, 3.5);
    flap.lineTo(8, 9);
    flap.lineTo(14.5, 3.5);
    p.drawPath(flap);
}

void Network(QPainter& p)
{
    const QPointF a(8, 3), b(3, 12.5), c(13, 12.5);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, a);
    p.setPen(QPen(QColor(20, 50, 120), 0.8));
    p.setBrush(QColor(70, 130, 220));
    // The nodes are drawn after the lines so each circle hides the line ends that meet at it.
    for (const QPointF& n : {a, b, c}) p.drawEllipse(n, 2.3, 2.3);
}

// Four lines on the left stand for a list, and the number sits in the right half, centred in an 8
// by 14 unit box.
void SortOrder(QPainter& p, int number)
{
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    for (double y : {3.5, 6.5, 9.5, 12.5}) p.drawLine(QPointF(1.5, y), QPointF(8, y));
    QFont font;
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(20, 60, 170));
    p.drawText(QRectF(8, 1, 8, 14), Qt::AlignCenter, QString::number(number));
}

void Scissors(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 100), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 10), QPointF(13, 1.5));
    p.drawLine(QPointF(10.5, 10), QPointF(3, 1.5));
    p.setPen(QPen(QColor(200, 40, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
}

void Magnifier(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(50, 50, 50), 1.4));
    p.setBrush(QColor(190, 225, 250));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

void Arrow(QPainter& p, bool up)
{
    // The down arrow is the up arrow mirrored. Translating by kGrid and then scaling y by -1 maps
    // each y to 16 - y, so the bar at y = 2 ends up at y = 14.
    if (!up) {
        p.translate(0, kGrid);
        p.scale(1, -1);
    }
    p.setPen(QPen(QColor(20, 60, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 2), QPointF(13, 2));
    QPainterPath arrow;
    arrow.moveTo(8, 3.5);
    arrow.lineTo(14, 9.5);
    arrow.lineTo(10.5, 9.5);
    arrow.lineTo(10.5, 14.5);
    arrow.lineTo(5.5, 14.5);
    arrow.lineTo(5.5, 9.5);
    arrow.lineTo(2, 9.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 150), 0.8));
    p.setBrush(QColor(70, 140, 230));
    p.drawPath(arrow);
}

QPixmap Draw(int image)
{
    QPixmap pixmap(kGrid * kScale, kGrid * kScale);
    // Filling with transparency keeps everything outside the drawing see-through. Without the
    // fill, the new pixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling after the render hints makes every drawing function work in grid units, not pixels.
    p.scale(kScale, kScale);
    switch (image) {
    case 1: Folder(p); break;
    case 2: Close(p); break;
    case 3: Door(p); break;
    case 4: Check(p); break;
    case 5: Pencil(p); break;
    case 6: Board(p); break;
    case 7: Envelope(p); break;
    case 8: Network(p); break;
    case 9: SortOrder(p, 1); break;
    case 10: SortOrder(p, 2); break;
    case 11: SortOrder(p, 3); break;
    case 12: Scissors(p); break;
    case 13: Magnifier(p); break;
    case 14: Arrow(p, true); break;
    case 15: Arrow(p, false); break;
    // Any number outside 1 to 15 falls here and gives a plain outlined square.
    default:
        p.setPen(QPen(kOutline, 0.8));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        break;
    }
    return pixmap;
}

QPixmap Greyed(const QPixmap& pixmap)
{
    // Converting to ARGB32 lets each scan line be read as an array of QRgb.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grey maps luminance 0..255 onto 128..255, and alpha drops to two thirds. An
            // opaque black pixel becomes grey 128 with alpha 170, and a transparent pixel stays
            // transparent.
            int gray = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) * 2 / 3);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ToolIcon(int image)
{
    QPixmap pixmap = Draw(image);
    QIcon icon(pixmap);
    // The normal state shows the drawing, and the Disabled state shows the greyed copy.
    icon.addPixmap(Greyed(pixmap), QIcon::Disabled);
    return icon;
}

QIcon GreyedToolIcon(int image)
{
    QPixmap greyed = Greyed(Draw(image));
    QIcon icon(greyed);
    // The greyed pixmap serves both the normal and the Disabled state, so the button looks faded
    // even while it is enabled.
    icon.addPixmap(greyed, QIcon::Disabled);
    return icon;
}

QPixmap PicturePixmap(const std::string& name, int width, int height)
{
    // A zero or negative size gives a null pixmap without any painting.
    if (width <= 0 || height <= 0) return {};
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The name "leftarrow" paints only the arrow and returns. Every other name gets the rounded
    // box and page, and "about" also gets its red text.
    if (name == "leftarrow") {
        // A thick arrow pointing left, to the list an add button fills.
        const double w = width, h = height;
        QPainterPath arrow;
        // Each point is a fraction of the size. At 40 by 40 the tip is at (3.2, 20) and the shaft
        // spans x 20 to 36.8 and y 13.6 to 26.4.
        arrow.moveTo(w * 0.08, h * 0.5);
        arrow.lineTo(w * 0.5, h * 0.12);
        arrow.lineTo(w * 0.5, h * 0.34);
        arrow.lineTo(w * 0.92, h * 0.34);
        arrow.lineTo(w * 0.92, h * 0.66);
        arrow.lineTo(w * 0.5, h * 0.66);
        arrow.lineTo(w * 0.5, h * 0.88);
        arrow.closeSubpath();
        p.setPen(QPen(QColor(20, 60, 20), 1));
        p.setBrush(QColor(60, 160, 60));
        p.drawPath(arrow);
        p.end();
        return pixmap;
    }
    // The box is inset by one pixel so the one-pixel outline stays inside the pixmap. Its corner
    // radii are one eighth of each side.
    QRectF box(1, 1, width - 2, height - 2);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor(70, 130, 220));
    gradient.setColorAt(1, QColor(20, 50, 120));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(box, width / 8.0, height / 8.0);
    // A log page with lines of text.
    QRectF page(box.left() + box.width() * 0.22, box.top() + box.height() * 0.15, box.width() * 0.56,
                box.height() * 0.7);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(page);
    // The line width grows as height / 40 but never falls below 1.
    p.setPen(QPen(QColor(120, 120, 120), qMax(1.0, height / 40.0)));
    for (int i = 1; i <= 4; ++i) {
        // The lines sit at 1/6 to 4/6 of the page height, which leaves the lower third of the page
        // free for the "about" text.
        double y = page.top() + page.height() * i / 6.0;
        p.drawLine(QPointF(page.left() + page.width() * 0.12, y), QPointF(page.right() - page.width() * 0.12, y));
    }
    if (name == "about") {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // The font is one fifth of the height with an 8-pixel floor: a height of 60 gives 12 px,
        // and a height of 30 gives 8 px.
        font.setPixelSize(qMax(8, height / 5));
        p.setFont(font);
        p.setPen(QColor(200, 30, 30));
        p.drawText(QRectF(page.left(), page.bottom() - page.height() * 0.36, page.width(), page.height() * 0.34),
                   Qt::AlignCenter, QStringLiteral("97"));
    }
    return pixmap;
}

} // namespace qtui

// The toolbar pictures as vector drawings; the build records them as resources,
// so that the program shapes no text to show its toolbar.
#include "app/pictures/toolbarpictures.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/commandids.h"

namespace pageloom {

namespace {

// Every picture is drawn on a 24x22 grid, the size of the button face. Outlines sit on
// half-pixel coordinates and filled bars on whole ones, so the 1x rendering stays sharp.
constexpr qreal kGridWidth = 24.0;
constexpr qreal kGridHeight = 22.0;

// One palette for all the pictures: kInk draws the outlines, and kMuted the lines of text that
// should stay in the background.
const QColor kInk(0x26, 0x32, 0x38);
const QColor kAccent(0x1b, 0x7f, 0xa6);
const QColor kAccentLight(0xcd, 0xe7, 0xf2);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kShade(0xdd, 0xe4, 0xe8);
const QColor kMetal(0xb0, 0xbe, 0xc5);
const QColor kMuted(0x8a, 0x9b, 0xa5);
const QColor kWarm(0xf4, 0xbb, 0x3a);
const QColor kWarmDark(0xd6, 0x91, 0x1c);
const QColor kWarmLight(0xfa, 0xe6, 0xa8);
const QColor kRed(0xc8, 0x3c, 0x2f);
const QColor kGreen(0x3c, 0x9a, 0x58);
const QColor kWood(0x9a, 0x6a, 0x48);

using Painting = std::function<void(QPainter&)>;

// Takes the four edges, where QRectF itself takes a corner and a size: span(4.5, 1.5, 17.5, 20.5)
// is 13 wide and 19 high.
QRectF span(qreal left, qreal top, qreal right, qreal bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// A stroke lies half on each side of its path, so a 1-wide line at x 4.5 fills exactly 4 to 5. The
// round caps reach half the width beyond the end points.
QPen pen(const QColor& colour, qreal width = 1.0) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the outline open; without this the edge from the last point back to the
    // first would be filled along but not stroked.
    path.closeSubpath();
    return path;
}

// Leaves its pen and brush set on the painter, as the other helpers do. Code that draws directly
// after a helper must set both itself.
void outlined(QPainter& p, const QPainterPath& path, const QColor& fill) {
    p.setPen(pen(kInk));
    p.setBrush(fill);
    p.drawPath(path);
}

void outlinedRect(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 0.0) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    outlined(p, path, fill);
}

void filledRect(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
}

// A line of text or a rule: a filled bar rather than a stroke, so its ends stay square.
void bar(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& colour, qreal width = 2.0) {
    // y is the middle of the bar, not its top: y 14.5 with width 1 fills 14 to 15.
    filledRect(p, QRectF(x1, y - width / 2, x2 - x1, width), colour);
}

void dot(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// A sheet of paper with its top right corner turned down.
void page(QPainter& p, const QRectF& r, qreal fold, const QColor& fill = kPaper) {
    const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    // The sheet is a rectangle with its corner cut off, and the flap is a triangle laid over the
    // cut. For span(4.5, 1.5, 17.5, 20.5) and a fold of 5, the cut runs from (12.5, 1.5) to (17.5,
    // 6.5).
    outlined(p, polygon({{l, t}, {rt - fold, t}, {rt, t + fold}, {rt, b}, {l, b}}), fill);
    outlined(p, polygon({{rt - fold, t}, {rt - fold, t + fold}, {rt, t + fold}}), kShade);
}

// A piece of text in one colour; several pieces share a baseline and are fitted together.
struct Run {
    QString text;
    QColor colour;
    // Size relative to the other runs of the same lettering; the final size comes from the box
    // they are fitted to.
    qreal scale = 1.0;
};

// The glyph outlines are fitted to their ink, not the font's line box, so letters fill the
// button the same way whatever font is installed. The italic face has serifs: a sans italic
// "I" is a bare slanted stroke.
void lettering(QPainter& p, const QList<Run>& runs, const QRectF& box, bool italic = false) {
    QFont font(italic ? QStringLiteral("Serif") : QStringLiteral("Sans Serif"));
    font.setStyleHint(italic ? QFont::Serif : QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setItalic(italic);
    QList<QPainterPath> paths;
    QRectF ink;
    qreal x = 0;
    for (const Run& run : runs) {
        QFont f = font;
        // 100 pixels is only a working size, large enough for rounding to matter little; the fit
        // below rescales the outlines. A run with scale 0.75 is set at 75.
        f.setPixelSize(qRound(100 * run.scale));
        QPainterPath path;
        path.addText(x, 0, f, run.text);
        // The next run starts where this one's advance ends, so spacing follows the font although
        // the fit goes by the ink.
        x += QFontMetricsF(f).horizontalAdvance(run.text);
        ink = ink.united(path.boundingRect());
        paths << path;
    }
    // Text without ink, such as an empty string, draws nothing; going on would divide by zero.
    if (ink.isEmpty()) return;
    // The smaller ratio keeps the letters' proportions and all of them inside the box. Ink of 70
    // by 70 in a box of 14 by 17 gives min(0.2, 0.24), so it is drawn 14 by 14 and centred.
    const qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform fit;
    // The last call applies first to a point: the ink's centre moves to the origin, is scaled
    // there, and then moves to the centre of the box.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(s, s);
    fit.translate(-ink.center().x(), -ink.center().y());
    p.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        p.setBrush(runs[i].colour);
        p.drawPath(fit.map(paths[i]));
    }
}

// The closure holds its own copies of the runs and the box, because it is kept in the table long
// after this call has returned.
Painting letters(QList<Run> runs, QRectF box, bool italic = false) {
    return [runs = std::move(runs), box, italic](QPainter& p) { lettering(p, runs, box, italic); };
}

// --- The top row: files, clipboard and the insert dialogs.

void drawNew(QPainter& p) {
    page(p, span(4.5, 1.5, 17.5, 20.5), 5);
    p.setPen(pen(kInk));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(17.5, 16.5), 4.5, 4.5);
    // Both bars of the plus are centred on the disc at (17.5, 16.5): this one spans 15 to 20
    // across, the next 14 to 19 down.
    filledRect(p, QRectF(15.0, 15.7, 5.0, 1.6), kPaper);
    filledRect(p, QRectF(16.7, 14.0, 1.6, 5.0), kPaper);
}

void drawOpen(QPainter& p) {
    // Painted from back to front: the folder's back, the sheet, then the front flap, which hides
    // the sheet's lower end. Another order would take the sheet out of the folder.
    outlined(p,
             polygon({{2.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {18.5, 6.5}, {18.5, 18.5}, {2.5, 18.5}}),
             kWarmDark);
    outlinedRect(p, span(5.5, 2.5, 15.5, 12.0), kPaper);
    outlined(p, polygon({{6.5, 10.5}, {22.5, 10.5}, {18.5, 18.5}, {2.5, 18.5}}), kWarm);
}

void drawSave(QPainter& p) {
    outlined(p, polygon({{3.5, 2.5}, {17.5, 2.5}, {20.5, 5.5}, {20.5, 19.5}, {3.5, 19.5}}),
             kAccent);
    outlinedRect(p, span(7.5, 2.5, 15.5, 8.5), kMetal);
    filledRect(p, QRectF(12.0, 3.5, 2.0, 4.0), kInk);
    outlinedRect(p, span(6.5, 11.5, 17.5, 19.5), kPaper);
    bar(p, 8.5, 15.5, 14.5, kMuted, 1.0);
    bar(p, 8.5, 15.5, 16.5, kMuted, 1.0);
}

void drawPrinter(QPainter& p) {
    outlinedRect(p, span(6.5, 1.5, 17.5, 9.5), kPaper);
    // The body covers the lower end of the sheet going in, and the sheet coming out is painted
    // over the body in turn.
    outlinedRect(p, span(2.5, 8.5, 21.5, 16.5), kMetal, 2.0);
    dot(p, {18.5, 11.0}, 1.0, kGreen);
    outlinedRect(p, span(6.5, 13.5, 17.5, 20.5), kPaper);
    bar(p, 8.5, 15.5, 16.0, kMuted, 1.0);
    bar(p, 8.5, 13.5, 18.0, kMuted, 1.0);
}

// One scissor blade: a long thin wedge from the handle to its point.
void blade(QPainter& p, QPointF base, QPointF tip, qreal halfWidth) {
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    // `along` turned by a right angle and cut to halfWidth, giving the two corners at the handle
    // end. For base (9.6, 13.8) and tip (17.0, 1.5) the length is about 14.35 and `across` about
    // (1.29, 0.77). base and tip must differ, or the length is zero.
    const QPointF across(-along.y() / length * halfWidth, along.x() / length * halfWidth);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kMetal);
    p.drawPath(polygon({base + across, tip, base - across}));
}

void drawCut(QPainter& p) {
    blade(p, {9.6, 13.8}, {17.0, 1.5}, 1.5);
    blade(p, {14.4, 13.8}, {7.0, 1.5}, 1.5);
    // The blades mirror each other about x 12 and cross there at about y 9.8, which is where the
    // pivot goes.
    dot(p, {12.0, 9.8}, 1.0, kInk);
    p.setPen(pen(kAccent, 2.0));
    p.setBrush(Qt::NoBrush);
    // The handles are rings, so the brush must be off; the dot before them left it set to ink.
    p.drawEllipse(QPointF(7.5, 16.8), 3.0, 3.0);
    p.drawEllipse(QPointF(16.5, 16.8), 3.0, 3.0);
}

void drawCopy(QPainter& p) {
    page(p, span(2.5, 1.5, 13.5, 15.5), 3, kAccentLight);
    // The front sheet comes second so that it overlaps the one behind.
    page(p, span(8.5, 6.5, 20.5, 20.5), 3);
    for (qreal y : {11.0, 13.5, 16.0}) bar(p, 10.5, 18.5, y, kMuted, 1.0);
    bar(p, 10.5, 15.5, 18.5, kMuted, 1.0);
}

void drawPaste(QPainter& p) {
    outlinedRect(p, span(3.5, 3.5, 17.5, 20.5), kWood, 1.5);
    page(p, span(9.5, 8.5, 20.5, 21.5), 3);
    for (qreal y : {13.0, 15.5, 18.0}) bar(p, 11.5, 18.5, y, kMuted, 1.0);
    outlinedRect(p, span(6.5, 1.5, 14.5, 5.5), kMetal, 1.0);
}

void drawBody(QPainter& p) {
    page(p, span(3.5, 1.5, 20.5, 20.5), 4);
    // The corners lie 6 apart and the squares are 5 wide, so the 1-wide outlines of neighbours
    // just touch.
    const std::pair<QPointF, QColor> swatches[] = {
        {{6.5, 6.5}, kRed}, {{12.5, 6.5}, kGreen}, {{6.5, 12.5}, kAccent}, {{12.5, 12.5}, kWarm}};
    for (const auto& [corner, colour] : swatches)
        outlinedRect(p, QRectF(corner, QSizeF(5, 5)), colour);
}

void drawListing(QPainter& p) {
    // An outer list with a nested one: square bullets outside, round ones within.
    const std::pair<qreal, bool> rows[] = {{3.5, false}, {8.5, true}, {13.5, true}, {18.5, false}};
    for (const auto& [y, nested] : rows) {
        if (nested) {
            dot(p, {9.5, y}, 1.5, kAccent);
            bar(p, 12.0, 21.0, y, kMuted);
        } else {
            filledRect(p, QRectF(2.0, y - 1.5, 3.0, 3.0), kAccent);
            bar(p, 7.0, 22.0, y, kInk);
        }
    }
}

void drawForms(QPainter& p) {
    outlinedRect(p, span(1.5, 1.5, 22.5, 20.5), kPaper, 1.0);
    outlinedRect(p, span(1.5, 1.5, 22.5, 5.5), kAccent, 1.0);
    outlinedRect(p, span(4.5, 8.5, 19.5, 12.5), kPaper);
    // A text cursor standing in the entry field drawn before it.
    filledRect(p, QRectF(6.0, 9.5, 1.0, 2.0), kInk);
    outlinedRect(p, span(11.5, 15.0, 19.5, 18.5), kShade, 1.5);
}

void drawTable(QPainter& p) {
    const QRectF grid = span(2.5, 3.5, 21.5, 18.5);
    filledRect(p, grid, kPaper);
    filledRect(p, span(2.5, 3.5, 21.5, 8.5), kAccentLight);
    // Set after the fills, since filledRect leaves the painter without a pen, and the grid lines
    // need one.
    p.setPen(pen(kInk));
    for (qreal x : {8.5, 15.5}) p.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    for (qreal y : {8.5, 13.5}) p.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    // Without this, drawRect would use the brush left by the fills and paint over the cells and
    // lines.
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid);
}

void drawLinks(QPainter& p) {
    // Two links along a diagonal. The dark one is redrawn over its upper crossing so the
    // two pass through each other instead of lying flat.
    p.translate(12.0, 11.0);
    // From here on x runs from lower left to upper right, so both links can be given as upright
    // rectangles. The turn is not undone here; drawToolbarPicture restores the painter.
    p.rotate(-45.0);
    auto link = [&](const QRectF& r, const QColor& colour, qreal width) {
        p.setPen(pen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, 3.25, 3.25);
    };
    const QRectF dark(-10.75, -3.25, 12.5, 6.5);
    const QRectF teal(-1.75, -3.25, 12.5, 6.5);
    link(dark, kInk, 2.2);
    // A wider paper-coloured stroke first leaves a gap of (3.4 - 2.2) / 2 = 0.6 on each side of
    // the teal link where it passes over the dark one.
    link(teal, kPaper, 3.4);
    link(teal, kAccent, 2.2);
    // The ink is clipped a little wider than its rim, so no light seam shows at the clip edge.
    p.setClipRect(QRectF(-4.0, -6.0, 8.0, 6.0));
    link(dark, kPaper, 3.4);
    // setClipRect replaces the clip before it rather than narrowing it, so this larger area takes
    // full effect.
    p.setClipRect(QRectF(-4.5, -6.0, 9.0, 6.8));
    link(dark, kInk, 2.2);
    p.setClipping(false);
}

void drawImage(QPainter& p) {
    const QRectF frame = span(1.5, 3.5, 22.5, 18.5);
    filledRect(p, frame, kAccentLight);
    // The hills reach from 1.0 to 23.0 and down to 19.0, past the frame, and the clip trims them
    // to it. It is lifted before the frame is stroked, or the outer half of that outline would be
    // cut away.
    p.setClipRect(frame);
    dot(p, {17.0, 8.0}, 2.5, kWarm);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(polygon({{1.0, 19.0}, {8.0, 9.0}, {12.5, 14.5}, {15.5, 11.5}, {23.0, 19.0}}));
    p.setClipping(false);
    p.setPen(pen(kInk));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void drawLine(QPainter& p) {
    outlinedRect(p, span(2.5, 4.5, 21.5, 7.5), kAccent);
    outlinedRect(p, span(2.5, 12.5, 21.5, 18.5), kWarmLight);
    for (int i = 0; i < 8; ++i) {
        // Ticks stand at x 5, 7 and so on to 19, long and short by turns, beginning with a long
        // one.
        const qreal length = i % 2 == 0 ? 3.5 : 2.0;
        filledRect(p, QRectF(5.0 + 2 * i, 13.0, 1.0, length), kInk);
    }
}

void drawCharacter(QPainter& p) {
    outlinedRect(p, span(1.5, 1.5, 22.5, 20.5), kPaper, 2.5);
    lettering(p, {{QStringLiteral("\u03A9"), kAccent}}, QRectF(5.0, 4.5, 14.0, 13.0));
}

void drawUnTags(QPainter& p) {
    QPainterPath brackets;
    // Two open polylines in one path: they are not closed, so each stays an angle bracket instead
    // of becoming a triangle.
    brackets.addPolygon(QPolygonF({{8.5, 5.0}, {3.0, 11.0}, {8.5, 17.0}}));
    brackets.addPolygon(QPolygonF({{15.5, 5.0}, {21.0, 11.0}, {15.5, 17.0}}));
    p.setPen(pen(kInk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brackets);
    const QLineF strike(QPointF(3.5, 19.0), QPointF(20.5, 3.0));
    // The paper stroke under the red one clears a rim of (4.6 - 2.4) / 2 = 1.1 on each side, which
    // keeps the strike apart from the brackets it crosses.
    p.setPen(pen(kPaper, 4.6));
    p.drawLine(strike);
    p.setPen(pen(kRed, 2.4));
    p.drawLine(strike);
}

void drawExit(QPainter& p) {
    outlinedRect(p, span(3.5, 1.5, 13.5, 20.5), kInk);
    // The door leaf covers the left of the dark doorway. Its free edge is 2 lower at the top and 1
    // lower at the bottom than the hinge side, so it seems to swing open.
    outlined(p, polygon({{3.5, 1.5}, {9.5, 3.5}, {9.5, 21.5}, {3.5, 20.5}}), kWood);
    dot(p, {8.1, 12.0}, 0.9, kWarm);
    // A light rim so the arrow reads against the dark doorway.
    p.setPen(pen(kPaper, 1.2));
    p.setBrush(kAccent);
    p.drawPath(polygon({{11.0, 9.6},
                        {17.0, 9.6},
                        {17.0, 6.0},
                        {22.8, 11.0},
                        {17.0, 16.0},
                        {17.0, 12.4},
                        {11.0, 12.4}}));
}

// --- The bottom row: the tag buttons.

void drawUnderLine(QPainter& p) {
    lettering(p, {{QStringLiteral("U"), kInk}}, QRectF(5.0, 1.5, 14.0, 14.5));
    bar(p, 4.0, 20.0, 19.0, kAccent, 2.5);
}

void drawNumberList(QPainter& p) {
    const std::pair<qreal, const char*> rows[] = {{4.0, "1"}, {11.0, "2"}, {18.0, "3"}};
    for (const auto& [y, digit] : rows) {
        // Each digit is fitted on its own to a box centred on its row: for y 4 the box runs from
        // 0.75 to 7.25.
        lettering(p, {{QString::fromLatin1(digit), kAccent}}, QRectF(1.0, y - 3.25, 5.5, 6.5));
        filledRect(p, QRectF(6.5, y + 1.5, 1.5, 1.5), kAccent);
        bar(p, 10.0, 22.0, y, kInk);
    }
}

void drawBulletList(QPainter& p) {
    for (qreal y : {4.0, 11.0, 18.0}) {
        dot(p, {4.5, y}, 2.0, kAccent);
        bar(p, 9.0, 22.0, y, kInk);
    }
}

void drawDefinitionList(QPainter& p) {
    // Terms flush left and heavy, their descriptions indented beneath.
    bar(p, 2.0, 13.0, 3.5, kInk, 2.5);
    bar(p, 7.0, 22.0, 7.5, kMuted);
    bar(p, 2.0, 11.0, 12.5, kInk, 2.5);
    bar(p, 7.0, 22.0, 16.5, kMuted);
    bar(p, 7.0, 17.0, 20.0, kMuted);
}

void drawCenter(QPainter& p) {
    const std::pair<qreal, qreal> rows[] = {{3.5, 18.0}, {8.5, 10.0}, {13.5, 16.0}, {18.5, 8.0}};
    // Each bar is spread evenly about x 12, the middle of the grid: a width of 18 runs from 3 to
    // 21.
    for (const auto& [y, width] : rows) bar(p, 12.0 - width / 2, 12.0 + width / 2, y, kInk);
}

void drawLineBreak(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(19.5, 3.0);
    hook.lineTo(19.5, 13.0);
    hook.lineTo(8.0, 13.0);
    // Not the shared pen helper: flat caps and a mitred join keep the hook square. It ends at x
    // 8.0, inside the arrow head whose base is at 8.5, so no gap shows between them.
    p.setPen(QPen(kAccent, 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(polygon({{2.5, 13.0}, {8.5, 7.5}, {8.5, 18.5}}));
}

void drawHR(QPainter& p) {
    bar(p, 3.0, 21.0, 3.5, kMuted, 1.5);
    bar(p, 3.0, 15.0, 6.5, kMuted, 1.5);
    bar(p, 1.0, 23.0, 11.0, kInk, 3.0);
    bar(p, 3.0, 21.0, 15.5, kMuted, 1.5);
    bar(p, 3.0, 17.0, 18.5, kMuted, 1.5);
}

// Maps each button's object name to its painting. Plain draw functions and the closures made by
// letters() both fit Painting, so a picture that is only text needs no function of its own. A new
// picture needs an entry here to be listed and drawn.
QHash<QString, Painting> buildPictures() {
    QHash<QString, Painting> table{
        {QLatin1String(ids::imgNew), drawNew},
        {QLatin1String(ids::imgOpen), drawOpen},
        {QLatin1String(ids::imgSave), drawSave},
        {QLatin1String(ids::imgPrinter), drawPrinter},
        {QLatin1String(ids::imgCut), drawCut},
        {QLatin1String(ids::imgCopy), drawCopy},
        {QLatin1String(ids::imgPaste), drawPaste},
        {QLatin1String(ids::imgBody), drawBody},
        {QLatin1String(ids::imgListing), drawListing},
        {QLatin1String(ids::imgForms), drawForms},
        {QLatin1String(ids::imgTable), drawTable},
        {QLatin1String(ids::imgLinks), drawLinks},
        {QLatin1String(ids::imgImage), drawImage},
        {QLatin1String(ids::imgLine), drawLine},
        {QLatin1String(ids::imgCharacter), drawCharacter},
        {QLatin1String(ids::imgUnTags), drawUnTags},
        {QLatin1String(ids::imgExit), drawExit},
        {QLatin1String(ids::imgParagraph),
         letters({{QStringLiteral("\u00B6"), kInk}}, QRectF(5.0, 2.0, 14.0, 18.0))},
        {QLatin1String(ids::imgBold),
         letters({{QStringLiteral("B"), kInk}}, QRectF(5.0, 2.5, 14.0, 17.0))},
        {QLatin1String(ids::imgItalic),
         letters({{QStringLiteral("I"), kInk}}, QRectF(5.0, 2.5, 14.0, 17.0), true)},
        {QLatin1String(ids::imgUnderLine), drawUnderLine},
        {QLatin1String(ids::imgNumberList), drawNumberList},
        {QLatin1String(ids::imgBulletList), drawBulletList},
        {QLatin1String(ids::imgDefinitionList), drawDefinitionList},
        {QLatin1String(ids::imgLI),
         letters({{QStringLiteral("LI"), kInk}}, QRectF(2.0, 3.0, 20.0, 16.0))},
        {QLatin1String(ids::imgCenter), drawCenter},
        {QLatin1String(ids::imgLineBreak), drawLineBreak},
        {QLatin1String(ids::imgHR), drawHR},
    };
    // In order of level, since the loop takes the entry at level - 1.
    const char* const headings[] = {ids::imgH1, ids::imgH2, ids::imgH3,
                                    ids::imgH4, ids::imgH5, ids::imgH6};
    for (int level = 1; level <= 6; ++level) {
        // The letter and its digit are fitted as one piece on a shared baseline, with the digit
        // set at three quarters of the letter's font size.
        table.insert(QLatin1String(headings[level - 1]),
                     letters({{QStringLiteral("H"), kInk}, {QString::number(level), kAccent, 0.75}},
                             QRectF(1.0, 3.0, 22.0, 16.0)));
    }
    return table;
}

const QHash<QString, Painting>& pictures() {
    // Built at the first call and shared by later ones; it never changes afterwards, so iterators
    // into it stay valid.
    static const QHash<QString, Painting> table = buildPictures();
    return table;
}

}  // namespace

// The names come in the hash's order, which is not fixed; a caller that needs a steady order must
// sort them.
QStringList toolbarPictureNames() { return pictures().keys(); }

// Looks the painting up, maps the 24 by 22 grid onto rect and lets the painting draw in grid
// units. An unknown name returns before the painter is touched.
bool drawToolbarPicture(const QString& name, QPainter& painter, const QRectF& rect) {
    const auto it = pictures().constFind(name);
    if (it == pictures().constEnd()) return false;
    // Paintings leave pens, brushes and even a rotation behind; the matching restore() keeps these
    // from the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The tighter side decides: a rect of 48 by 33 gives min(2, 1.5), so the picture is 36 by 33
    // with 6 free on the left and right.
    const qreal s = std::min(rect.width() / kGridWidth, rect.height() / kGridHeight);
    painter.translate(rect.center());
    painter.scale(s, s);
    // Last of the three but first to act on a point: it puts the grid's middle, (12, 11), at the
    // origin, so that scaling keeps the picture centred in rect.
    painter.translate(-kGridWidth / 2, -kGridHeight / 2);
    (*it)(painter);
    painter.restore();
    return true;
}

}  // namespace pageloom

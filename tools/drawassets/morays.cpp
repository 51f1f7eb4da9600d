// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "morays.h"
#include "anatomy.h"
#include "fishart.h"
#include "fishkit.h"

#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

// The moray both morays are built from.

namespace fishart {

using namespace fishkit;

namespace {

// The long head of a moray, snout at the origin: low over the snout, rising
// behind the small eye into the bulging jaw muscles, running on flush into
// the neck at the neck's own depth, so the outline runs on without a step
// (`r` is half the neck's depth), the throat swollen by `jowl`. The mouth
// stands open as a moray breathes, the lower jaw dropped at its tip. A
// rounder `brow` domes the snout and forehead into one smooth rise.
QPainterPath morayHead(double r, double jowl, double brow)
{
    return smoothClosedPath({{0, -1 - brow * 0.1 * r},
                             {7 - brow * 2, -(0.4 + brow * 0.12) * r},
                             {22, -(0.62 + brow * 0.16) * r},
                             {44, -(1.06 + brow * 0.08) * r},
                             {68, -1.3 * r - (jowl - 1) * 0.3 * r},
                             {90, -1.2 * r},
                             {100, -1.14 * r},
                             {108, -0.8 * r},
                             {108, 0.8 * r},
                             {100, 1.14 * r},
                             {90, 1.14 * r * jowl},
                             {74, 1.16 * r * jowl},
                             {50, 1.02 * r * jowl},
                             {26, 0.8 * r},
                             {9, 0.7 * r},
                             {3.5, 0.6 * r},
                             {4, 0.42 * r},
                             {1, 0.14 * r}});
}

// A point `across` (a share of the girth) off the middle of `neck` at `t`,
// towards the light from the upper left when `across` is negative.
QPointF besideNeck(const QPainterPath &neck, double t, double across)
{
    const QPointF d =
        neck.pointAtPercent(std::min(1.0, t + 0.01)) - neck.pointAtPercent(std::max(0.0, t - 0.01));
    QPointF n = QPointF(-d.y(), d.x()) / std::max(1e-9, std::hypot(d.x(), d.y()));
    if (n.x() * 0.5 + n.y() > 0)
        n = -n;
    return neck.pointAtPercent(t) - n * across;
}

// The neck as a thick, muscled body rather than a flat band: a broad
// highlight along the lit side swelling over each muscle block, and the far
// side falling into shadow.
void paintMuscle(QPainter &p, const QPainterPath &neck, double girth, QColor skin)
{
    const auto side = [&neck](double across) {
        QPainterPath path(besideNeck(neck, 0.25, across));
        for (int i = 1; i <= 24; ++i)
            path.lineTo(besideNeck(neck, 0.25 + 0.75 * i / 24, across));
        return path;
    };
    // Fading out at both ends, so that neither the hole nor the head shows a seam;
    // light and shade blend into the skin so spots stay as dark as they are.
    const QPointF from = neck.pointAtPercent(0.25), to = neck.pointAtPercent(1);
    // Each band fades over its own stretch: faint bands fading together would
    // stack their few alpha steps into creases across the neck.
    const auto band = [&](const QPainterPath &path, QColor colour, double width, int i) {
        QLinearGradient fade(from, to);
        fade.setColorAt(0.0, withAlpha(colour, 0));
        fade.setColorAt(0.2 + i * 0.018, colour);
        fade.setColorAt(0.3 + i * 0.02, colour);
        fade.setColorAt(1.0, withAlpha(colour, 0));
        p.strokePath(path, QPen(fade, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    };
    const Saved s(p);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Many faint bands rather than a few strong ones, so that no step shows.
    for (int i = 0; i < 12; ++i)
        band(side(0.36), withAlpha(skin.darker(170), 14), girth * (0.36 - i * 0.027), i);
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    for (int i = 0; i < 12; ++i)
        band(side(-0.22), QColor(255, 255, 255, 11), girth * (0.42 - i * 0.03), i);
    for (int i = 0; i < 6; ++i)
        paintGlow(p, besideNeck(neck, 0.35 + i * 0.11, -0.18), girth * 0.26,
                  QColor(255, 255, 255, 90));
}

// The top and bottom of the body in each column of a grid `scale` times finer
// than the picture, smoothed so that the outline's pixel steps do not show.
struct Depth
{
    QRectF area;
    double scale = 2.0;
    std::vector<double> top, bottom;

    // How far down the body `pt` lies, from 0 on the back to 1 on the belly.
    double at(QPointF pt) const
    {
        const int x = std::clamp(int((pt.x() - area.left()) * scale), 0, int(top.size()) - 1);
        const double y = (pt.y() - area.top()) * scale;
        return std::clamp((y - top[x]) / std::max(1.0, bottom[x] - top[x]), 0.0, 1.0);
    }
};

Depth depthOf(const QPainterPath &body, double scale)
{
    Depth d{body.boundingRect(), scale, {}, {}};
    QImage mask((d.area.size() * scale).toSize() + QSize(1, 1), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.scale(scale, scale);
        mp.translate(-d.area.topLeft());
        mp.fillPath(body, Qt::black);
    }
    std::vector<double> top(mask.width(), -1), bottom(mask.width(), -1);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (row[x] > 127) {
                if (top[x] < 0)
                    top[x] = y;
                bottom[x] = y + 1;
            }
    }
    d.top.assign(mask.width(), 0);
    d.bottom.assign(mask.width(), 0);
    for (int x = 0; x < mask.width(); ++x) {
        double t = 0, b = 0;
        int n = 0;
        for (int i = std::max(0, x - 4); i <= std::min(mask.width() - 1, x + 4); ++i)
            if (top[i] >= 0) {
                t += top[i];
                b += bottom[i];
                ++n;
            }
        if (n > 0) {
            d.top[x] = t / n;
            d.bottom[x] = b / n;
        }
    }
    return d;
}

// A green moray's colour is a yellow mucus over dark blue skin, never quite
// even: soft patches, more yellow where the back catches the light and
// olive-dark towards the belly.
void paintMottle(QPainter &p, const QPainterPath &body, const Depth &depth, QColor back)
{
    const Saved s(p);
    p.setClipPath(body, Qt::IntersectClip);
    QRandomGenerator rng(2424);
    for (const QPointF &pt : spreadPoints(body, 5.5, 2.4, 2425)) {
        const double u = depth.at(pt);
        const bool lit = rng.generateDouble() > 0.25 + u * 0.6;
        const QColor tint = lit ? QColor(196, 184, 62) : back.darker(190);
        paintGlow(p, pt, 2.5 + rng.generateDouble() * 4.5,
                  withAlpha(tint, 10 + int(rng.generateDouble() * 18)));
    }
}

// The thick, rounded body in one light: lit along the back with a soft
// yellow-tinged highlight band, darkening over the flank into the belly.
void paintRoundness(QPainter &p, const QPainterPath &body, const Depth &depth)
{
    QImage layer(int(depth.top.size()), int(depth.area.height() * depth.scale) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        for (size_t x = 0; x < depth.top.size(); ++x) {
            const double top = depth.top[x], bottom = depth.bottom[x];
            if (bottom - top < 2)
                continue;
            QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
            g.setColorAt(0.0, QColor(255, 236, 150, 40));
            g.setColorAt(0.2, QColor(255, 236, 150, 150));
            g.setColorAt(0.38, QColor(255, 236, 150, 40));
            g.setColorAt(0.55, QColor(128, 128, 128, 0));
            g.setColorAt(0.8, QColor(20, 28, 10, 110));
            g.setColorAt(1.0, QColor(8, 12, 4, 170));
            lp.fillRect(QRectF(double(x), top, 1, bottom - top), g);
        }
    }
    const Saved s(p);
    p.setClipPath(body, Qt::IntersectClip);
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.drawImage(QRectF(depth.area.topLeft(), QSizeF(layer.size()) / depth.scale), layer);
}

} // namespace

void paintMoray(QPainter &p, const Moray &m)
{
    const double r = m.girth / 2 / m.size;
    const auto at = [&m](double x, double y) {
        return m.snout + QPointF(x * m.length, y) * m.size;
    };
    QTransform place;
    place.translate(m.snout.x(), m.snout.y());
    place.scale(m.size * m.length, m.size);
    const QPainterPath head = place.map(morayHead(r, m.jowl, m.brow));
    const bool spotted = m.spots.alpha() > 0;
    const QColor line = m.belly.darker(180);
    const double g = m.girth;
    const auto outward = [&m](double t) {
        const QPointF d = m.neck.pointAtPercent(std::min(1.0, t + 0.01)) -
                          m.neck.pointAtPercent(std::max(0.0, t - 0.01));
        return QPointF(-d.y(), d.x()) / std::max(1e-9, std::hypot(d.x(), d.y()));
    };
    // Deepest over the gills just behind the head, the body narrows slowly
    // towards the hole; the belly falls away sooner than the arched back, so
    // back and belly never run parallel.
    const auto back = [g](double t) { return g / 2 * (0.92 + 0.22 * t); };
    const auto belly = [g](double t) { return g / 2 * (0.84 + 0.3 * t * t); };
    QPolygonF backLine, bellyLine;
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        backLine << m.neck.pointAtPercent(t) + outward(t) * back(t);
        bellyLine.prepend(m.neck.pointAtPercent(t) - outward(t) * belly(t));
    }
    QPainterPath trunk;
    trunk.addPolygon(backLine << bellyLine);
    trunk.closeSubpath();
    const QPainterPath eel = trunk.united(head);

    // The dorsal fin, a thick fold of the body's own skin, rises low just
    // behind the head over the gill opening and runs along the whole back
    // into the hole, about a quarter of the body's depth, its free edge
    // gently wavy. The body, painted after it, hides its root.
    const double finStart = m.neck.percentAtLength(
        m.neck.length() - QLineF(m.neck.pointAtPercent(1), at(102, 0)).length());
    const double finLength = m.neck.length() * finStart;
    const auto finHeight = [&](double u) {
        const double rise = std::min(1.0, u / 0.4), first = std::min(1.0, u / 0.16);
        const double deep = std::clamp((1 - u) / 0.25, 0.0, 1.0);
        const double s = u * finLength;
        return g * 0.27 * (0.6 + 0.4 * rise * rise * (3 - 2 * rise)) * first * (2 - first) * deep *
               (2 - deep) * (1 + 0.07 * std::sin(s / 7.0) + 0.04 * std::sin(s / 3.1 + 1.3));
    };
    QPolygonF finOutline, finBase, inHole, inHoleBase;
    std::vector<QPointF> finEdge, finRoot;
    bool entered = false;
    for (int i = 0; i <= 96; ++i) {
        const double u = i / 96.0, t = finStart * (1 - u);
        const QPointF c = m.neck.pointAtPercent(t), n = outward(t);
        finEdge.push_back(c + n * (back(t) + finHeight(u)));
        finRoot.push_back(c + n * back(t));
        finOutline << finEdge.back();
        finBase.prepend(c + n * (back(t) - 0.08 * g));
        entered = entered || m.den.contains(finEdge.back());
        if (entered) {
            inHole << finEdge.back();
            inHoleBase.prepend(finBase.front());
        }
    }
    QPainterPath fin, hidden;
    fin.addPolygon(finOutline << finBase);
    fin.closeSubpath();
    // Once inside the hole the fin is seen only through its mouth.
    hidden.addPolygon(inHole << inHoleBase);
    hidden.closeSubpath();
    const QPainterPath dorsal = fin.subtracted(hidden.subtracted(m.den)).subtracted(eel);
    QPainterPath finMargin(finEdge.front()), finJoin(finRoot.front());
    for (size_t i = 1; i < finEdge.size(); ++i) {
        finMargin.lineTo(finEdge[i]);
        finJoin.lineTo(finRoot[i]);
    }
    // The fin takes the body's own colours, graded down the body as it is.
    const QRectF bodyBox = eel.boundingRect();
    QLinearGradient bodyShade(bodyBox.topLeft(), bodyBox.bottomLeft());
    bodyShade.setColorAt(0.0, m.back.lighter(112));
    bodyShade.setColorAt(0.4, m.back);
    bodyShade.setColorAt(1.0, m.belly);
    {
        // Painted on a layer of its own, so that the thin skin of its free
        // edge can let a little of the water through.
        QImage layer(p.device()->width(), p.device()->height(),
                     QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter fp(&layer);
            fp.setRenderHints(p.renderHints());
            fp.setTransform(p.transform());
            fp.fillPath(dorsal, bodyShade);
            // Lit from above like the top of the back.
            fp.setCompositionMode(QPainter::CompositionMode_SoftLight);
            fp.fillPath(dorsal, QColor(255, 255, 255, 70));
            fp.setCompositionMode(QPainter::CompositionMode_SourceOver);
            fp.setClipPath(dorsal);
            // The fleshy base is as thick as the back and rounds off into it
            // in shade.
            for (int i = 0; i < 5; ++i)
                fp.strokePath(finJoin, QPen(withAlpha(line, 16), g * (0.22 - i * 0.035),
                                            Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            if (spotted) {
                // The body's spots run on over the fin as large as on the back.
                QRandomGenerator rng(4605);
                const double reach = QLineF(m.snout, m.neck.pointAtPercent(0)).length();
                for (const QPointF &pt : spreadPoints(dorsal, 4.4, 1.8, 4606)) {
                    const double t = std::min(1.0, QLineF(m.snout, pt).length() / reach);
                    const double big = rng.generateDouble();
                    const double rad = (0.4 + t * 1.25) * (big > 0.85  ? 1.9
                                                           : big > 0.6 ? 1.15
                                                                       : 0.45 + big * 0.55);
                    paintDisc(fp, pt, rad * (1.0 + 0.35 * rng.generateDouble()), rad, m.spots);
                }
            }
            // A spotted eel's fin is edged a little darker; a green eel's
            // edge turns a little yellow.
            QColor edge = spotted ? m.spots : m.back.lighter(128);
            if (!spotted)
                edge.setHsv(std::max(0, edge.hsvHue() - 12),
                            std::min(255, edge.hsvSaturation() + 25), edge.value());
            for (int i = 0; i < 6; ++i)
                fp.strokePath(finMargin,
                              QPen(withAlpha(edge, spotted ? 16 : 28), g * (0.1 - i * 0.015),
                                   Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            fp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            for (int i = 0; i < 6; ++i)
                fp.strokePath(finMargin, QPen(QColor(0, 0, 0, 22), g * (0.16 - i * 0.025),
                                              Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        const Saved s(p);
        p.resetTransform();
        p.drawImage(0, 0, layer);
    }
    anatomy::paintShadedEdge(p, dorsal, withAlpha(line, 70), 1.0);

    fillBody(p, eel, m.back.lighter(112), m.back, m.belly, 0.4);
    const QPointF hole = m.neck.pointAtPercent(0);
    const Depth depth = spotted ? Depth{} : depthOf(eel, 2.0);
    if (!spotted)
        paintMottle(p, eel, depth, m.back);
    if (spotted) {
        // Fine freckles on the snout grow into larger, uneven blotches along
        // the body, with small ones crowded between them.
        const Saved c(p);
        p.setClipPath(eel, Qt::IntersectClip);
        QRandomGenerator rng(46);
        const double reach = QLineF(m.snout, hole).length();
        for (const QPointF &pt : spreadPoints(eel, 4.4, 1.8, 4646)) {
            const double t = std::min(1.0, QLineF(m.snout, pt).length() / reach);
            const double big = rng.generateDouble();
            const double rad = (0.4 + t * 1.25) * (big > 0.85  ? 1.9
                                                   : big > 0.6 ? 1.15
                                                               : 0.45 + big * 0.55);
            const double stretch = 1.0 + rng.generateDouble() * 0.35;
            paintDisc(p, pt, rad * stretch, rad, m.spots);
            // The larger spots run together with a neighbour into blotches.
            if (big > 0.7) {
                const double a = rng.generateDouble() * 2 * std::numbers::pi;
                paintDisc(p, pt + QPointF(std::cos(a), std::sin(a)) * rad * 1.15, rad * 0.75,
                          rad * 0.65, m.spots);
            }
        }
        // On the head the freckles crowd closer still, finest on the snout.
        for (const QPointF &pt : spreadPoints(head, 2.7, 1.1, 4647)) {
            const double t = std::min(1.0, QLineF(m.snout, pt).length() / reach);
            const double rad = (0.3 + t * 0.9) * (0.5 + 0.6 * rng.generateDouble());
            paintDisc(p, pt, rad * (1.0 + 0.3 * rng.generateDouble()), rad, m.spots);
        }
    }
    {
        const Saved s(p);
        p.setClipPath(eel, Qt::IntersectClip);
        // Loose skin folds lengthwise under the heavy throat.
        for (int i = 0; i < 3; ++i)
            stroke(p,
                   curveThrough({at(46 + i * 6, (0.7 + i * 0.14) * r * m.jowl),
                                 at(70 + i * 4, (0.8 + i * 0.13) * r * m.jowl),
                                 at(92, (0.74 + i * 0.12) * r)}),
                   withAlpha(line, 55 - i * 10), 1.0);
        // The bulge of the jaw muscles behind the eye.
        paintGlow(p, at(66, -0.45 * r), 18 * m.size, withAlpha(m.back.lighter(140), 110));
        shadeBody(p, eel, withAlpha(line, 170), 0.9);
        paintMuscle(p, m.neck, g, m.back);
        {
            // The head rounded too, the crown lit and the throat in shade,
            // fading out along the neck so that no seam shows where they meet.
            const QRectF area = head.boundingRect().adjusted(0, 0, 60 * m.size, 0);
            QLinearGradient round(at(0, -1.1 * r), at(0, 1.1 * r));
            round.setColorAt(0.0, QColor(255, 255, 255, 110));
            round.setColorAt(0.35, QColor(255, 255, 255, 0));
            round.setColorAt(0.6, QColor(128, 128, 128, 0));
            round.setColorAt(1.0, QColor(0, 0, 0, 120));
            QLinearGradient fade(QPointF(at(80, 0).x(), 0), QPointF(area.right(), 0));
            fade.setColorAt(0, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            QImage layer((area.size() * 2).toSize() + QSize(1, 1),
                         QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            {
                QPainter lp(&layer);
                lp.scale(2, 2);
                lp.translate(-area.topLeft());
                lp.fillRect(area, round);
                lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                lp.fillRect(area, fade);
            }
            const Saved h(p);
            p.setCompositionMode(QPainter::CompositionMode_SoftLight);
            p.drawImage(area, layer);
        }
        if (!spotted) {
            paintRoundness(p, eel, depth);
            // The throat swells out below the jaw muscles.
            p.setCompositionMode(QPainter::CompositionMode_SoftLight);
            paintGlow(p, at(78, 0.72 * r * m.jowl), 13 * m.size, QColor(255, 255, 255, 80));
            // Soft wrinkles across the neck where it bends behind the head.
            for (int i = 0; i < 3; ++i) {
                const QPainterPath fold =
                    curveThrough({at(106 + i * 9, -1.05 * r), at(110 + i * 9, -0.7 * r),
                                  at(109 + i * 8, -0.3 * r)});
                p.setCompositionMode(QPainter::CompositionMode_Multiply);
                for (int k = 0; k < 3; ++k)
                    p.strokePath(fold, QPen(withAlpha(line, 9 - i * 2), (3.6 - k) * m.size,
                                            Qt::SolidLine, Qt::RoundCap));
                p.setCompositionMode(QPainter::CompositionMode_SoftLight);
                for (int k = 0; k < 3; ++k)
                    p.strokePath(fold.translated(2.2 * m.size, 0),
                                 QPen(QColor(255, 255, 255, 16), (3.2 - k) * m.size, Qt::SolidLine,
                                      Qt::RoundCap));
            }
        }
    }
    {
        // A soft crease where the fin's skin joins the back, fading in
        // behind the head.
        const Saved s(p);
        p.setClipPath(eel.united(dorsal), Qt::IntersectClip);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        QLinearGradient crease(finRoot.front(), finRoot[finRoot.size() / 6]);
        crease.setColorAt(0, withAlpha(m.back.darker(150), 0));
        crease.setColorAt(1, withAlpha(m.back.darker(150), 22));
        for (int i = 0; i < 5; ++i)
            p.strokePath(finJoin, QPen(crease, g * (0.13 - i * 0.022), Qt::SolidLine, Qt::FlatCap,
                                       Qt::RoundJoin));
    }
    if (m.bend > 0) {
        // On the inside of the bend the skin of the muscular body bunches
        // into a few soft folds across it.
        const Saved s(p);
        p.setClipPath(eel, Qt::IntersectClip);
        for (int i = 0; i < 4; ++i) {
            const double t = m.bend + (i - 1.5) * 0.045;
            const QPointF c = m.neck.pointAtPercent(t);
            const QPointF chord =
                (m.neck.pointAtPercent(t - 0.05) + m.neck.pointAtPercent(t + 0.05)) / 2 - c;
            QPointF inside = outward(t);
            if (QPointF::dotProduct(inside, chord) < 0)
                inside = -inside;
            const QPointF along(inside.y(), -inside.x());
            const double half = QPointF::dotProduct(inside, outward(t)) > 0 ? back(t) : belly(t);
            const QPointF edge = c + inside * half * 1.02;
            const QPointF deep = c + inside * half * (0.35 + 0.15 * (i % 2));
            const QPainterPath fold = curve(edge, (edge + deep) / 2 + along * 2.4, deep);
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.strokePath(fold, QPen(withAlpha(line, 85), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.setCompositionMode(QPainter::CompositionMode_SoftLight);
            p.strokePath(fold.translated(along * 2.0),
                         QPen(QColor(255, 255, 255, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
        }
    }
    {
        // Where the body goes back into the hole it stays solid: its own
        // colour sinks into shade along its length, multiplied down rather
        // than laid over with black, so the cave never shows through it and
        // the rock of the rim, painted later, hides where it goes in.
        const Saved s(p);
        p.setClipPath(eel.united(dorsal), Qt::IntersectClip);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        // Out in the open the body is in full light: the shade begins only
        // where the body passes the rim of the hole.
        double rim = 0.34;
        for (double t = 0.98; t > 0.02; t -= 0.01)
            if (m.den.contains(m.neck.pointAtPercent(t))) {
                rim = std::min(0.98, t + 0.02);
                break;
            }
        const QPointF out = m.neck.pointAtPercent(rim), deep = m.neck.pointAtPercent(0.02);
        QLinearGradient dark(out, deep);
        dark.setColorAt(0.0, QColor(255, 255, 255));
        dark.setColorAt(0.15, QColor(170, 168, 160));
        dark.setColorAt(0.45, QColor(72, 69, 64));
        dark.setColorAt(0.8, QColor(30, 28, 26));
        dark.setColorAt(1.0, QColor(18, 17, 16));
        p.fillRect(m.den.boundingRect().adjusted(-g * 2, -g * 2, g, g), dark);
    }

    // The gape stands open as the moray breathes, running from the snout to
    // well behind the eye, both jaws curved and the lower one hooked up a
    // little at its tip: the mouth lined with teeth rooted inside the
    // lips, which hide their bases; the lower lip pale where it catches the
    // light.
    const QPointF corner = at(58, 0.3 * r);
    const QPointF upper = at(2, 0.15 * r), lower = at(4.5, 0.36 * r);
    const QPainterPath mouth =
        smoothClosedPath({upper, at(20, 0.19 * r), at(40, 0.25 * r), corner, at(42, 0.46 * r),
                          at(24, 0.6 * r), at(11, 0.58 * r), lower});
    {
        // Inside, a pale pinkish-grey palate behind the snout darkens into
        // the deep throat at the corner.
        QLinearGradient inside(upper, corner);
        inside.setColorAt(0, QColor(168, 128, 126));
        inside.setColorAt(0.28, QColor(104, 68, 70));
        inside.setColorAt(0.58, QColor(42, 26, 27));
        inside.setColorAt(1, QColor(12, 9, 9));
        p.fillPath(mouth, inside);
    }
    {
        const Saved s(p);
        p.setClipPath(mouth, Qt::IntersectClip);
        // The floor of the mouth lies in the shade of the upper jaw.
        QLinearGradient floor(at(0, 0.2 * r), at(0, 0.6 * r));
        floor.setColorAt(0, QColor(12, 9, 9, 0));
        floor.setColorAt(1, QColor(12, 9, 9, 120));
        p.fillRect(mouth.boundingRect(), floor);
        // Small conical teeth curved back towards the throat, uneven in size
        // and spacing, a few larger ones at the front of the upper jaw; their
        // bases hide under the lips and those further back sink into shade.
        QRandomGenerator rng(2424);
        const QPainterPath upperGum =
            curveThrough({upper, at(20, 0.2 * r), at(40, 0.26 * r), corner});
        const QPainterPath lowerGum =
            curveThrough({lower, at(11, 0.57 * r), at(24, 0.59 * r), at(42, 0.45 * r), corner});
        for (const auto &[gum, down] : {std::pair{&upperGum, 1.0}, std::pair{&lowerGum, -1.0}}) {
            for (double t = 0.03; t < 0.8; t += 0.05 + 0.04 * rng.generateDouble()) {
                const double front = down > 0 && t < 0.14 ? 2.4 - t * 10 : 1.0;
                const double len =
                    (1.9 + 1.3 * rng.generateDouble()) * front * (1.1 - t * 0.6) * m.size;
                const QPointF b = gum->pointAtPercent(t);
                const double half = len * 0.28;
                QPainterPath tooth(b + QPointF(-half, 0));
                tooth.quadTo(b + QPointF(-half * 0.2, down * len * 0.6),
                             b + QPointF(half * 1.1, down * len));
                tooth.quadTo(b + QPointF(half * 0.9, down * len * 0.45), b + QPointF(half, 0));
                tooth.closeSubpath();
                const int fade = int(255 * std::clamp(1.15 - t * 1.1, 0.25, 1.0));
                QLinearGradient enamel(b, b + QPointF(0, down * len));
                enamel.setColorAt(0, QColor(150, 138, 124, fade));
                enamel.setColorAt(1, QColor(240, 236, 222, fade));
                p.fillPath(tooth, enamel);
            }
        }
        QLinearGradient gloom(at(24, 0), corner);
        gloom.setColorAt(0, QColor(12, 9, 9, 0));
        gloom.setColorAt(1, QColor(12, 9, 9, 200));
        p.fillRect(mouth.boundingRect().adjusted(-6, -6, 6, 6), gloom);
        // The lips overhang the teeth and shade them.
        stroke(p, curveThrough({upper, at(20, 0.19 * r), at(40, 0.25 * r), corner}),
               QColor(12, 9, 9, 110), 2.0 * m.size);
        stroke(p, curveThrough({lower, at(11, 0.58 * r), at(24, 0.6 * r), at(42, 0.46 * r)}),
               QColor(12, 9, 9, 100), 1.6 * m.size);
    }
    // Fleshy lips, thickest at the snout and thinning into the corner.
    const QPainterPath upperLip = curveThrough({upper, at(20, 0.16 * r), at(40, 0.22 * r), corner});
    const QPainterPath lowerLip =
        curveThrough({lower, at(11, 0.6 * r), at(24, 0.62 * r), at(42, 0.48 * r), corner});
    const QPainterPath lowerFlesh = ribbon(lowerLip, {3.6 * m.size, 1.2 * m.size});
    const QPainterPath upperFlesh = ribbon(upperLip, {4.2 * m.size, 1.4 * m.size});
    fillBody(p, lowerFlesh, withAlpha(m.belly, 190), withAlpha(m.belly.darker(108), 190),
             withAlpha(m.belly.darker(125), 190));
    stroke(p, lowerFlesh, withAlpha(line, 80), 0.5);
    // Translucent, so a spotted eel's spots run on over its lips.
    fillBody(p, upperFlesh, withAlpha(m.back.lighter(108), 190), withAlpha(m.back, 190),
             withAlpha(m.back.darker(125), 190));
    stroke(p, upperFlesh, withAlpha(line, 90), 0.5);
    {
        // The jaw muscle bulges behind the eye over the corner of the mouth,
        // its lower edge falling into a soft shadow.
        const Saved s(p);
        p.setClipPath(head, Qt::IntersectClip);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        for (int i = 0; i < 4; ++i)
            stroke(p,
                   curveThrough(
                       {at(44, -0.1 * r), at(60, 0.12 * r), at(78, 0.1 * r), at(90, -0.2 * r)}),
                   withAlpha(line, 9), (14 - i * 3) * m.size);
        p.setCompositionMode(QPainter::CompositionMode_SoftLight);
        paintGlow(p, at(64, -0.3 * r), 14 * m.size, QColor(255, 255, 255, 70));
    }
    {
        // The fleshy upper lip catches the light along its top, the snout is
        // lit on top, the heavy muscles behind the eye and over the gills
        // swell out, and a shallow crease runs back from the corner of the
        // mouth below them.
        const Saved s(p);
        p.setClipPath(head.united(upperFlesh), Qt::IntersectClip);
        p.setCompositionMode(QPainter::CompositionMode_SoftLight);
        stroke(p, upperLip.translated(0, -1.2 * m.size), QColor(255, 255, 255, 170), 1.8 * m.size);
        paintGlow(p, at(12, -0.42 * r), 9 * m.size, QColor(255, 255, 255, 110));
        paintGlow(p, at(92, -0.35 * r), 16 * m.size, QColor(255, 255, 255, 70));
        const QPainterPath crease =
            curveThrough({corner + QPointF(1, 0) * m.size, at(64, 0.36 * r), at(71, 0.34 * r)});
        stroke(p, crease.translated(0, 1.1 * m.size), QColor(255, 255, 255, 60), 1.4 * m.size);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        stroke(p, crease, withAlpha(line, 70), 1.1 * m.size);
        paintGlow(p, at(94, 0.45 * r), 14 * m.size, withAlpha(line, 40));
    }
    // A row of small sensory pores along each jaw, each a dark pit with a
    // pale rim.
    for (const auto &[x, y] : {std::pair{9.0, 0.02},
                               {16.0, 0.04},
                               {24.0, 0.06},
                               {33.0, 0.09},
                               {12.0, 0.72},
                               {21.0, 0.75},
                               {31.0, 0.74},
                               {41.0, 0.66}}) {
        paintDisc(p, at(x, y * r) + QPointF(0, 0.3 * m.size), 0.75 * m.size, 0.55 * m.size,
                  withAlpha(m.back.lighter(135), 110));
        paintDisc(p, at(x, y * r), 0.55 * m.size, 0.42 * m.size, withAlpha(line.darker(150), 170));
    }
    // A groove marks the lower jaw's heavy underside.
    stroke(p, curveThrough({at(8, 0.66 * r), at(36, 0.78 * r), at(62, 0.86 * r * m.jowl)}),
           withAlpha(line, 90), 1.0);
    // The gill opening is only a small hole behind the head.
    paintDisc(p, at(104, 0.35 * r), 1.3 * m.size, 0.9 * m.size, withAlpha(line.darker(150), 100));
    if (!spotted) {
        // On the plain green skin its pale rim shows it as an opening.
        stroke(p, curve(at(102, 0.46 * r), at(104.5, 0.5 * r), at(106.5, 0.42 * r)),
               QColor(214, 210, 120, 80), 0.7 * m.size);
        paintDisc(p, at(104, 0.37 * r), 1.7 * m.size, 1.1 * m.size,
                  withAlpha(line.darker(170), 110));
    }
    // A pair of short front nostril tubes near the tip of the snout, low
    // over the lip and pointing forward, the far one half hidden behind the
    // snout; the rear nostrils are plain pores above the eyes.
    const double nose = (0.3 + m.brow * 0.12) * r;
    for (const auto &[base, end, far] : {std::tuple{at(6.5, -nose), at(4, -nose - 0.08 * r), true},
                                         std::tuple{at(5, -0.06 * r), at(2.2, -0.1 * r), false}}) {
        const QPainterPath nostril =
            ribbon(curve(base, (base + end) / 2 + QPointF(0.2, -0.3) * m.size, end),
                   {1.8 * m.size, 1.3 * m.size});
        const QColor skin = far ? m.back.darker(110) : m.back.lighter(106);
        fillBody(p, nostril, skin, skin.darker(106), skin.darker(116));
        stroke(p, nostril, withAlpha(line, far ? 70 : 100), 0.4);
        paintDisc(p, end, 0.45 * m.size, 0.4 * m.size, withAlpha(line.darker(160), 200));
    }
    // The eye small and high on the long head, just under its upper profile.
    paintDisc(p, at(27, -0.72 * r), 0.8 * m.size, 0.6 * m.size, withAlpha(line.darker(140), 120));
    anatomy::paintNaturalEye(p, at(30, -0.5 * r), 3.8 * m.size / m.length, QColor(150, 134, 70),
                             0.54);
}

} // namespace fishart

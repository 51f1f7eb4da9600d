// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rays.h"

#include "fishart.h"
#include "fishkit.h"

#include <QImage>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The Yellow Stingray, seen from above resting on the sand.

namespace fishart {

using namespace fishkit;
using namespace rays;

namespace {

// The ray on the sand seen from above, head up, around the origin of a
// frame moved to `at` and turned by `turn` degrees.
struct Stingray
{
    QPointF at;
    double turn = 0.0;
    QPainterPath disc;        // the round disc alone
    QPainterPath outline;     // disc, pelvic fins and tail in one smooth edge
    QPainterPath fin;         // the caudal fin fold round the tail's end
    QPainterPath tailLine;    // from under the disc to the tip
    std::vector<double> tail; // its width at even steps along tailLine
    double stingAt = 0.2;     // where the sting sits along the tail
    QColor colour;
    QPointF eye; // the right eye; the left one mirrors it
    double eyeSize = 3.0;
    double sting = 10.0; // length of the sting
    QRectF body;         // the raised head and trunk in the middle of the disc
};

// The Yellow Stingray's skin seen close: the golden ground crowded with
// round pale yellow spots, and between them only faint, thin, broken dark
// squiggles and small freckles that never close round a spot, so the skin
// reads as a fine mottle rather than a net. The marks are even on the skin
// laid flat, so foreshortened on the trunk's slopes; they shrink, fade and
// soften out on the thin rim and are a little darker over the raised middle.
void paintVermiculation(QPainter &p, const QPainterPath &area, const Stingray &ray, QColor dark,
                        QColor pale)
{
    constexpr double cell = 5.5, perUnit = 4.0;
    const QPointF trunk = ray.body.center(), middle(0, -6);
    const double hw = ray.body.width() / 2, hh = ray.body.height() / 2;
    const QRectF rim = ray.disc.boundingRect();
    const auto flatten = [&](QPointF c) {
        // Down the slopes round the trunk more skin lies under each step.
        const QPointF d = c - trunk;
        const double r = std::max(1e-6, std::hypot(d.x() / hw, d.y() / hh));
        const double slope = 0.35 * 0.25 * std::sqrt(std::numbers::pi) / 2 *
                             (std::erf((r - 0.9) / 0.25) + std::erf(0.9 / 0.25));
        c = trunk + d * ((r + slope) / r);
        // Towards the rim and down the tail the marks shrink a little.
        const QPointF m = c - middle;
        const double e = std::max(1e-6, std::hypot(m.x(), m.y())), knee = 90;
        const double s = e <= knee ? e + 0.25 * e * e * e / (3 * 60 * 60)
                                   : knee + 0.25 * knee * knee * knee / (3 * 60 * 60) +
                                         (1 + 0.25 * knee * knee / (60 * 60)) * (e - knee);
        return middle + m * (s / e);
    };
    const auto mix = [](int i, int j, quint32 salt) {
        quint32 h = quint32(i) * 73856093u ^ quint32(j) * 19349663u ^ salt * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xffffu) / 65535.0;
    };
    const QRectF box = area.boundingRect();
    QImage skin(int(box.width() * perUnit) + 1, int(box.height() * perUnit) + 1,
                QImage::Format_ARGB32_Premultiplied);
    skin.fill(Qt::transparent);
    // Smooth value noise: the squiggles run along its middle contour.
    const auto noise = [&](QPointF q, quint32 salt) {
        const int i = int(std::floor(q.x())), j = int(std::floor(q.y()));
        const double fx = q.x() - i, fy = q.y() - j;
        const double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
        const double top = mix(i, j, salt) * (1 - u) + mix(i + 1, j, salt) * u;
        const double bottom = mix(i, j + 1, salt) * (1 - u) + mix(i + 1, j + 1, salt) * u;
        return top * (1 - v) + bottom * v;
    };
    const auto field = [&](QPointF q) {
        return noise(q / 3.2, 7) + 0.3 * noise(q / 1.6, 8) - 0.65;
    };
    const auto smooth = [](double a, double b, double x) {
        const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    // The cell whose seed lies nearest to `q`, and how far it is.
    struct Near
    {
        double f1 = 1e9;
        int ni = 0, nj = 0;
    };
    const auto nearest = [&](QPointF q) {
        Near n;
        const int gi = int(std::floor(q.x())), gj = int(std::floor(q.y()));
        for (int j = gj - 1; j <= gj + 1; ++j)
            for (int i = gi - 1; i <= gi + 1; ++i) {
                const QPointF seed(i + 0.2 + 0.6 * mix(i, j, 1), j + 0.2 + 0.6 * mix(i, j, 2));
                const double f = std::hypot(q.x() - seed.x(), q.y() - seed.y());
                if (f < n.f1)
                    n.f1 = f, n.ni = i, n.nj = j;
            }
        return n;
    };
    for (int y = 0; y < skin.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(skin.scanLine(y));
        for (int x = 0; x < skin.width(); ++x) {
            const QPointF at = box.topLeft() + QPointF(x + 0.5, y + 0.5) / perUnit;
            const QPointF flat = flatten(at);
            const Near spots = nearest(flat / cell);
            // Out on the thin rim the marks fade and blur; over the raised
            // middle they darken a little. The tail keeps an even tone.
            const QPointF off = at - rim.center();
            const double reach =
                std::hypot(off.x() / (rim.width() / 2), off.y() / (rim.height() / 2));
            const double thin =
                smooth(0.72, 1.0, reach) * (1 - smooth(rim.bottom() - 8, rim.bottom() + 4, at.y()));
            const QPointF dome = at - trunk;
            const double raised =
                std::exp(-std::pow(dome.x() / hw, 2) - std::pow(dome.y() / hh, 2));
            const double tone = (1 - 0.55 * thin) * (0.85 + 0.25 * raised);
            const double aa = 0.35 + 0.3 * thin;
            // Down the tail and over its fin the lines and spots are finer.
            const double fine = 1 - 0.3 * smooth(rim.bottom() - 4, rim.bottom() + 24, at.y());
            // A squiggle is the noise's middle contour, shown only in short
            // stretches that taper out, so it never closes into a cell.
            const double f = field(flat), step = 0.25;
            const double gx = (field(flat + QPointF(step, 0)) - f) / step;
            const double gy = (field(flat + QPointF(0, step)) - f) / step;
            const double apart = std::abs(f) / std::max(1e-6, std::hypot(gx, gy));
            const double shown = smooth(0.46, 0.62, noise(flat / 4.5, 9));
            double ink =
                shown * (1 - smooth(0.32 * fine - aa * 0.6, 0.32 * fine + aa * 0.6, apart));
            // Small dark freckles sit in the gaps between the pale spots.
            const QPointF half = flat / cell + QPointF(0.5, 0.5);
            const Near gaps = nearest(half);
            if (mix(gaps.ni, gaps.nj, 6) < 0.55) {
                const double r = (0.6 + 0.35 * mix(gaps.ni, gaps.nj, 10)) * fine;
                ink = std::max(ink, 1.1 * (1 - smooth(r - aa, r + aa, gaps.f1 * cell)));
            }
            double light = 0.0;
            if (mix(spots.ni, spots.nj, 3) < 0.75) {
                const double spot = (1.05 + 0.4 * mix(spots.ni, spots.nj, 4)) * fine;
                light = 1 - smooth(spot - aa, spot + aa, spots.f1 * cell);
            }
            const double dye = ink * 0.34 * tone;
            light *= (1 - dye) * 0.8 * (1 - 0.4 * thin);
            const double a = std::min(1.0, dye + light);
            if (a <= 0)
                continue;
            const double w = dye / a;
            const auto channel = [&](int d, int l) { return int((d * w + l * (1 - w)) * a); };
            row[x] = qRgba(channel(dark.red(), pale.red()), channel(dark.green(), pale.green()),
                           channel(dark.blue(), pale.blue()), int(a * 255));
        }
    }
    const Saved s(p);
    p.setClipPath(area, Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(box.topLeft(), QSizeF(skin.size()) / perUnit), skin);
}

// The eye of a resting stingray seen from above: a small low dome of the
// skin `skin`, clear enough that the skin's pattern runs on over it, lit on
// its slope towards the light; a small dark pupil half under a thin fold of
// lid; and just behind it (towards +y) the spiracle, a shallow opening only
// a shade darker than the skin with its back rim catching the light, so the
// two read as parts of the disc, not as a face. `side` is -1 or 1.
void paintEye(QPainter &p, QPointF centre, double size, QColor skin, double side)
{
    const Saved s(p);
    p.setPen(Qt::NoPen);
    paintGlow(p, centre + QPointF(size * 0.35, size * 0.45), size * 1.1,
              withAlpha(skin.darker(140), 85));
    paintGlow(p, centre - QPointF(size * 0.3, size * 0.35), size * 0.9,
              withAlpha(skin.lighter(130), 115));
    // The eye looks out and up from the dome's outer slope.
    const QPointF ball = centre + QPointF(side * size * 0.12, size * 0.05);
    QRadialGradient iris(ball, size * 0.42);
    iris.setColorAt(0.0, withAlpha(skin.darker(150), 200));
    iris.setColorAt(1.0, withAlpha(skin.darker(120), 0));
    p.setBrush(iris);
    p.drawEllipse(ball, size * 0.42, size * 0.38);
    QRadialGradient pupil(ball, size * 0.24);
    pupil.setColorAt(0.0, QColor(34, 28, 18, 230));
    pupil.setColorAt(0.75, QColor(34, 28, 18, 200));
    pupil.setColorAt(1.0, QColor(34, 28, 18, 0));
    p.setBrush(pupil);
    p.drawEllipse(ball, size * 0.24, size * 0.2);
    // The lid folds down over the top of the pupil: a thin ridge of skin,
    // lit along its crest with a faint shade beneath.
    const QPainterPath lid =
        curve(ball + QPointF(-size * 0.4, size * 0.02), ball + QPointF(0, -size * 0.34),
              ball + QPointF(size * 0.4, size * 0.02));
    stroke(p, lid.translated(0, size * 0.07), withAlpha(skin.darker(150), 110), size * 0.1);
    stroke(p, lid, withAlpha(skin.lighter(135), 170), size * 0.09);
    // The spiracle: a shallow opening bowed forward, a soft shade in its
    // front half and a lit rim behind.
    const QPointF hole = centre + QPointF(side * size * 0.2, size * 1.25);
    const double half = size * 0.5, deep = size * 0.35;
    QPainterPath opening(hole + QPointF(-half, 0));
    opening.quadTo(hole + QPointF(0, -deep * 1.6), hole + QPointF(half, 0));
    opening.quadTo(hole + QPointF(0, -deep * 0.2), hole + QPointF(-half, 0));
    paintGlow(p, hole + QPointF(0, -deep * 0.4), size * 0.6, withAlpha(skin.darker(130), 45));
    p.setBrush(withAlpha(skin.darker(135), 90));
    p.drawPath(opening);
    stroke(p,
           curve(hole + QPointF(-half * 0.9, deep * 0.08), hole + QPointF(0, -deep * 0.1),
                 hole + QPointF(half * 0.9, deep * 0.08)),
           withAlpha(skin.lighter(125), 120), size * 0.12);
}

// The ray's skin carries the vermiculation in `dark` and `pale`.
void paintStingray(QPainter &p, const Stingray &ray, QColor dark, QColor pale)
{
    const Saved s(p);
    p.translate(ray.at);
    p.rotate(ray.turn);
    const QPainterPath &whole = ray.outline;
    // It lies on the sand, so no drop shadow: only the sand darkening along its rim.
    paintContactShadow(p, whole.united(ray.fin), QPointF(1.0, 1.4));
    {
        // The caudal fin is thin skin over fine rays: the sand shows
        // through it and it is palest at its rim.
        const Saved c(p);
        const QPainterPath &fin = ray.fin;
        const QPainterPath &stub = ray.tailLine;
        p.fillPath(fin, QColor(192, 158, 80, 175));
        p.setClipPath(fin, Qt::IntersectClip);
        for (int k = 4; k >= 1; --k)
            stroke(p, fin, QColor(236, 220, 176, 22), 1.2 * k);
        // The rays leave the tail's axis and slope back to the rim.
        const double length = stub.length();
        for (int i = 0; i <= 16; ++i) {
            const double t = 0.62 + 0.34 * i / 16;
            const double to = std::min(1.0, t + 8 / length);
            const QPointF start = stub.pointAtPercent(t);
            const QPointF a = stub.pointAtPercent(to - 0.01);
            const QPointF b = stub.pointAtPercent(std::min(1.0, to + 0.01));
            const QPointF d = (b - a) / QLineF(a, b).length();
            for (const double side : {-1.0, 1.0}) {
                const QPointF end = stub.pointAtPercent(to) + QPointF(d.y(), -d.x()) * side * 12;
                stroke(p, curve(start, (start + end) / 2, end),
                       withAlpha(dark, 16 + int(12 * std::abs(std::sin(i * 1.7 + side)))), 0.35);
            }
        }
        // Round the end of the fin the rays fan out from the tip.
        const QPointF hub = stub.pointAtPercent(0.97);
        const QPointF d = stub.pointAtPercent(1.0) - stub.pointAtPercent(0.96);
        const double heading = std::atan2(d.y(), d.x());
        for (int k = -3; k <= 3; ++k) {
            const double a = heading + k * 0.33;
            stroke(p,
                   curve(hub, hub + QPointF(std::cos(a), std::sin(a)) * 4,
                         hub + QPointF(std::cos(a), std::sin(a)) * 10),
                   withAlpha(dark, 20), 0.35);
        }
    }

    const QColor line = ray.colour.darker(170);
    // Disc, fins and tail are one skin: the same colour and one pattern
    // running over all of them.
    QRadialGradient g(QPointF(0, -6), ray.disc.boundingRect().width() * 0.55);
    g.setColorAt(0, ray.colour.darker(110));
    g.setColorAt(0.6, ray.colour);
    g.setColorAt(1, ray.colour);
    p.fillPath(whole, g);
    paintVermiculation(p, whole, ray, dark, pale);
    const QPointF light = QTransform().rotate(-ray.turn).map(QPointF(-0.64, -0.77));
    {
        // Head and trunk rise as a low dome in the middle of the disc and
        // slope down to the thin wings: lit on the slope towards the light,
        // in soft shade on the far one, both lost out on the flat wings.
        const Saved c(p);
        p.setClipPath(whole, Qt::IntersectClip);
        const QPointF body = ray.body.center();
        const double sx = ray.body.width() / ray.body.height();
        p.scale(sx, 1.0);
        const auto squeezed = [&](QPointF at) { return QPointF(at.x() / sx, at.y()); };
        const double reach = ray.body.height() * 0.5;
        paintGlow(p, squeezed(body - light * reach * 0.3), reach * 1.0,
                  withAlpha(line.darker(110), 85));
        paintGlow(p, squeezed(body + light * reach * 0.3), reach * 0.95,
                  QColor(255, 238, 176, 105));
        paintGlow(p, squeezed(body + light * reach * 0.45), reach * 0.45,
                  QColor(255, 246, 210, 50));
        // Where the far slope meets the wing the shade gathers in a soft
        // crescent that marks the edge of the raised trunk.
        const QPointF across(-light.y(), light.x());
        QPolygonF far{body + across * 200, body + across * 200 - light * 200,
                      body - across * 200 - light * 200, body - across * 200};
        QPainterPath farSide;
        farSide.addPolygon(QTransform::fromScale(1 / sx, 1).map(far));
        p.setClipPath(farSide, Qt::IntersectClip);
        QRadialGradient slope(squeezed(body), reach * 1.05);
        slope.setColorAt(0.7, withAlpha(line, 0));
        slope.setColorAt(0.88, withAlpha(line, 55));
        slope.setColorAt(1.0, withAlpha(line, 0));
        p.fillRect(
            QRectF(squeezed(body) - QPointF(reach * 2, reach * 2), QSizeF(reach * 4, reach * 4)),
            slope);
    }
    {
        // The spine makes a soft ridge down the middle of the trunk: a
        // lit strip on its side towards the light, a shaded one beyond.
        const Saved c(p);
        p.setClipPath(whole, Qt::IntersectClip);
        const double side = light.x() < 0 ? -1.0 : 1.0;
        const QPainterPath spine = curve(QPointF(0, -40), QPointF(0, 5), QPointF(0, 48));
        for (int k = 5; k >= 1; --k) {
            stroke(p, spine.translated(side * 2.2, 0), QColor(255, 240, 186, 5), 1.3 * k);
            stroke(p, spine.translated(-side * 2.6, 0), withAlpha(line, 4), 1.3 * k);
        }
    }
    {
        // The wings thin out to a margin the light shines through, paling
        // gently towards the edge; the tail is round and keeps its tone.
        const Saved c(p);
        QPainterPath wings;
        wings.addRect(whole.boundingRect().adjusted(-10, -10, 10, 0));
        wings = wings.subtracted(ribbon(ray.tailLine, ray.tail));
        p.setClipPath(whole.intersected(wings), Qt::IntersectClip);
        for (int k = 7; k >= 1; --k)
            stroke(p, whole, withAlpha(ray.colour.lighter(135), 9), 1.6 * k);
        stroke(p, whole, withAlpha(line, 60), 0.5);
    }
    {
        // The pelvic fins lie as two rounded lobes either side of the tail's
        // root, set off from the disc and the tail only by soft creases.
        const Saved c(p);
        p.setClipPath(whole, Qt::IntersectClip);
        for (const double x : {-1.0, 1.0}) {
            const QPainterPath crease =
                curve(QPointF(x * 24, 47), QPointF(x * 13, 50), QPointF(x * 9, 63));
            stroke(p, crease, withAlpha(line, 30), 2.4);
            stroke(p, crease.translated(-0.8, -0.8), QColor(255, 240, 190, 35), 1.0);
        }
    }
    {
        // The tail's stalk is round in section, so a soft light runs along
        // its side turned to the light and fades before the thin tip.
        const Saved c(p);
        p.setClipPath(ribbon(ray.tailLine, ray.tail).subtracted(ray.disc), Qt::IntersectClip);
        const double last = ray.tail.size() - 1.0;
        QPainterPath ridge;
        for (int i = 0; i <= 40; ++i) {
            const double t = 0.05 + 0.75 * i / 40.0;
            const QPointF a = ray.tailLine.pointAtPercent(std::max(0.0, t - 0.01));
            const QPointF b = ray.tailLine.pointAtPercent(t + 0.01);
            QPointF n(a.y() - b.y(), b.x() - a.x());
            n /= std::max(1e-9, std::hypot(n.x(), n.y()));
            if (QPointF::dotProduct(n, light) < 0)
                n = -n;
            const QPointF at =
                ray.tailLine.pointAtPercent(t) + n * ray.tail[size_t(t * last)] * 0.16;
            if (i == 0)
                ridge.moveTo(at);
            else
                ridge.lineTo(at);
        }
        for (int k = 4; k >= 1; --k)
            stroke(p, ridge, QColor(255, 238, 176, 16), 1.4 * k);
    }
    {
        // The pale horn sting lies along the tail's upper face, a little to
        // the lit side, ahead of the caudal fin.
        const double along = ray.stingAt;
        const QPointF root = ray.tailLine.pointAtPercent(along);
        const QPointF ahead = ray.tailLine.pointAtPercent(std::min(1.0, along + 0.12));
        const QPointF d = (ahead - root) / std::max(1e-6, QLineF(root, ahead).length());
        const QPointF lift = QPointF(-d.y(), d.x()) * ray.tail.front() * 0.06;
        paintSting(p, root + lift, ahead + lift, ray.sting, ray.colour, QColor(226, 204, 146));
    }

    for (const double x : {-1.0, 1.0})
        paintEye(p, QPointF(ray.eye.x() * x, ray.eye.y()), ray.eyeSize, ray.colour, x);
}

} // namespace

// A small round disc, yellow-brown under a fine mottle of dark and pale spots
// and squiggles, with a short thick tail ending in a fin.
void paintYellowStingray(QPainter &p, double w, double h)
{
    const Canvas canvas(p, w, h);
    // A disc no wider than a dinner plate: ripples a hand apart look broad beside it.
    paintSeabed(p, Canvas::frame, 46);

    const QColor dark(70, 50, 22), pale(246, 226, 140);
    // The tail is supple and lies on the sand in a gentle curve to one side.
    QPainterPath stub(QPointF(0, 50));
    stub.cubicTo(QPointF(2, 90), QPointF(15, 118), QPointF(24, 150));
    // Wide where it leaves the disc, it tapers evenly to a thin tip.
    const auto half = [](double t) { return 1.5 + 9.7 * (1 - t); };
    std::vector<double> tail, fold;
    constexpr int samples = 40;
    for (int i = 0; i <= samples; ++i) {
        const double t = double(i) / samples;
        tail.push_back(2 * half(t));
        // The caudal fin is a low fold of skin round the last third, never
        // wider than the tail where it begins.
        const double rise = std::clamp((t - 0.55) / 0.3, 0.0, 1.0);
        fold.push_back(2 * (half(t) + 2.6 * rise * rise * (3 - 2 * rise)));
    }
    // One edge runs from the disc round the pelvic lobes into the tail: a
    // little longer than wide, broadest a little ahead of the middle, the
    // snout only a blunt swelling.
    const auto rimAt = [](double t) {
        const double c = std::cos(t), s = std::sin(t);
        const double snout = 1.5 * std::pow(std::max(0.0, -s), 12);
        return QPointF(58 * c * (1 - 0.05 * s), -7.5 + 63.5 * s - snout);
    };
    constexpr int steps = 48;
    constexpr double pi = std::numbers::pi;
    std::vector<QPointF> rim;
    for (int i = 0; i < steps; ++i)
        rim.push_back(rimAt(2 * pi * i / steps));
    const QPainterPath disc = smoothClosedPath(rim.data(), steps);
    const auto edge = [&](double t, double side) {
        const QPointF a = stub.pointAtPercent(std::max(0.0, t - 0.01));
        const QPointF b = stub.pointAtPercent(std::min(1.0, t + 0.01));
        const QPointF n = QPointF(b.y() - a.y(), a.x() - b.x()) / QLineF(a, b).length();
        return stub.pointAtPercent(t) + n * side * half(t);
    };
    std::vector<QPointF> around;
    constexpr double gap = 0.5;
    for (int i = 0; i <= 40; ++i)
        around.push_back(rimAt(pi / 2 + gap + (2 * pi - 2 * gap) * i / 40));
    for (const QPointF q : {QPointF(22.4, 54.5), QPointF(19.4, 60.2), QPointF(14.2, 63.4)})
        around.push_back(q);
    for (int i = 0; i <= 16; ++i)
        around.push_back(edge(0.12 + 0.82 * i / 16, 1));
    around.push_back(stub.pointAtPercent(0.975));
    for (int i = 16; i >= 0; --i)
        around.push_back(edge(0.12 + 0.82 * i / 16, -1));
    for (const QPointF q : {QPointF(-14.2, 63.4), QPointF(-19.4, 60.2), QPointF(-22.4, 54.5)})
        around.push_back(q);
    const QPainterPath outline = smoothClosedPath(around.data(), int(around.size()));
    // The fin fold runs on a little past the tail's tip and narrows to a
    // rounded point, so the whole fin is lance-shaped.
    const QPointF tip = stub.pointAtPercent(1.0);
    const QPointF ahead =
        (tip - stub.pointAtPercent(0.97)) / QLineF(stub.pointAtPercent(0.97), tip).length();
    const QPointF across(-ahead.y(), ahead.x());
    const double last = fold.back() / 2;
    const QPainterPath end =
        smoothClosedPath({tip - ahead * 3 + across * last, tip + ahead * 2.5 + across * last * 0.75,
                          tip + ahead * 6.5, tip + ahead * 2.5 - across * last * 0.75,
                          tip - ahead * 3 - across * last});
    const QPainterPath fin = ribbon(stub, fold).united(end);
    const Stingray ray(QPointF(130, 92), -30, disc, outline, fin, stub, tail, 0.3,
                       QColor(184, 146, 62), QPointF(12, -38), 3.8, 20, QRectF(-26, -60, 52, 108));
    paintStingray(p, ray, dark, blend(pale, ray.colour, 0.25));
}

} // namespace fishart

// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "butterflyfish.h"
#include "fishart.h"
#include "fishkit.h"
#include "pigmentbands.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <utility>
#include <vector>

// The Banded Butterfly: a white disc crossed by three broad dark bands.

namespace fishart {

using namespace fishkit;

namespace {

// A soft fin's membrane of `colour`: a shade deeper where it grows from the
// body, thinner and more of the water showing through it towards its edge.
void paintMembrane(QPainter &p, const Fin &f, QColor colour)
{
    if (Silhouette::record(p, f.shape))
        return;
    const QPointF from = f.base.center();
    QLinearGradient sheet(from, farthestFrom(f.shape, from));
    sheet.setColorAt(0, colour.darker(110));
    sheet.setColorAt(0.5, colour);
    sheet.setColorAt(1, withAlpha(colour.lighter(103), colour.alpha() * 3 / 4));
    p.fillPath(f.shape, sheet);
}

// `spine` as a band of pigment `widths` wide over `area`, filled with
// `tone`: grown in the skin, its edges wander a little and blur over a
// scale's width.
void paintSkinBand(QPainter &p, const QPainterPath &area, const QPainterPath &spine,
                   const std::vector<double> &widths, const QBrush &tone, double seed)
{
    const Saved s(p);
    p.setClipPath(area, Qt::IntersectClip);
    for (const auto &[grow, share] :
         {std::pair{3.2, 0.22}, std::pair{1.6, 0.45}, std::pair{0.0, 1.0}}) {
        std::vector<double> w;
        for (const double v : widths)
            w.push_back(v + grow);
        p.setOpacity(share);
        p.fillPath(wanderingEdges(ribbon(spine, w), seed, 0.8), tone);
    }
}

// The soft rays of `f` where it stands clear of `body`, fine and evenly
// spaced: each a low ridge, shaded on one side and lit on the other, so that
// it shows on white membrane and dark pigment alike. A fin built without
// ray tips has `rays` spread along its edge. With `spines`, the stiff spines
// in front are drawn too, as stouter ridges.
void paintSoftRays(QPainter &p, const Fin &f, const QPainterPath &body, int rays,
                   bool spines = false)
{
    if (Silhouette::active(p))
        return;
    const std::vector<QPointF> tips = rayTips(f, rays);
    const Saved s(p);
    p.setClipPath(f.shape.subtracted(body), Qt::IntersectClip);
    const int count = int(tips.size());
    for (int i = spines ? 0 : f.spines; i < count; ++i) {
        const double w = i < f.spines ? 2.2 : 1.0;
        const QPointF root = f.base.pointAt((i + 0.5) / count);
        const QPointF d = tips[size_t(i)] - root;
        const QPainterPath ray =
            curve(root, root + d * 0.5 + QPointF(d.y(), -d.x()) * 0.03, tips[size_t(i)] + d * 0.05);
        stroke(p, QTransform::fromTranslate(0.3, 0.3).map(ray), QColor(0, 8, 24, 46), 0.45 * w);
        stroke(p, ray, QColor(255, 255, 255, 60), 0.35 * w);
    }
}
} // namespace

// White with three broad dark bands, the first through the eye and the last
// running out over the soft fins; dark-edged fins and a dark band on the tail.
// As a field guide draws it: a rounded, shaded disc of scaled body with thin
// rayed fins round it, the bands running on over the join onto the fins.
void paintBandedButterfly(QPainter &p, double w, double h)
{
    const Canvas canvas = reef(p, w, h, 0.35, Floor::Rock, {284, 228}, 50, QColor(180, 140, 80),
                               {24, 224}, 130, QColor(170, 80, 150));
    // A deep disc, somewhat square in profile: a high flat-topped back and
    // a full belly, and a short snout at mid-height.
    const BodyShape shape{{62, 128}, 164, 140, 0.56, 0.3, 0.24, 0.5, 0.14, 0.1, 0.7};
    Build b = butterfly({shape, 0.16, 0.24, 0.42, TailKind::Truncate, {32, 56}, 0.74, 0.18});
    // Fins of their own shape: the dorsal starts low over the nape as a row
    // of short spines, the membrane notched between their tips, and rises to
    // a rounded soft lobe at the rear top; the anal fin leads with three short
    // spines and ends in a rounded lobe. Each lobe curves smoothly down from
    // its crest into a small rounded corner short of the tail stalk, which
    // stands clear of them, so the fish is no plain circle.
    const auto out = [&](double along, int side, double rise) {
        return rimPoint(b.body, shape.at(along, 0), side) + QPointF(0, side * shape.depth * rise);
    };
    const auto back = [&](double along, int side, double rise, double by) {
        return out(along, side, rise) + QPointF(by, 0);
    };
    b.dorsal =
        spinyFin(out(0.27, -1, -0.03),
                 {out(0.3, -1, 0.07), out(0.4, -1, 0.11), out(0.52, -1, 0.14), out(0.66, -1, 0.2),
                  out(0.76, -1, 0.24), back(0.82, -1, 0.215, 3), back(0.87, -1, 0.16, 7),
                  back(0.9, -1, 0.09, 9), back(0.915, -1, 0.035, 5)},
                 out(0.92, -1, -0.02), 12, 22, 0.18);
    b.anal = spinyFin(out(0.5, 1, -0.03),
                      {out(0.53, 1, 0.06), out(0.58, 1, 0.11), out(0.68, 1, 0.19),
                       out(0.76, 1, 0.22), back(0.83, 1, 0.195, 3), back(0.875, 1, 0.14, 7),
                       back(0.9, 1, 0.08, 9), back(0.915, 1, 0.035, 5)},
                      out(0.92, 1, -0.02), 3, 18, 0.12);
    const QColor band(36, 30, 30);
    const QColor belly(50, 40, 36); // the bands a shade warmer low down
    const QColor white(240, 238, 232);
    const Livery look(white, white, QColor(110, 110, 110, 150), QColor(112, 104, 86), white,
                      QColor(60, 50, 40), 6);
    // The fins are thinner than the body: a little of the water shows
    // through them everywhere.
    const QColor membrane(222, 224, 224, 226);
    paintMembrane(p, b.caudal, membrane);
    const QPointF root = b.caudal.base.center();
    // The tail's band is pigment across the rays, its edges blurred.
    const QPainterPath across =
        curve(root + QPointF(20, -34), root + QPointF(16, 0), root + QPointF(20, 34));
    for (const auto &[width, alpha] : {std::pair{7.6, 60}, std::pair{5.2, 225}})
        strokeInside(p, b.caudal.shape, across, withAlpha(band, alpha), width);
    paintSoftRays(p, b.caudal, b.body, 12 + int(b.caudal.shape.boundingRect().height() / 24));
    for (const Fin *f : {&b.dorsal, &b.anal})
        paintMembrane(p, *f, membrane);
    // The scaled body is lit along the back and falls into shade towards
    // the belly and the rear, under the bands as round the white.
    fillBody(p, b.body, QColor(250, 250, 247), QColor(242, 242, 238), QColor(222, 222, 220));
    paintSlants(p, b, QColor(150, 150, 150, 70), 0.7, false);
    const QPainterPath bar = eyeBarLine(b.eye);
    // The two broad bands bow with the rounded flank and, out on the fins,
    // turn to run along the rays.
    const QPainterPath middle = bandLine(b, 0.47, 0.5);
    const QPainterPath rear = bandLine(b, 0.78, 0.8);
    const std::vector<double> middleWidths{25, 26.5, 27, 26, 27.5, 27, 26, 26.5, 24};
    const std::vector<double> rearWidths{23, 24.5, 25, 24, 25.5, 25, 24.5, 24, 22};
    const QRectF disc = b.body.boundingRect();
    // All three over `area`, the broad two in `tone`.
    const auto paintBands = [&](const QPainterPath &area, const QBrush &tone) {
        paintPigmentBand(p, area, bar, {3, 10.5, 13, 12.5, 10, 3}, band, belly);
        paintSkinBand(p, area, middle, middleWidths, tone, 0.7);
        paintSkinBand(p, area, rear, rearWidths, tone, 2.9);
    };
    // The disc's relief lies over the bands as over the white: a sheen high
    // on the flank and shade deepening towards the belly.
    const auto shadeBands = [&](const QPainterPath &area) {
        const auto reach = [](const std::vector<double> &widths) {
            std::vector<double> w;
            for (const double v : widths)
                w.push_back(v + 3.2);
            return w;
        };
        const QPainterPath pigment =
            wanderingEdges(ribbon(middle, reach(middleWidths)), 0.7, 0.8)
                .united(wanderingEdges(ribbon(rear, reach(rearWidths)), 2.9, 0.8))
                .intersected(area);
        QRadialGradient sheen(QPointF(disc.center().x(), disc.top() + disc.height() * 0.3),
                              disc.height() * 0.42);
        sheen.setColorAt(0, QColor(255, 255, 255, 44));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(pigment, sheen);
        QLinearGradient shade(0, disc.center().y(), 0, disc.bottom());
        shade.setColorAt(0, QColor(0, 8, 24, 0));
        shade.setColorAt(1, QColor(0, 8, 24, 96));
        p.fillPath(pigment, shade);
    };
    const QPainterPath fins = b.dorsal.shape.united(b.anal.shape).subtracted(b.body);
    if (!Silhouette::active(p)) {
        // The bands hide the rows of scales beneath them.
        QLinearGradient skin(disc.topLeft(), disc.bottomLeft());
        skin.setColorAt(0, band);
        skin.setColorAt(1, belly);
        paintBands(b.body, skin);
        shadeBands(b.body);
        // The disc is thin and flat-sided: it turns away only in a narrow
        // strip along its outline, so the shade there is gentle and close.
        const Saved s(p);
        p.setClipPath(b.body, Qt::IntersectClip);
        for (const double width : {20.0, 12.0, 6.0})
            stroke(p, b.body, QColor(0, 8, 24, 9), width);
    }
    modelBody(p, b.body, b.caudal.base.x1(), QColor(30, 36, 50, 60), 0.5);
    // The skin's own tone runs on out over the join into the tail.
    growFinRoots(p, b.body, {&b.caudal}, 9);
    if (!Silhouette::active(p)) {
        // On the fins the bands are pigment in a thin membrane: paler and
        // letting the water through more the farther out they reach.
        const double rim = disc.height() / 2;
        const double outer = rim + shape.depth * 0.3;
        QRadialGradient thin(disc.center(), outer);
        thin.setColorAt(0, band);
        thin.setColorAt((rim - 4) / outer, band);
        thin.setColorAt(1, QColor(112, 106, 102, 105));
        QPainterPathStroker join;
        join.setWidth(18);
        const QPainterPath seam =
            join.createStroke(b.body).intersected(b.dorsal.shape.united(b.anal.shape));
        paintBands(fins.united(seam), thin);
        shadeBands(seam.intersected(b.body));
        // The soft fins have a narrow dark edge, crisp at the rim and
        // blurring a little inwards; the spiny fin in front has none.
        for (const Fin *f : {&b.dorsal, &b.anal}) {
            const double from = f->spines > 0 ? f->tips[size_t(f->spines - 1)].x() : f->base.x1();
            QLinearGradient fade(from, 0, from + 24, 0);
            fade.setColorAt(0, withAlpha(band, 0));
            fade.setColorAt(1, withAlpha(band, 150));
            const Saved inside(p);
            p.setClipPath(f->shape.subtracted(b.body), Qt::IntersectClip);
            for (const double reach : {2.8, 1.3}) {
                p.setPen(QPen(QBrush(fade), 2 * reach, Qt::SolidLine, Qt::FlatCap));
                p.drawPath(f->edge);
            }
        }
    }
    if (!Silhouette::active(p)) {
        // The scaled skin stops where the fins grow from it: a fine seam.
        const Saved s(p);
        p.setClipPath(b.dorsal.shape.united(b.anal.shape), Qt::IntersectClip);
        stroke(p, b.body, QColor(40, 40, 48, 130), 0.9);
    }
    // The anal fin's three short spines stand in the membrane like its rays.
    paintSoftRays(p, b.dorsal, b.body, 0);
    paintSoftRays(p, b.anal, b.body, 0, true);
    paintSpineRow(p, b.dorsal, b.body, QColor(150, 146, 140, 200));
    paintButterflyFront(p, b, look);
}

} // namespace fishart

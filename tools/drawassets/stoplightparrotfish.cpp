// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fishart.h"
#include "labrid.h"
#include "parrotfish.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// The Stoplight Parrotfish, terminal male.

namespace fishart {

using namespace fishkit;
using namespace labrid;

// The terminal male: green with salmon-pink scale edges, pink-orange blotches
// over the lower head and cheek, a yellow spot at the top of the gill cover,
// a yellow-orange bar across the tail base and an orange crescent in the tail.
void paintStoplightParrotfish(QPainter &p, double w, double h)
{
    const Canvas canvas(p, w, h);
    paintReef(p, 0.3, 0, 206, {286, 226}, 50, QColor(160, 150, 100), {20, 220}, 120,
              QColor(150, 70, 140));
    const QColor salmon(250, 130, 110);
    // A long oval, about two and a third times as long as deep, the head
    // rounded over a beak of pale green fused teeth.
    Wrasse stoplight(BodyShape{{34, 130}, 218, 92, 0.44, 0.82, 0.27, 0.55, 0.1, 0.02, 0.8},
                     QColor(14, 104, 84), QColor(30, 160, 110), QColor(70, 190, 130),
                     QColor(40, 150, 130, 235), QColor(10, 70, 60, 150), QColor(140, 214, 170),
                     QColor(240, 170, 60), {48, 100}, 0.12);
    // Its scales are edged salmon, not a darker green; its beak is big and
    // the pale green of old teeth.
    stoplight.ownScales = true;
    stoplight.beak = 0.27;
    const BodyShape &s = stoplight.shape;
    paintWrasse(p, stoplight, [&](const WrasseParts &parts) {
        for (const Fin *f : {&parts.dorsal, &parts.anal})
            paintFinMargin(p, *f, withAlpha(salmon, 220), {1.4, 2.2, 2.8, 2.2, 2.6, 2.2, 1.4});
        // Each scale edged salmon all round its free edge, so that the
        // edges join into a net over the green rather than loose crescents.
        paintScaleRows(p, parts.body, s, s.depth * 0.105, withAlpha(salmon, 170), 1.0,
                       ScaleStyle::Large);
        const QPointF root = s.at(1, 0);
        {
            // The orange crescent swells at its middle and runs out thin
            // along each lobe.
            const Saved onTail(p);
            p.setClipPath(parts.tail.shape, Qt::IntersectClip);
            // Pigment across the rays: a dense core whose edges blur into
            // the green membrane, the rays showing faintly through it.
            const QPainterPath arc =
                curve(root + QPointF(44, -46), root + QPointF(12, 0), root + QPointF(44, 46));
            p.fillPath(ribbon(arc, {3.0, 7.0, 10.0, 11.4, 10.2, 7.2, 3.2}),
                       QColor(250, 140, 40, 70));
            p.fillPath(ribbon(arc, {2.5, 6.0, 8.7, 10.0, 8.9, 6.2, 2.7}), QColor(250, 140, 40, 90));
            p.fillPath(ribbon(arc, {1.6, 4.2, 6.4, 7.4, 6.6, 4.4, 1.8}), QColor(250, 140, 40, 190));
            // The rays run on through the pigment, and the lower lobe, turned
            // from the light, is a deeper orange.
            const QPainterPath band = ribbon(arc, {3.0, 7.0, 10.0, 11.4, 10.2, 7.2, 3.2});
            p.setClipPath(band, Qt::IntersectClip);
            for (const QPointF &tip : parts.tail.tips)
                stroke(p, curve(root - QPointF(6, 0), (root + tip) / 2, tip),
                       QColor(140, 60, 16, 130), 1.0);
            QLinearGradient shade(root + QPointF(0, -46), root + QPointF(0, 46));
            shade.setColorAt(0, QColor(255, 210, 120, 40));
            shade.setColorAt(0.5, QColor(160, 70, 20, 0));
            shade.setColorAt(1, QColor(120, 50, 20, 70));
            p.fillPath(band, shade);
        }
        const Saved saved(p);
        p.setClipPath(parts.body.united(parts.tail.shape), Qt::IntersectClip);
        // The bar at the tail base wraps round the stalk, bowed like it and
        // thinning where it runs out onto the fin's edges.
        // Pigment in the scales of the stalk: its edges blur over a scale's
        // width, it is deeper orange-yellow at its heart, and the scale rows
        // run on through it.
        const auto bar = [&s](double f) {
            return wanderingEdges(bandAcross(s, 0.985,
                                             {3 * f, 7 * f, 10 * f, 10 * f, 10 * f, 7 * f, 3 * f},
                                             0, -0.02, -1.6, 1.6),
                                  4.1, 0.6);
        };
        p.fillPath(bar(1.3), QColor(252, 200, 40, 70));
        p.fillPath(bar(1.0), QColor(252, 204, 46, 235));
        p.fillPath(bar(0.6), QColor(248, 180, 36, 120));
        // The stalk rounds away below into shade, and the bar with it.
        QLinearGradient round(s.at(0.985, -1), s.at(0.985, 1));
        round.setColorAt(0, QColor(255, 236, 150, 50));
        round.setColorAt(0.45, QColor(150, 90, 10, 0));
        round.setColorAt(1, QColor(110, 70, 10, 110));
        p.fillPath(bar(1.3), round);
        p.setClipPath(parts.body);
        paintScaleRows(p, bar(1.1).intersected(parts.body), s, s.depth * 0.105,
                       QColor(200, 130, 20, 110), 1.0, ScaleStyle::Flat);
        // Salmon-pink patches on the lower head, lying along the cheek's
        // curve with green between them: a long one running back from the
        // corner of the mouth below the eye, a smaller one under it towards
        // the throat, and a fainter tint over the lower gill cover. Each
        // edge is scalloped where it meets the scales, and soft.
        struct Patch
        {
            std::vector<QPointF> spine;
            std::vector<double> width;
            QColor tone;
            double seed;
        };
        const Patch patches[] = {
            {{{0.09, 0.16}, {0.14, 0.15}, {0.2, 0.14}, {0.26, 0.15}, {0.3, 0.18}},
             {0.07, 0.15, 0.19, 0.16, 0.07},
             QColor(248, 132, 100, 235),
             0.3},
            {{{0.15, 0.5}, {0.19, 0.52}, {0.225, 0.56}},
             {0.09, 0.14, 0.08},
             QColor(238, 114, 116, 225),
             2.1},
            {{{0.24, 0.4}, {0.29, 0.38}, {0.33, 0.32}},
             {0.13, 0.16, 0.09},
             QColor(238, 124, 112, 140),
             4.7}};
        for (const auto &[spine, width, tone, seed] : patches) {
            // Softening outwards: a faint fringe, the body, a denser heart.
            for (const auto &[grow, alpha] : {std::pair{1.35, 0.2}, std::pair{1.15, 0.3},
                                              std::pair{0.95, 0.35}, std::pair{0.7, 0.3}}) {
                std::vector<QPointF> top, bottom;
                const int n = 4 * int(spine.size());
                for (int i = 0; i <= n; ++i) {
                    const double u = double(i) / n * (spine.size() - 1);
                    const size_t j = std::min(size_t(u), spine.size() - 2);
                    const double f = u - j;
                    const QPointF c = spine[j] * (1 - f) + spine[j + 1] * f;
                    const double w = (width[j] * (1 - f) + width[j + 1] * f) * grow;
                    // Bites a scale wide into the edge, a little uneven.
                    const auto scallop = [&](double salt) {
                        return 0.82 + 0.22 * std::abs(std::sin(i * 1.6 + salt + seed)) +
                               0.06 * std::sin(i * 3.7 + seed);
                    };
                    top.push_back(s.at(c.x(), c.y() - w * scallop(0)));
                    bottom.push_back(s.at(c.x(), c.y() + w * scallop(0.8)));
                }
                top.push_back(s.at(spine.back().x() + 0.012 * grow, spine.back().y()));
                top.insert(top.end(), bottom.rbegin(), bottom.rend() - 1);
                top.push_back(s.at(spine.front().x() - 0.01 * grow, spine.front().y()));
                const QPainterPath area = smoothClosedPath(top.data(), int(top.size()));
                // The pigment lies in the skin: lit where the cheek faces up,
                // greyed by the green where it turns down into shade.
                const int a = int(tone.alpha() * alpha);
                QLinearGradient turn(s.at(0.2, -0.1), s.at(0.2, 0.8));
                turn.setColorAt(0, withAlpha(tone.lighter(112), a));
                turn.setColorAt(0.45, withAlpha(tone, a));
                turn.setColorAt(1, withAlpha(blend(tone, QColor(40, 100, 84), 0.3), a));
                p.fillPath(area, turn);
            }
        }
        // The cheek's big green-edged scales show through the pink.
        paintCheekScales(p, s, 0.17, 0.22, QColor(10, 96, 72, 85), QColor(255, 226, 206, 40));
        // The gill cover's rear edge, darker where the flap overlaps the body,
        // so that the spot reads as lying on the cover itself.
        stroke(p,
               curveThrough(
                   {s.at(0.3, -0.62), s.at(0.335, -0.42), s.at(0.345, -0.1), s.at(0.325, 0.25)}),
               QColor(6, 60, 50, 120), 1.6);
        // The yellow spot on the upper edge of the gill cover: a patch of
        // pigment drawn out along the cover's edge, wider above than below,
        // its outline as uneven as the scales it covers.
        const QPointF spotAt = s.at(0.318, -0.5);
        const QPointF along = s.at(0.335, -0.42) - s.at(0.3, -0.62);
        const QPointF u = along / std::hypot(along.x(), along.y());
        const QPointF v(-u.y(), u.x());
        // Soft-edged, its outline blurring over a scale's width: the same
        // uneven patch laid several times, from a faint fringe to its heart.
        const auto spot = [&](double grow) {
            std::vector<QPointF> rim;
            for (int i = 0; i < 11; ++i) {
                const double a = 2 * std::numbers::pi * i / 11;
                const double r =
                    grow * (1.0 + 0.16 * std::sin(i * 2.3 + 0.4) + 0.1 * std::cos(i * 3.7));
                const double wide = 4.8 + 1.2 * std::cos(a);
                rim.push_back(spotAt + u * (7.2 * std::cos(a) * r) - v * (wide * std::sin(a) * r));
            }
            return smoothClosedPath(rim.data(), int(rim.size()));
        };
        const QPainterPath patch = spot(1.0);
        // Lit above, dulled where the cover turns down into shade.
        QLinearGradient tone(spotAt - v * 7, spotAt + v * 7);
        for (const auto &[grow, alpha] : {std::pair{1.4, 45}, std::pair{1.18, 80},
                                          std::pair{0.98, 150}, std::pair{0.72, 190}}) {
            tone.setColorAt(0, QColor(252, 230, 60, alpha));
            tone.setColorAt(0.5, QColor(244, 208, 40, alpha));
            tone.setColorAt(1, QColor(196, 160, 24, alpha));
            p.fillPath(spot(grow), tone);
        }
        // The cover's scales show faintly through the pigment.
        paintScaleRows(p, spot(1.3), s, std::max(8.0, s.depth * 0.15), QColor(130, 110, 10, 95),
                       0.8, ScaleStyle::Large);
    });
}

} // namespace fishart

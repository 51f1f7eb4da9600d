// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fishart.h"
#include "fishkit.h"
#include "morays.h"
#include "reefrock.h"

// The Green Moray, peering out of a cleft at the foot of a reef wall.

namespace fishart {

using namespace fishkit;

// Uniform green, peering from a hole in a boulder of the reef.
void paintGreenMoray(QPainter &p, double w, double h)
{
    const Canvas canvas(p, w, h);
    paintWater(p, Canvas::frame, 0.45, Water::Blue);
    paintReefRock(p, Canvas::frame, 176);

    // Not a lone boulder but the foot of a reef wall rising out of the
    // picture, so the hole is a cleft in the reef, not the end of a pipe.
    const QPainterPath boulder = reefrock::lumpyOutline({{128, 250},
                                                         {138, 190},
                                                         {156, 146},
                                                         {190, 114},
                                                         {228, 88},
                                                         {256, 50},
                                                         {292, 18},
                                                         {336, 0},
                                                         {336, 250}},
                                                        2401);
    reefrock::paintBoulder(p, boulder, 24);
    reefrock::paintCoralKnobs(p,
                              {{QPointF(240, 80), 17, QColor(150, 136, 84)},
                               {QPointF(302, 20), 14, QColor(120, 126, 80)},
                               {QPointF(158, 240), 15, QColor(156, 128, 92)}},
                              2402);
    paintTubeSponges(p, QPointF(276, 42), 16, QColor(140, 86, 140), 2403, 0.05);
    // An uneven cleft, wider than tall, its edges notched by broken stone.
    const QPainterPath crevice =
        smoothClosedPath({{192, 194}, {186, 176}, {190, 158}, {186, 140}, {194, 124}, {196, 112},
                          {210, 104}, {220, 97},  {232, 100}, {246, 100}, {254, 109}, {264, 113},
                          {270, 126}, {282, 131}, {290, 138}, {298, 152}, {294, 168}, {302, 186},
                          {287, 199}, {268, 203}, {252, 199}, {236, 206}, {215, 207}, {201, 204}});
    reefrock::paintCrevice(p, crevice);

    // The brow of the hole is behind the eel, which comes out towards us
    // through the whole depth of the cleft, its body never crossing the
    // rock beside it.
    reefrock::paintBrow(p, crevice,
                        curveThrough({{194, 122},
                                      {198, 110},
                                      {210, 103},
                                      {220, 97},
                                      {232, 100},
                                      {246, 100},
                                      {254, 108},
                                      {264, 113},
                                      {270, 125},
                                      {282, 131},
                                      {290, 138},
                                      {299, 156}}));
    QPainterPath neck(QPointF(292, 168));
    neck.cubicTo(QPointF(240, 168), QPointF(208, 138), QPointF(150, 136));
    // A long, heavy-jawed head, its depth no greater than the neck's.
    paintMoray(p, Moray(neck, 62, QPointF(14, 136), 1.1, QColor(112, 124, 48), QColor(74, 86, 36),
                        Qt::transparent, 1.1, crevice, 1.3, 0.0, 1.0));
    reefrock::paintLip(p, boulder, 24, crevice,
                       curveThrough({{180, 205},
                                     {194, 199},
                                     {208, 200},
                                     {222, 194},
                                     {238, 197},
                                     {252, 195},
                                     {268, 199},
                                     {284, 190},
                                     {298, 191},
                                     {310, 185}}));
    // The cleft's right-hand wall stands in front of the body, which passes
    // behind it into the reef instead of fading out in the open.
    reefrock::paintLip(p, boulder, 24, crevice,
                       curveThrough({{268, 112},
                                     {263, 124},
                                     {259, 134},
                                     {261, 146},
                                     {255, 158},
                                     {259, 170},
                                     {262, 184},
                                     {268, 196},
                                     {274, 210}}),
                       QPointF(80, 0));
}

} // namespace fishart

// SPDX-FileCopyrightText: 2026 The Reefwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fishkit.h"

#include <QColor>
#include <QPainter>

// What the parrotfish painters share beyond the build of labrid.h.
namespace fishart {

// A parrotfish's few rows of big cheek scales under the eye, starting
// `along` the body and `drop` apart: their rims faint in the bare skin of the
// head, each its own size and a little out of line with the next.
void paintCheekScales(QPainter &p, const fishkit::BodyShape &s, double along, double drop,
                      QColor rim, QColor light);

} // namespace fishart

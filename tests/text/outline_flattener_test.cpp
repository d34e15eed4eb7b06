// SPDX-License-Identifier: MIT
// Flattening of hand-made FreeType outlines: lines kept exactly, quadratic and
// cubic curves followed within the tolerance with few points, and the smooth
// marks at joins and inside curves.
#include "platform/text/outline_flattener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace velmoran {
namespace {

constexpr double kUnitsPerEm = 1000.0;
constexpr double kTolerance = 1.0 / 2000.0;

// One contour of an FT_Outline, given as points with their FreeType tags.
struct OutlinePoint {
  long x;
  long y;
  char tag;
};
constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kConic = FT_CURVE_TAG_CONIC;
constexpr char kCubic = FT_CURVE_TAG_CUBIC;

Contours Flatten(const std::vector<std::vector<OutlinePoint>>& contours) {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  for (const auto& contour : contours) {
    for (const OutlinePoint& p : contour) {
      points.push_back({p.x, p.y});
      tags.push_back(p.tag);
    }
    ends.push_back(static_cast<short>(points.size() - 1));
  }
  FT_Outline outline{};
  outline.n_contours = static_cast<short>(ends.size());
  outline.n_points = static_cast<short>(points.size());
  outline.points = points.data();
  outline.tags = tags.data();
  outline.contours = ends.data();
  return FlattenOutline(outline, kUnitsPerEm, kTolerance);
}

struct Pt {
  double x;
  double y;
};
using Curve = std::function<Pt(double)>;  // t in [0, 1], em units

Curve Conic(Pt p0, Pt c, Pt p1) {
  return [=](double t) {
    const double u = 1 - t;
    return Pt{u * u * p0.x + 2 * u * t * c.x + t * t * p1.x,
              u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
  };
}
Curve Cubic(Pt p0, Pt c1, Pt c2, Pt p1) {
  return [=](double t) {
    const double u = 1 - t;
    return Pt{u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p1.x,
              u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p1.y};
  };
}

double DistanceToSegment(Pt p, const ContourPoint& a, const ContourPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceToPolygon(Pt p, const Contour& contour) {
  double best = 1e9;
  for (size_t i = 0; i < contour.size(); ++i) {
    best = std::min(best, DistanceToSegment(p, contour[i], contour[(i + 1) % contour.size()]));
  }
  return best;
}

// Nearest sample of the curve, refined by a ternary search around it.
double DistanceToCurve(const ContourPoint& p, const Curve& curve) {
  auto distance = [&](double t) {
    const Pt q = curve(std::clamp(t, 0.0, 1.0));
    return std::hypot(p.x - q.x, p.y - q.y);
  };
  constexpr int kSamples = 2000;
  int best = 0;
  for (int i = 1; i <= kSamples; ++i) {
    if (distance(static_cast<double>(i) / kSamples) <
        distance(static_cast<double>(best) / kSamples)) {
      best = i;
    }
  }
  double lo = (best - 1.0) / kSamples, hi = (best + 1.0) / kSamples;
  for (int step = 0; step < 100; ++step) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (distance(a) < distance(b)) {
      hi = b;
    } else {
      lo = a;
    }
  }
  return distance(0.5 * (lo + hi));
}

struct CurveCase {
  std::string name;
  std::vector<OutlinePoint> contour;  // one curve closed by a straight line
  Curve curve;
  size_t max_points;  // a flat curve needs few pieces
};

std::vector<CurveCase> CurveCases() {
  return {
      {"strongly bent quadratic",
       {{0, 0, kOn}, {500, 1000, kConic}, {1000, 0, kOn}},
       Conic({0, 0}, {0.5, 1.0}, {1.0, 0}),
       80},
      {"nearly flat quadratic",
       {{0, 0, kOn}, {500, 2, kConic}, {1000, 0, kOn}},
       Conic({0, 0}, {0.5, 0.002}, {1.0, 0}),
       3},
      {"S-shaped cubic",
       {{0, 0, kOn}, {300, 900, kCubic}, {700, -900, kCubic}, {1000, 0, kOn}},
       Cubic({0, 0}, {0.3, 0.9}, {0.7, -0.9}, {1.0, 0}),
       120},
      {"cubic arc",
       {{0, 0, kOn}, {0, 552, kCubic}, {448, 1000, kCubic}, {1000, 1000, kOn}},
       Cubic({0, 0}, {0, 0.552}, {0.448, 1.0}, {1.0, 1.0}),
       80},
  };
}

TEST(OutlineFlattener, CurvesAreFollowedWithinTheToleranceWithFewPoints) {
  for (const CurveCase& row : CurveCases()) {
    SCOPED_TRACE(row.name);
    const Contours contours = Flatten({row.contour});
    ASSERT_EQ(contours.size(), 1u);
    const Contour& contour = contours[0];
    EXPECT_LE(contour.size(), row.max_points);
    for (const ContourPoint& p : contour) {
      EXPECT_LT(DistanceToCurve(p, row.curve), 1e-6) << "point " << p.x << ", " << p.y;
    }
    for (int i = 0; i <= 1000; ++i) {
      const Pt q = row.curve(i / 1000.0);
      ASSERT_LE(DistanceToPolygon(q, contour), kTolerance * 1.001) << "curve at t " << i / 1000.0;
    }
  }
}

TEST(OutlineFlattener, PointsInsideCurvesAreSmoothAndCornersAreNot) {
  for (const CurveCase& row : CurveCases()) {
    SCOPED_TRACE(row.name);
    const Contour contour = Flatten({row.contour})[0];
    // The curve starts at the first point and ends at the last; the closing
    // line meets it at an angle at both ends.
    EXPECT_FALSE(contour.front().smooth);
    EXPECT_FALSE(contour.back().smooth);
    for (size_t i = 1; i + 1 < contour.size(); ++i) {
      EXPECT_TRUE(contour[i].smooth) << "point " << i;
    }
  }
}

ContourPoint At(const Contour& contour, float x, float y) {
  for (const ContourPoint& p : contour) {
    if (p.x == x && p.y == y) return p;
  }
  ADD_FAILURE() << "no point at " << x << ", " << y;
  return {};
}

TEST(OutlineFlattener, JoinsAreSmoothWhereTangentsContinue) {
  // A line running into a quadratic along its own direction, a corner where
  // the curve ends, then straight lines with corners.
  const Contour joined = Flatten(
      {{{0, 0, kOn}, {500, 0, kOn}, {1000, 0, kConic}, {1000, 500, kOn}, {0, 500, kOn}}})[0];
  EXPECT_TRUE(At(joined, 0.5f, 0.0f).smooth);
  EXPECT_FALSE(At(joined, 1.0f, 0.5f).smooth);
  EXPECT_FALSE(At(joined, 0.0f, 0.5f).smooth);
  EXPECT_FALSE(At(joined, 0.0f, 0.0f).smooth);

  // A TrueType circle: four off-curve points with the on-curve points
  // implied between them. Smooth all round.
  const Contour circle = Flatten({{{1000, 1000, kConic},
                                   {-1000, 1000, kConic},
                                   {-1000, -1000, kConic},
                                   {1000, -1000, kConic}}})[0];
  ASSERT_GE(circle.size(), 8u);
  for (const ContourPoint& p : circle) {
    EXPECT_TRUE(p.smooth) << "point " << p.x << ", " << p.y;
    // Quadratic arcs from (1, 0) to (0, 1) and so on bulge a little past
    // the unit circle, at most to radius 1.0607 halfway.
    EXPECT_GE(std::hypot(p.x, p.y), 1.0f - 1e-6f);
    EXPECT_LE(std::hypot(p.x, p.y), 1.0607f);
  }
}

TEST(OutlineFlattener, LinesStayExactAndRepeatsAndSliversAreDropped) {
  // A square in font units, its closing point repeated, and a contour that
  // collapses to two distinct points.
  const Contours contours = Flatten({{{0, 0, kOn},
                                      {1000, 0, kOn},
                                      {1000, 0, kOn},
                                      {1000, 1000, kOn},
                                      {0, 1000, kOn},
                                      {0, 0, kOn}},
                                     {{0, 0, kOn}, {500, 500, kOn}, {0, 0, kOn}}});
  ASSERT_EQ(contours.size(), 1u);
  const Contour& square = contours[0];
  ASSERT_EQ(square.size(), 4u);
  const float expected[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(square[i].x, expected[i][0]) << "point " << i;
    EXPECT_EQ(square[i].y, expected[i][1]) << "point " << i;
    EXPECT_FALSE(square[i].smooth) << "point " << i;
  }
}

}  // namespace
}  // namespace velmoran

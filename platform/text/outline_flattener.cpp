// SPDX-License-Identifier: MIT
// Flattening of glyph outlines. Each curve is split into n equal parameter
// steps, with n chosen from the curve's second differences: a Bezier curve of
// degree d deviates from its chord by at most d(d-1)/8 times the largest
// second difference of its control points, and splitting into n pieces
// divides that by n squared.
#include "platform/text/outline_flattener.h"

#include <algorithm>
#include <cmath>

namespace velmoran {
namespace {

// Tangents closer than this angle (cosine of 15 degrees) make a smooth join.
constexpr double kSmoothJoinCos = 0.96592582628906831;
constexpr int kMaxPiecesPerCurve = 256;

struct Vec2d {
  double x = 0.0;
  double y = 0.0;
};
Vec2d operator+(Vec2d a, Vec2d b) {
  return {a.x + b.x, a.y + b.y};
}
Vec2d operator-(Vec2d a, Vec2d b) {
  return {a.x - b.x, a.y - b.y};
}
Vec2d operator*(double s, Vec2d a) {
  return {s * a.x, s * a.y};
}
double Length(Vec2d a) {
  return std::hypot(a.x, a.y);
}
bool IsZero(Vec2d a) {
  return a.x == 0.0 && a.y == 0.0;
}

// The first of `candidates` that is not the zero vector (zero when all are).
Vec2d FirstNonZero(std::initializer_list<Vec2d> candidates) {
  for (Vec2d v : candidates) {
    if (!IsZero(v)) return v;
  }
  return {};
}

int PiecesFor(double deviation_bound, double tolerance) {
  const double pieces = std::ceil(std::sqrt(deviation_bound / tolerance));
  return static_cast<int>(std::clamp(pieces, 1.0, static_cast<double>(kMaxPiecesPerCurve)));
}

class Flattener {
 public:
  Flattener(double units_per_em, double tolerance_em)
      : scale_(1.0 / units_per_em), tolerance_(tolerance_em * units_per_em) {}

  void MoveTo(Vec2d p) {
    CloseContour();
    current_.clear();
    start_ = pen_ = p;
    has_segment_ = false;
    AddPoint(p, false);
  }

  void LineTo(Vec2d p) {
    const Vec2d tangent = p - pen_;
    if (IsZero(tangent)) return;
    BeginSegment(tangent);
    AddPoint(p, false);
    EndSegment(p, tangent);
  }

  void ConicTo(Vec2d c, Vec2d p) {
    const Vec2d p0 = pen_;
    const Vec2d out = FirstNonZero({c - p0, p - p0});
    if (IsZero(out)) return;
    BeginSegment(out);
    const int n = PiecesFor(0.25 * Length(p0 - 2.0 * c + p), tolerance_);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double u = 1.0 - t;
      AddPoint(u * u * p0 + 2.0 * u * t * c + t * t * p, i < n);
    }
    EndSegment(p, FirstNonZero({p - c, p - p0}));
  }

  void CubicTo(Vec2d c1, Vec2d c2, Vec2d p) {
    const Vec2d p0 = pen_;
    const Vec2d out = FirstNonZero({c1 - p0, c2 - p0, p - p0});
    if (IsZero(out)) return;
    BeginSegment(out);
    const double bound = 0.75 * std::max(Length(p0 - 2.0 * c1 + c2), Length(c1 - 2.0 * c2 + p));
    const int n = PiecesFor(bound, tolerance_);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double u = 1.0 - t;
      AddPoint(u * u * u * p0 + 3.0 * u * u * t * c1 + 3.0 * u * t * t * c2 + t * t * t * p, i < n);
    }
    EndSegment(p, FirstNonZero({p - c2, p - c1, p - p0}));
  }

  Contours Finish() {
    CloseContour();
    return std::move(contours_);
  }

 private:
  static bool SmoothJoin(Vec2d in, Vec2d out) {
    const double dot = in.x * out.x + in.y * out.y;
    return dot >= kSmoothJoinCos * Length(in) * Length(out);
  }

  // A new segment leaves the pen with tangent `out`: decides the pen point.
  void BeginSegment(Vec2d out) {
    if (!has_segment_) {
      start_out_ = out;
      has_segment_ = true;
    } else if (!current_.empty()) {
      current_.back().smooth = SmoothJoin(in_, out);
    }
  }

  void EndSegment(Vec2d end, Vec2d in) {
    pen_ = end;
    in_ = in;
  }

  void AddPoint(Vec2d p, bool smooth) {
    const ContourPoint point{static_cast<float>(p.x * scale_), static_cast<float>(p.y * scale_),
                             smooth};
    if (!current_.empty() && current_.back().x == point.x && current_.back().y == point.y) return;
    current_.push_back(point);
  }

  void CloseContour() {
    if (!has_segment_) return;
    if (pen_.x != start_.x || pen_.y != start_.y) LineTo(start_);
    const ContourPoint& first = current_.front();
    if (current_.size() > 1 && current_.back().x == first.x && current_.back().y == first.y) {
      current_.pop_back();
    }
    current_.front().smooth = SmoothJoin(in_, start_out_);
    if (current_.size() >= 3) contours_.push_back(std::move(current_));
    current_.clear();
    has_segment_ = false;
  }

  double scale_;
  double tolerance_;  // in font units
  Contours contours_;
  Contour current_;
  Vec2d start_;
  Vec2d pen_;
  Vec2d start_out_;  // tangent leaving the contour's first point
  Vec2d in_;         // tangent arriving at the pen
  bool has_segment_ = false;
};

Vec2d ToVec(const FT_Vector* v) {
  return {static_cast<double>(v->x), static_cast<double>(v->y)};
}
Flattener& Of(void* user) {
  return *static_cast<Flattener*>(user);
}

int MoveToCallback(const FT_Vector* to, void* user) {
  Of(user).MoveTo(ToVec(to));
  return 0;
}
int LineToCallback(const FT_Vector* to, void* user) {
  Of(user).LineTo(ToVec(to));
  return 0;
}
int ConicToCallback(const FT_Vector* control, const FT_Vector* to, void* user) {
  Of(user).ConicTo(ToVec(control), ToVec(to));
  return 0;
}
int CubicToCallback(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
                    void* user) {
  Of(user).CubicTo(ToVec(control1), ToVec(control2), ToVec(to));
  return 0;
}

}  // namespace

Contours FlattenOutline(const FT_Outline& outline, double units_per_em, double tolerance_em) {
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveToCallback;
  funcs.line_to = LineToCallback;
  funcs.conic_to = ConicToCallback;
  funcs.cubic_to = CubicToCallback;
  Flattener flattener(units_per_em, tolerance_em);
  // FreeType only reads the outline, its signature just is not const.
  if (FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &flattener) != 0) {
    return {};
  }
  return flattener.Finish();
}

}  // namespace velmoran

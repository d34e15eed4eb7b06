// SPDX-License-Identifier: MIT
// GLU tessellator driver. Input points live in a deque so that the addresses
// handed to GLU stay valid while it runs; points GLU makes at crossings are
// added there too, rounded to float like every other position.
#include "platform/text/tessellator.h"

#include <deque>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/text/glu_tessellator.h"

namespace velmoran {
namespace {

struct TessVertex {
  GLdouble coords[3];
  bool smooth;
};

using Primitive = std::vector<const TessVertex*>;

class Tessellation {
 public:
  explicit Tessellation(bool boundary_only) : tess_(gluNewTess()) {
    // GLU's only reason to refuse a tessellator is memory.
    if (!tess_) throw std::bad_alloc();
    gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessProperty(tess_, GLU_TESS_BOUNDARY_ONLY, boundary_only ? GL_TRUE : GL_FALSE);
    gluTessNormal(tess_, 0.0, 0.0, 1.0);
    gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<GluCallback>(&Begin));
    gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<GluCallback>(&Vertex));
    gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<GluCallback>(&Combine));
    gluTessCallback(tess_, GLU_TESS_ERROR_DATA, reinterpret_cast<GluCallback>(&Error));
    // With an edge-flag callback GLU emits separate triangles only, never
    // fans or strips.
    if (!boundary_only) {
      gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<GluCallback>(&EdgeFlag));
    }
  }
  ~Tessellation() { gluDeleteTess(tess_); }
  Tessellation(const Tessellation&) = delete;
  Tessellation& operator=(const Tessellation&) = delete;

  // The primitives GLU emits for `contours`: loops or triangle lists.
  std::vector<Primitive> Run(const Contours& contours) {
    gluTessBeginPolygon(tess_, this);
    for (const Contour& contour : contours) {
      gluTessBeginContour(tess_);
      for (const ContourPoint& p : contour) {
        vertices_.push_back({{p.x, p.y, 0.0}, p.smooth});
        gluTessVertex(tess_, vertices_.back().coords, &vertices_.back());
      }
      gluTessEndContour(tess_);
    }
    gluTessEndPolygon(tess_);
    // Memory running out is reported as anywhere else in the program.
    if (error_ == GLU_OUT_OF_MEMORY) throw std::bad_alloc();
    if (error_ != 0) {
      throw std::runtime_error(std::string("Glyph tessellation failed: ") +
                               reinterpret_cast<const char*>(gluErrorString(error_)));
    }
    return std::move(primitives_);
  }

 private:
  static Tessellation& Of(void* self) { return *static_cast<Tessellation*>(self); }

  static void VELMORAN_GLU_CALLBACK Begin(GLenum, void* self) {
    Of(self).primitives_.emplace_back();
  }
  static void VELMORAN_GLU_CALLBACK Vertex(void* vertex, void* self) {
    Of(self).primitives_.back().push_back(static_cast<const TessVertex*>(vertex));
  }
  static void VELMORAN_GLU_CALLBACK EdgeFlag(GLboolean, void*) {}
  static void VELMORAN_GLU_CALLBACK Combine(GLdouble coords[3], void* [4], GLfloat[4], void** out,
                                            void* self) {
    std::deque<TessVertex>& vertices = Of(self).vertices_;
    vertices.push_back(
        {{static_cast<float>(coords[0]), static_cast<float>(coords[1]), 0.0}, false});
    *out = &vertices.back();
  }
  static void VELMORAN_GLU_CALLBACK Error(GLenum error, void* self) {
    if (Of(self).error_ == 0) Of(self).error_ = error;
  }

  GLUtesselator* tess_;
  std::deque<TessVertex> vertices_;
  std::vector<Primitive> primitives_;
  GLenum error_ = 0;
};

ContourPoint PointOf(const TessVertex& v) {
  return {static_cast<float>(v.coords[0]), static_cast<float>(v.coords[1]), v.smooth};
}

bool SamePosition(const ContourPoint& a, const ContourPoint& b) {
  return a.x == b.x && a.y == b.y;
}

// The loop without repeated points, or empty when fewer than three remain.
Contour CleanLoop(const Primitive& loop) {
  Contour contour;
  for (const TessVertex* v : loop) {
    const ContourPoint p = PointOf(*v);
    if (contour.empty() || !SamePosition(contour.back(), p)) contour.push_back(p);
  }
  while (contour.size() > 1 && SamePosition(contour.back(), contour.front())) contour.pop_back();
  if (contour.size() < 3) contour.clear();
  return contour;
}

double TwiceArea(const ContourPoint& a, const ContourPoint& b, const ContourPoint& c) {
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
         (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
}

}  // namespace

Contours FilledBoundary(const Contours& contours) {
  Contours boundary;
  Tessellation tessellation(true);  // owns the points the loops refer to
  for (const Primitive& loop : tessellation.Run(contours)) {
    Contour contour = CleanLoop(loop);
    if (!contour.empty()) boundary.push_back(std::move(contour));
  }
  return boundary;
}

FaceTriangles TriangulateFilled(const Contours& contours) {
  FaceTriangles face;
  std::unordered_map<const TessVertex*, uint32_t> index_of;
  auto index = [&](const TessVertex* v) {
    auto [it, inserted] = index_of.emplace(v, static_cast<uint32_t>(face.vertices.size()));
    if (inserted) face.vertices.push_back(PointOf(*v));
    return it->second;
  };
  Tessellation tessellation(false);  // owns the points the triangles refer to
  for (const Primitive& triangles : tessellation.Run(contours)) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      uint32_t a = index(triangles[i]);
      uint32_t b = index(triangles[i + 1]);
      uint32_t c = index(triangles[i + 2]);
      if (TwiceArea(face.vertices[a], face.vertices[b], face.vertices[c]) < 0.0) std::swap(b, c);
      face.indices.insert(face.indices.end(), {a, b, c});
    }
  }
  return face;
}

}  // namespace velmoran

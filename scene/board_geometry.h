// SPDX-License-Identifier: MIT
// Board geometry: where a cell's ball stands (the centre tables), which cell a
// clicked world point falls on (the click bands) and on which cell a ball
// stands (the index lookups). Pure functions of fixed tables.
#pragma once

#include <array>
#include <cstdint>

namespace velmoran {

// A coordinate for each index 1..10. The values are uneven and are kept
// exactly as laid out; none is derived from a formula.
class CentreTable {
 public:
  constexpr explicit CentreTable(const std::array<double, 10>& values) : values_(values) {}
  // REQUIRES: 1 <= index <= 10; throws std::out_of_range otherwise.
  double operator[](int index) const;

 private:
  std::array<double, 10> values_;
};

// World X of the centre of each X index, world Z of each Z index.
extern const CentreTable XCentres;
extern const CentreTable ZCentres;

// A closed interval of world coordinates that selects one index.
struct Band {
  double from;
  double to;
};

constexpr uint8_t kBandsPerAxis = 10;
using BandTable = std::array<Band, kBandsPerAxis>;

// The click bands of the X indices 1..10 in world X, and of the Z indices in
// world Z: uneven, like the centres, and kept as laid out.
constexpr BandTable kXBands = {{{-7.49, -6.08},
                                {-5.99, -4.57},
                                {-4.48, -3.05},
                                {-2.96, -1.54},
                                {-1.46, -0.06},
                                {0.06, 1.46},
                                {1.54, 2.96},
                                {3.05, 4.48},
                                {4.57, 5.99},
                                {6.08, 7.49}}};

constexpr BandTable kZBands = {{{-7.5, -6.26},
                                {-5.98, -4.72},
                                {-4.48, -3.25},
                                {-3.0, -1.68},
                                {-1.48, -0.15},
                                {0.02, 1.37},
                                {1.52, 2.86},
                                {3.01, 4.38},
                                {4.5, 5.9},
                                {6.01, 7.43}}};

// Beyond the front edge of the last Z band a clicked point is the box's
// front edge or face.
constexpr double kFrontmostTarget = kZBands[kBandsPerAxis - 1].to;

// The X index whose click band contains world X `x` (both ends included), or
// 0 below band 1, above band 10 or in a gap between bands.
uint8_t XBand(double x);
// The same for world Z and the Z bands.
uint8_t ZBand(double z);

// The first X index whose centre equals `x` at one decimal place, or 0.
uint8_t XIndexOf(double x);
// The same for Z and ZCentres.
uint8_t ZIndexOf(double z);

}  // namespace velmoran

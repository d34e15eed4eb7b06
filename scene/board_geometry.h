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

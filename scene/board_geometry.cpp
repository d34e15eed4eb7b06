// SPDX-License-Identifier: MIT
// The geometry tables and the band and index lookups.
#include "scene/board_geometry.h"

#include <cmath>
#include <stdexcept>

namespace velmoran {

namespace {

// Tests every band in index order; a later match would win, but the bands
// are disjoint.
uint8_t BandOf(const BandTable& bands, double v) {
  uint8_t result = 0;
  for (uint8_t i = 1; i <= kBandsPerAxis; ++i) {
    const Band& band = bands[i - 1];
    if (band.from <= v && v <= band.to) result = i;
  }
  return result;
}

// `v` rounded to one decimal place: the quotient by 0.1 rounded to the
// nearest integer, halves to even (the default rounding mode), times 0.1.
double RoundToTenth(double v) {
  return std::nearbyint(v / 0.1) * 0.1;
}

uint8_t IndexOf(const CentreTable& centres, double v) {
  const double rounded = RoundToTenth(v);
  for (uint8_t i = 1; i <= 10; ++i) {
    if (RoundToTenth(centres[i]) == rounded) return i;
  }
  return 0;
}

}  // namespace

double CentreTable::operator[](int index) const {
  if (index < 1 || index > 10) throw std::out_of_range("cell index out of 1..10");
  return values_[index - 1];
}

const CentreTable XCentres({-6.6, -5.1, -3.6, -2.2, -0.7, 0.7, 2.2, 3.6, 5.1, 6.6});
const CentreTable ZCentres({-6.8, -5.2, -3.8, -2.2, -0.7, 0.7, 2.2, 3.8, 5.4, 6.8});

uint8_t XBand(double x) {
  return BandOf(kXBands, x);
}
uint8_t ZBand(double z) {
  return BandOf(kZBands, z);
}

uint8_t XIndexOf(double x) {
  return IndexOf(XCentres, x);
}
uint8_t ZIndexOf(double z) {
  return IndexOf(ZCentres, z);
}

}  // namespace velmoran

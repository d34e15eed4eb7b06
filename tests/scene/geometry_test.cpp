// SPDX-License-Identifier: MIT
// Board geometry: the click bands, the index lookups and the centre tables.
#include <gtest/gtest.h>

#include "scene/board_geometry.h"

namespace velmoran {
namespace {

// Checks the functions that turn a coordinate along x or z into an index from 1 to 10, or 0 where
// nothing matches. The band functions accept ranges with gaps between them, while the index
// functions round the value and look for a centre equal to it. One test probes edges through a
// table of function pointers, the next feeds the centre tables back through all four functions,
// and the last pins the table values themselves.
struct LookupCase {
  const char* function;
  uint8_t (*lookup)(double);
  double value;
  int expected;
};

// The values of the bands and centres are written out on purpose: they are
// where clicks land and balls stand, and a change of any must show here.
TEST(BoardGeometry, BandsAndLookupsAtTheirEdges) {
  // The axes need their own cases because their centres differ: 5.1 is the ninth x centre but no z
  // centre. The z centres are not symmetric either, so -5.2 gives 2 while 5.2 gives 0, the
  // positive counterpart being 5.4.
  const LookupCase cases[] = {
      {"XBand", XBand, -7.5, 0},  // band 1 begins at -7.49
      {"XBand", XBand, -7.49, 1},       {"XBand", XBand, -7.45, 1},
      {"XBand", XBand, -6.08, 1},                                  // upper end included
      {"XBand", XBand, -6.0, 0},                                   // gap
      {"XBand", XBand, -0.06, 5},       {"XBand", XBand, 0.0, 0},  // the gap around 0
      {"XBand", XBand, 0.06, 6},        {"XBand", XBand, 5.95, 9},
      {"XBand", XBand, 6.05, 0},        {"XBand", XBand, 6.08, 10},
      {"XBand", XBand, 7.45, 10},       {"XBand", XBand, 7.5, 0},
      {"ZBand", ZBand, -7.6, 0},        {"ZBand", ZBand, -7.5, 1},   // lower end included
      {"ZBand", ZBand, -6.1, 0},        {"ZBand", ZBand, -3.25, 3},  // upper end included
      {"ZBand", ZBand, -3.1, 0},                                     // gap
      {"ZBand", ZBand, -3.0, 4},        {"ZBand", ZBand, 4.5, 9},
      {"ZBand", ZBand, 5.95, 0},        {"ZBand", ZBand, 6.05, 10},
      {"ZBand", ZBand, 7.4, 10},        {"ZBand", ZBand, 7.43, 10},
      {"ZBand", ZBand, 7.45, 0},        {"ZBand", ZBand, 7.5, 0},
      {"XIndexOf", XIndexOf, 0.74, 6},  // rounds to 0.7
      {"XIndexOf", XIndexOf, 0.76, 0},  // 0.8 is no centre
      {"XIndexOf", XIndexOf, 5.1, 9},   {"XIndexOf", XIndexOf, 0.0, 0},
      {"XIndexOf", XIndexOf, -6.64, 1}, {"XIndexOf", XIndexOf, 6.66, 0},  // 6.7
      {"ZIndexOf", ZIndexOf, 5.1, 0},   {"ZIndexOf", ZIndexOf, 5.4, 9},
      {"ZIndexOf", ZIndexOf, -5.2, 2},  {"ZIndexOf", ZIndexOf, 5.2, 0},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(std::string(c.function) + "(" + std::to_string(c.value) + ")");
    EXPECT_EQ(c.lookup(c.value), c.expected);
  }
}

TEST(BoardGeometry, EveryCentreInSinglePrecisionIsFoundAgainAndLiesInItsBand) {
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    // Narrowing moves a centre slightly, for example -6.6 to about -6.5999999, so a lookup that
    // compared without rounding would miss it.
    const float x = static_cast<float>(XCentres[i]);
    const float z = static_cast<float>(ZCentres[i]);
    EXPECT_EQ(XIndexOf(x), i);
    EXPECT_EQ(ZIndexOf(z), i);
    EXPECT_EQ(XBand(x), i);
    EXPECT_EQ(ZBand(z), i);
  }
}

TEST(BoardGeometry, CentreTablesHoldTheirUnevenValues) {
  const double x[] = {-6.6, -5.1, -3.6, -2.2, -0.7, 0.7, 2.2, 3.6, 5.1, 6.6};
  const double z[] = {-6.8, -5.2, -3.8, -2.2, -0.7, 0.7, 2.2, 3.8, 5.4, 6.8};
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    // The centre tables count from 1 and the local arrays from 0, hence the shift by one.
    EXPECT_EQ(XCentres[i], x[i - 1]);
    EXPECT_EQ(ZCentres[i], z[i - 1]);
  }
  EXPECT_EQ(static_cast<float>(XCentres[1]), -6.599999904632568f);
  // Index 0 is what the lookups return for no match, so using such a result as a table index
  // throws instead of giving a position.
  EXPECT_THROW(XCentres[0], std::out_of_range);
  EXPECT_THROW(ZCentres[11], std::out_of_range);
}

}  // namespace
}  // namespace velmoran

// SPDX-License-Identifier: MIT
// What the damage of a frame is, and what a back buffer of a given age needs
// drawn again: objects that appear, move, change or go away mark where they
// were and where they are; anything unknown asks for the whole frame.
#include "platform/render/damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "moved_along_x.h"

namespace velmoran {
namespace {

// Overlapping rectangles count twice, so the sum is the number of pixels drawn, not the size of
// the region they make up.
long AreaOf(const std::vector<PixelRect>& rects) {
  long area = 0;
  for (const PixelRect& r : rects) area += r.Area();
  return area;
}

// One rectangle must hold all of the wanted one; two that hold it only between them do not count,
// so a split result fails.
bool Covers(const std::vector<PixelRect>& rects, const PixelRect& wanted) {
  for (const PixelRect& r : rects) {
    if (Intersection(r, wanted) == wanted) return true;
  }
  return false;
}

TEST(DamageTracker, RepairsABackBufferFromTheFramesSinceItWasShown) {
  // The values are never read: the tracker gets only the addresses, and these differ although the
  // values are equal.
  const int a = 0, b = 0, c = 0;  // three objects, by address
  const PixelRect ra{10, 10, 20, 20}, ra2{200, 10, 210, 20}, rb{300, 300, 340, 340},
      rc{100, 200, 110, 210};
  // The rows are successive frames given to one tracker, so each row's damage is measured against
  // the rows before it. Inserting, removing or reordering a row changes what later rows must
  // expect.
  struct Frame {
    std::string what;
    std::vector<DamageEntry> entries;
    bool everything;
    // How many frames back the buffer's contents date from: 1 is the frame before this one, 0
    // means the contents are unknown.
    int age;
    bool repairable;
    std::vector<PixelRect> must_cover;  // when repairable
    // Upper limit on the pixels asked for, so that an answer much larger than the change fails
    // too. When b goes, its 40 by 40 rectangle gives 1600.
    long most_area;
  };
  // A frame without changes does not count towards the age. After b goes, the unchanged frame asks
  // for nothing even at age 2, and when c then moves, age 2 still reaches back to b's rectangle.
  // Entries are matched by address and not by place in the list, so reordering alone damages
  // nothing.
  const Frame frames[] = {
      {"the first frame", {{&a, 1, At(0), ra}, {&b, 1, At(0), rb}}, false, 1, false, {}, 0},
      {"nothing changed", {{&a, 1, At(0), ra}, {&b, 1, At(0), rb}}, false, 1, true, {}, 0},
      {"a moves", {{&a, 1, At(1), ra2}, {&b, 1, At(0), rb}}, false, 1, true, {ra, ra2}, 2000},
      {"a's stamp changes in place",
       {{&a, 2, At(1), ra2}, {&b, 1, At(0), rb}},
       false,
       1,
       true,
       {ra2},
       100},
      {"c appears",
       {{&a, 2, At(1), ra2}, {&b, 1, At(0), rb}, {&c, 1, At(0), rc}},
       false,
       1,
       true,
       {rc},
       100},
      {"b goes", {{&a, 2, At(1), ra2}, {&c, 1, At(0), rc}}, false, 1, true, {rb}, 1600},
      {"nothing changed, buffer of two frames before",
       {{&a, 2, At(1), ra2}, {&c, 1, At(0), rc}},
       false,
       2,
       true,
       {},
       0},
      {"c moves, buffer of two frames before",
       {{&a, 2, At(1), ra2}, {&c, 1, At(1), ra}},
       false,
       2,
       true,
       {rb, rc, ra},
       1600 + 100 + 100 + 48 * 48 * 3},
      {"buffer contents unknown",
       {{&a, 2, At(1), ra2}, {&c, 1, At(1), ra}},
       false,
       0,
       false,
       {},
       0},
      {"buffer older than the history",
       {{&a, 3, At(1), ra2}, {&c, 1, At(1), ra}},
       false,
       5,
       false,
       {},
       0},
      {"everything changed", {{&a, 3, At(1), ra2}, {&c, 1, At(1), ra}}, true, 1, false, {}, 0},
      {"a whole frame among those to repair",
       {{&a, 4, At(1), ra2}, {&c, 1, At(1), ra}},
       false,
       2,
       false,
       {},
       0},
      {"after it, one frame back",
       {{&a, 5, At(1), ra2}, {&c, 1, At(1), ra}},
       false,
       1,
       true,
       {ra2},
       100},
      {"the same objects listed the other way round",
       {{&c, 1, At(1), ra}, {&a, 5, At(1), ra2}},
       false,
       1,
       true,
       {},
       0},
      {"reordered, and the second one changed",
       {{&a, 5, At(1), ra2}, {&c, 2, At(1), ra}},
       false,
       1,
       true,
       {ra},
       100},
      {"b comes back in front, c goes",
       {{&b, 1, At(0), rb}, {&a, 5, At(1), ra2}},
       false,
       1,
       true,
       {rb, ra},
       1600 + 100},
  };
  DamageTracker tracker;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    tracker.Record(f.entries, f.everything);
    // Starts with a leftover rectangle of 4 pixels, so that a repair which adds to the list
    // instead of replacing it fails in the rows that expect no damage.
    std::vector<PixelRect> rects{{1, 2, 3, 4}};
    // A wrong answer ends the test here, since the later rows build on the same history.
    ASSERT_EQ(tracker.Repair(f.age, rects), f.repairable);
    if (!f.repairable) continue;
    for (const PixelRect& wanted : f.must_cover) EXPECT_TRUE(Covers(rects, wanted));
    EXPECT_LE(AreaOf(rects), f.most_area);
    EXPECT_EQ(rects.empty(), f.must_cover.empty());
  }
}

TEST(DamageTracker, ForgettingMakesTheNextFrameWhole) {
  const int a = 0;
  DamageTracker tracker;
  tracker.Record({{&a, 1, At(0), {0, 0, 5, 5}}}, false);
  tracker.Record({{&a, 2, At(0), {0, 0, 5, 5}}}, false);
  std::vector<PixelRect> rects;
  EXPECT_TRUE(tracker.Repair(1, rects));
  tracker.Forget();
  // The entry is the same as the last one recorded before Forget, so a tracker that still
  // remembered it would find no damage and call the buffer repairable.
  tracker.Record({{&a, 2, At(0), {0, 0, 5, 5}}}, false);
  EXPECT_FALSE(tracker.Repair(1, rects));
}

TEST(MergeRects, JoinsNeighboursAndKeepsToTheLimit) {
  struct Row {
    std::string what;
    std::vector<PixelRect> rects;
    size_t max_count;
    size_t count;
  };
  // The close pair has a gap of two pixels, from x 10 to 12, and is still joined with room left
  // under the limit; the far pair is not.
  const Row rows[] = {
      {"empty ones dropped", {{5, 5, 5, 9}, {0, 0, 0, 0}}, 4, 0},
      {"overlapping ones joined", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 4, 1},
      {"close ones joined", {{0, 0, 10, 10}, {12, 0, 22, 10}}, 4, 1},
      {"far ones kept apart", {{0, 0, 10, 10}, {400, 300, 410, 310}}, 4, 2},
      {"too many far ones joined to the limit",
       {{0, 0, 10, 10}, {200, 0, 210, 10}, {400, 0, 410, 10}, {0, 300, 10, 310}},
       2,
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<PixelRect> merged = row.rects;
    MergeRects(merged, row.max_count);
    EXPECT_EQ(merged.size(), row.count);
    for (const PixelRect& r : row.rects) {
      // An empty rectangle may be dropped, and then no merged one is left to hold it.
      if (!r.Empty()) {
        EXPECT_TRUE(Covers(merged, r));
      }
    }
  }
}

TEST(ProjectedBounds, HoldsTheProjectedBoxWithinTheDrawable) {
  // A unit frustum-free projection: clip = world, so the drawable's pixels
  // map straight from -1..1.
  const Mat4 identity;
  struct Row {
    std::string what;
    Vec3 lo, hi;
    PixelRect inside;  // pixels that must be held
    bool whole;
  };
  // Pixels are (v + 1) / 2 * 200: -0.1 and 0.1 give 90 and 110, while 0.9 and 1.5 give 190 and
  // 250, the latter cut to the drawable's edge at 200.
  const Row rows[] = {
      {"the middle", {-0.1f, -0.1f, 0}, {0.1f, 0.1f, 0}, {90, 90, 110, 110}, false},
      {"partly outside", {0.9f, 0.9f, 0}, {1.5f, 1.5f, 0}, {190, 190, 200, 200}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const PixelRect r = ProjectedBounds(identity, row.lo, row.hi, 200, 200);
    EXPECT_TRUE(Intersection(r, row.inside) == row.inside);
    EXPECT_TRUE((Intersection(r, {0, 0, 200, 200}) == r));
    // The boxes themselves are at most 20 by 20 pixels; the limit leaves room for a margin but
    // rejects the whole drawable.
    EXPECT_LT(r.Area(), 40L * 40L);
  }
  // A box reaching behind the eye (w <= 0) may cover anything.
  Mat4 perspective;
  perspective.At(3, 3) = 0.0f;
  perspective.At(3, 2) = -1.0f;  // w = -z
  // The box's z runs from -1 to 1, so w runs from 1 through 0 to -1. Dividing the corners by w
  // gives no usable bounds there, so the whole drawable is expected.
  const PixelRect r = ProjectedBounds(perspective, {-1, -1, -1}, {1, 1, 1}, 200, 100);
  EXPECT_TRUE((r == PixelRect{0, 0, 200, 100}));
}

}  // namespace
}  // namespace velmoran

// SPDX-License-Identifier: MIT
// Which objects of a frame are dynamic: an object is for the frames that
// start with the one where it appeared or changed (its stamp or its place),
// whatever the order the frame lists them in; and whether the static ones
// differ from the previous frame's.
#include "platform/render/layer_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moved_along_x.h"

namespace velmoran {
namespace {

TEST(LayerSplit, ObjectsSettleAfterTheirLastChangeInAnyOrder) {
  const int a = 0, b = 0, c = 0;  // three objects, by address
  struct Frame {
    std::string what;
    std::vector<LayerEntry> entries;
    std::vector<bool> dynamic;
    bool statics_changed;
  };
  // Dynamic for two frames.
  const Frame frames[] = {
      {"the first frame", {{&a, 1, At(0)}, {&b, 1, At(0)}}, {true, true}, false},
      {"still new", {{&a, 1, At(0)}, {&b, 1, At(0)}}, {true, true}, false},
      {"both settled", {{&a, 1, At(0)}, {&b, 1, At(0)}}, {false, false}, true},
      {"listed the other way round", {{&b, 1, At(0)}, {&a, 1, At(0)}}, {false, false}, true},
      {"b moves", {{&b, 1, At(1)}, {&a, 1, At(0)}}, {true, false}, true},
      {"c appears first",
       {{&c, 1, At(0)}, {&b, 1, At(1)}, {&a, 1, At(0)}},
       {true, true, false},
       false},
      {"a's stamp changes",
       {{&c, 1, At(0)}, {&b, 1, At(1)}, {&a, 2, At(0)}},
       {true, false, true},
       true},
      {"b goes", {{&c, 1, At(0)}, {&a, 2, At(0)}}, {false, true}, true},
      {"b is back: new again",
       {{&c, 1, At(0)}, {&a, 2, At(0)}, {&b, 1, At(1)}},
       {false, false, true},
       true},
  };
  LayerSplit split(2);
  std::vector<bool> dynamic;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    const bool changed = split.Sort(f.entries, dynamic);
    EXPECT_EQ(dynamic, f.dynamic);
    EXPECT_EQ(changed, f.statics_changed);
  }
}

}  // namespace
}  // namespace velmoran

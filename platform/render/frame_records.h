// SPDX-License-Identifier: MIT
// What a frame noted of each object, found again in the next frame. Frames
// list their objects in the same order almost always, so a record is looked
// for at the same place first, and through an index by object only when the
// order changed: no allocation per object and frame once the lists have
// their size. Objects are unique within a frame.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace velmoran {

template <typename Record>
class FrameRecords {
 public:
  // The previous frame's record of `object`, listed `place`-th in this
  // frame; null when that frame did not list it.
  const Record* Previous(size_t place, const void* object) {
    size_t at = place;
    if (at >= previous_.size() || previous_[at].object != object) {
      if (!index_built_) BuildIndex();
      const auto it = index_.find(object);
      if (it == index_.end()) return nullptr;
      at = it->second;
    }
    asked_[at] = true;
    return &previous_[at].record;
  }
  // Notes `record` for `object` in this frame.
  void Note(const void* object, const Record& record) { current_.push_back({object, record}); }
  // Calls `f` with each record of the previous frame that this frame did not
  // ask for: the objects gone since.
  template <typename F>
  void ForEachGone(F f) const {
    for (size_t i = 0; i < previous_.size(); ++i) {
      if (!asked_[i]) f(previous_[i].record);
    }
  }
  // Forgets every record.
  void Clear() {
    previous_.clear();
    current_.clear();
    asked_.clear();
    index_built_ = false;
  }
  // This frame's records become the previous frame's.
  void EndFrame() {
    std::swap(previous_, current_);
    current_.clear();
    asked_.assign(previous_.size(), false);
    index_built_ = false;
  }

 private:
  struct Entry {
    const void* object;
    Record record;
  };
  void BuildIndex() {
    index_.clear();
    for (size_t i = 0; i < previous_.size(); ++i) index_.emplace(previous_[i].object, i);
    index_built_ = true;
  }

  std::vector<Entry> previous_, current_;
  std::vector<bool> asked_;  // per previous record
  std::unordered_map<const void*, size_t> index_;
  bool index_built_ = false;
};

}  // namespace velmoran

// SPDX-License-Identifier: MIT
// Font lookup on Linux, through fontconfig. A match counts only when it is the family
// asked for or one that the configuration binds strongly to it (its metric
// aliases); fontconfig's last-resort default font would otherwise stand in for
// any missing family without a word.
#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/text/font_lookup.h"

namespace velmoran {
namespace {

// Gives back the reference to a pattern on every way out of TryAttempt, early returns included.
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

// Only reinterprets the bytes; the pointer is valid as long as `s` lives and is not modified.
const FcChar8* Chars(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

// One way of asking for a font.
struct Attempt {
  std::string family;
  int weight;
  int min_weight;   // a lighter match is refused
  bool any_family;  // a generic family: whatever the configuration picks
};

// The order is the preference, since FindFontFile takes the first attempt that succeeds. "Arial
// Black" with needed characters gives four: the family itself, a black Arial, a black sans-serif
// and a sans-serif in the plain requested weight. Another family without needed characters gets
// just one.
std::vector<Attempt> AttemptsFor(const std::string& family, bool bold, bool needs_characters) {
  const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  std::vector<Attempt> attempts{{family, weight, 0, false}};
  if (family == "Arial Black") {
    // Fontconfig answers with the nearest weight it has, so asking for black may bring a regular
    // Arial. The minimum of bold refuses that and lets the next attempt run.
    attempts.push_back({"Arial", FC_WEIGHT_BLACK, FC_WEIGHT_BOLD, false});
    attempts.push_back({"sans-serif", FC_WEIGHT_BLACK, FC_WEIGHT_BOLD, true});
  }
  if (needs_characters) attempts.push_back({"sans-serif", weight, 0, true});
  return attempts;
}

// The families the configured pattern binds strongly: the one asked for and
// its aliases.
std::vector<std::string> StrongFamilies(const FcPattern* pattern) {
  // The pattern must already have been through FcConfigSubstitute, which is what adds the aliases;
  // before that it holds just the requested name. Weakly bound entries are passed over, as they
  // are mere fallbacks.
  std::vector<std::string> families;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch;
       ++i) {
    if (value.type == FcTypeString && binding == FcValueBindingStrong) {
      // The string is owned by the pattern, so it is copied into the result.
      families.emplace_back(reinterpret_cast<const char*>(value.u.s));
    }
  }
  return families;
}

// A font may carry several family names, for example in different languages, so each is compared
// with each accepted family, ignoring case.
bool HasFamily(const FcPattern* font, const std::vector<std::string>& families) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    for (const std::string& family : families) {
      if (FcStrCmpIgnoreCase(name, Chars(family)) == 0) return true;
    }
  }
  return false;
}

// The character set in the request only steers the matching and does not filter it, so the chosen
// font is checked character by character. A font without a character set fails unless nothing is
// needed.
bool HasCharacters(const FcPattern* font, const std::u32string& needed) {
  if (needed.empty()) return true;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
  for (char32_t c : needed) {
    if (!FcCharSetHasChar(charset, c)) return false;
  }
  return true;
}

bool IsOutlineFont(const FcPattern* font) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

bool IsHeavyEnough(const FcPattern* font, int min_weight) {
  int weight = 0;
  // A font that states no weight is refused, even when the minimum is 0.
  return FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= min_weight;
}

std::optional<FontFile> TryAttempt(const Attempt& attempt, bool italic,
                                   const std::u32string& needed) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Chars(attempt.family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, attempt.weight);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
  if (!needed.empty()) {
    CharSetPtr charset(FcCharSetCreate());
    for (char32_t c : needed) FcCharSetAddChar(charset.get(), c);
    // The pattern keeps its own reference to the set, so `charset` may be released at the end of
    // this block.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, charset.get());
  }
  // Both substitutions have to come before FcFontMatch, which expects a completed pattern. The
  // configuration's rules run first, and the defaults then fill in what is still unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  // This returns the closest font, not an exact one, so a result alone proves nothing. The checks
  // that follow decide whether it really serves the request.
  PatternPtr font(FcFontMatch(nullptr, pattern.get(), &result));
  if (!font) return std::nullopt;
  // Accepted families are read from the substituted request and compared with the font found. The
  // generic attempts skip this, as any family will do for them.
  if (!attempt.any_family && !HasFamily(font.get(), StrongFamilies(pattern.get()))) {
    return std::nullopt;
  }
  if (!IsOutlineFont(font.get()) || !HasCharacters(font.get(), needed) ||
      !IsHeavyEnough(font.get(), attempt.min_weight)) {
    return std::nullopt;
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  // The index stays 0 when the font gives none, which selects the first face of the file.
  int index = 0;
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
  // The path is copied into the result here, before `font`, which owns the string, is destroyed.
  // The symbol_map flag keeps its default of false, so FontFace will select the Unicode map.
  return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontFile FindFontFile(const std::string& family, bool bold, bool italic,
                      const std::u32string& needed) {
  for (const Attempt& attempt : AttemptsFor(family, bold, !needed.empty())) {
    // A failed attempt is an empty optional rather than an exception, so the loop moves on to the
    // next; the error is thrown only after the last one.
    if (std::optional<FontFile> found = TryAttempt(attempt, italic, needed)) return *found;
  }
  throw NoFontFound(family, needed);
}

}  // namespace velmoran

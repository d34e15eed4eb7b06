// SPDX-License-Identifier: MIT
#include "sway_session.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace velmoran {
namespace {

// Everything `command` prints on its standard output.
std::string Output(const std::string& command) {
  // The command goes through a shell, so quotes in it group words and callers must quote what
  // holds spaces.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  // pclose waits for the command and gives its exit status; on a non-zero one the text read so far
  // is dropped.
  if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
  return out;
}

SwayRect RectOf(const nlohmann::json& rect) {
  return {rect.at("x").get<int>(), rect.at("y").get<int>(), rect.at("width").get<int>(),
          rect.at("height").get<int>()};
}

// Walks the tree depth first, a node before its children. A workspace node's name replaces
// `workspace` for all below it; `floating` depends only on which of the parent's two lists holds
// the child.
void Collect(const nlohmann::json& node, const std::string& workspace, bool floating,
             std::vector<SwayWindow>& windows) {
  const std::string type = node.value("type", "");
  const std::string here = type == "workspace" ? node.value("name", "") : workspace;
  // Containers without a pid are passed over, but their children are still visited.
  if ((type == "con" || type == "floating_con") && node.contains("pid")) {
    windows.push_back({node.value("name", ""), here, floating, RectOf(node.at("rect"))});
  }
  for (const auto& child : node.value("nodes", nlohmann::json::array()))
    Collect(child, here, false, windows);
  for (const auto& child : node.value("floating_nodes", nlohmann::json::array()))
    Collect(child, here, true, windows);
}

}  // namespace

std::string SwayMsg(const std::string& arguments) {
  return Output("swaymsg " + arguments);
}

std::vector<SwayWindow> SwayWindows() {
  std::vector<SwayWindow> windows;
  Collect(nlohmann::json::parse(SwayMsg("-t get_tree")), "", false, windows);
  return windows;
}

// The first match wins when titles repeat. The result points into `windows`, so it must not
// outlive that vector.
const SwayWindow* Named(const std::vector<SwayWindow>& windows, const std::string& name) {
  for (const SwayWindow& w : windows) {
    if (w.name == name) return &w;
  }
  return nullptr;
}

SwayRect OutputRect() {
  // Only the first output listed counts; an empty list makes at(0) throw.
  const nlohmann::json outputs = nlohmann::json::parse(SwayMsg("-t get_outputs"));
  return RectOf(outputs.at(0).at("rect"));
}

Image Screenshot(const SwayRect& rect) {
  std::ostringstream geometry;
  // grim takes "x,y WxH", for example "10,20 300x200"; the quotes in the command keep its space
  // within one shell word.
  geometry << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
  const std::string ppm = Output("grim -t ppm -g '" + geometry.str() + "' -");
  // A binary PPM: "P6", width, height, the largest value (255), one white
  // space, then RGB rows.
  std::istringstream header(ppm);
  std::string magic;
  int width = 0, height = 0, largest = 0;
  header >> magic >> width >> height >> largest;
  // Reading stops right after the last digit of 255, and the + 1 skips the single white space.
  // With "P6\n800 600\n255\n" tellg() is 14, so the pixels start at byte 15.
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(width) * height * 3;
  // The length check keeps the copy below inside `ppm` when the picture is cut short.
  if (magic != "P6" || largest != 255 || ppm.size() < start + size) {
    throw std::runtime_error("grim gave no picture of " + geometry.str());
  }
  // The size comes from the header, not from `rect`: at output scale 2 the picture has twice the
  // logical width and height.
  Image image{width, height, 3, {}};
  image.pixels.assign(ppm.begin() + static_cast<std::ptrdiff_t>(start),
                      ppm.begin() + static_cast<std::ptrdiff_t>(start + size));
  return image;
}

}  // namespace velmoran

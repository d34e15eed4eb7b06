// SPDX-License-Identifier: MIT
// Another process's processor time, from /proc.
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "process_cpu.h"

namespace velmoran {

double CpuSecondsOf(const char* pid) {
  if (pid == nullptr) return -1.0;
  std::ifstream stat(std::string("/proc/") + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1.0;
  // Fields after the command name, which ends with the last ')': state is
  // field 3, utime 14 and stime 15.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return -1.0;
  std::vector<std::string> fields;
  size_t at = end + 2;
  while (at < line.size()) {
    const size_t space = line.find(' ', at);
    fields.push_back(line.substr(at, space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  if (fields.size() < 13) return -1.0;
  const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace velmoran

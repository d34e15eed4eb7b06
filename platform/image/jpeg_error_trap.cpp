// SPDX-License-Identifier: MIT
// The error trap shared by the JPEG decoder and encoder.
#include "platform/image/jpeg_error_trap.h"

namespace velmoran {
namespace {

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  // The manager is the first member of the trap, so the pointer converts.
  auto* trap = reinterpret_cast<JpegErrorTrap*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, trap->message);
  std::longjmp(trap->jump, 1);
}

// Level -1 is a warning about the data (premature end, corrupt entropy
// data); a picture read past one is not the picture that was written.
// Higher levels are trace messages, which stay silent.
void OnMessage(j_common_ptr cinfo, int msg_level) {
  if (msg_level < 0) JumpBack(cinfo);
}

}  // namespace

jpeg_error_mgr* InstallJpegErrorTrap(JpegErrorTrap& trap) {
  jpeg_error_mgr* manager = jpeg_std_error(&trap.manager);
  manager->error_exit = JumpBack;
  manager->emit_message = OnMessage;
  trap.message[0] = '\0';
  return manager;
}

}  // namespace velmoran

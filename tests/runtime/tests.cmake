# SPDX-License-Identifier: MIT
velmoran_test(runtime LIBS velmoran_runtime PkgConfig::SDL2 SANITIZED)

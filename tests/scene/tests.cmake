# SPDX-License-Identifier: MIT
velmoran_test(scene LIBS velmoran_game SANITIZED)

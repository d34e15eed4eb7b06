# SPDX-License-Identifier: MIT
velmoran_test(game LIBS velmoran_game SANITIZED)

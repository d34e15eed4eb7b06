# SPDX-License-Identifier: MIT
velmoran_test(ui LIBS velmoran_game SANITIZED)

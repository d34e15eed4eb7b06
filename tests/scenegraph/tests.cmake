# SPDX-License-Identifier: MIT
velmoran_test(scenegraph LIBS velmoran_scenegraph SANITIZED)

# SPDX-License-Identifier: MIT
# The Debian package: velmoran_VERSION_ARCH.deb, a native package of section
# games. Its dependencies are those of the binary (dpkg-shlibdeps), the two
# font packages the game draws its texts with, and OpenGL's libraries for X11
# (libgl1) and Wayland (libegl1): SDL and libepoxy load those at run time, so
# the binary does not name them.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Stripped as Debian strips (plain strip leaves the compiler's notes).
set(CPACK_VELMORAN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_like_debian.cmake)

# SPDX-License-Identifier: MIT
# The Windows libraries, cross-built with mingw-w64 as static libraries:
# sourced by build.sh windows.
deps_packages=(libsdl2 freetype libjpeg-turbo libepoxy googletest benchmark)
deps_toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"
deps_inputs=("$deps_toolchain")
# Some mirrors lack the Debian part (the .debian.tar.xz) of libepoxy
# 1.5.10-1; it is then built from the upstream tarball alone, and the
# prefix's record says so. Every other package needs its Debian part.
deps_upstream_only=(libepoxy)
deps_jobs=${VELMORAN_JOBS:-$(nproc)}

# Configures, builds and installs the CMake project in $1 into $2, with the
# further cache settings given.
deps_cmake_build() {
  local source_tree=$1 prefix=$2
  shift 2
  cmake -S "$source_tree" -B "$source_tree/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$deps_toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DVELMORAN_DEPS_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$source_tree/build" -j "$deps_jobs"
  cmake --install "$source_tree/build"
}

deps_build_libsdl2() {
  deps_cmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

# Only what the game needs: no zlib, bzip2, PNG, HarfBuzz or Brotli.
deps_build_freetype() {
  deps_cmake_build "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

deps_build_libjpeg_turbo() {
  deps_cmake_build "$1" "$2" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
}

# libepoxy builds with meson; on Windows it loads through WGL only.
deps_build_libepoxy() {
  local source_tree=$1 prefix=$2
  cat >"$source_tree/cross.txt" <<CROSS
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
pkg-config = 'false'

[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
  meson setup "$source_tree/build" "$source_tree" --cross-file "$source_tree/cross.txt" \
    --prefix "$prefix" --libdir lib --buildtype release --default-library static \
    -Dglx=no -Degl=no -Dx11=false -Dtests=false -Ddocs=false
  ninja -C "$source_tree/build" -j "$deps_jobs" install
}

deps_build_googletest() {
  deps_cmake_build "$1" "$2" -Dgtest_disable_pthreads=OFF
}

# Debian's patches keep the build from asking git for the version, and
# Debian's rules give it instead; "0.0.0" makes the build take the version
# its own project() names.
deps_build_benchmark() {
  deps_cmake_build "$1" "$2" -DGIT_VERSION=0.0.0 -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON
}

# mingw's own GLU (for the tessellator), described as the other libraries
# are, with the version of the mingw-w64 that provides it.
deps_finish() {
  local version
  version=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
  cat >"$1/lib/pkgconfig/glu.pc" <<PC
Name: glu
Description: OpenGL utility library of mingw-w64
Version: ${version%%-*}
Libs: -lglu32 -lopengl32
PC
}

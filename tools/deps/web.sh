# SPDX-License-Identifier: MIT
# The web libraries, compiled to WebAssembly with Emscripten as static
# libraries: sourced by build.sh web. Emscripten's own ports of SDL and the
# like would be downloaded at build time, so none of them is used.
deps_packages=(libsdl2 freetype libjpeg-turbo libglu googletest)
# Some mirrors lack the Debian part (the .diff.gz) of GLU 9.0.2-1.1; the
# tessellator is then built from the upstream tarball alone, and the
# prefix's record says so. Every other package needs its Debian part.
deps_upstream_only=(libglu)
deps_inputs=()
deps_jobs=${VELMORAN_JOBS:-$(nproc)}
# Debian's emcc finds its node modules only through this.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Configures, builds and installs the CMake project in $1 into $2, with the
# further cache settings given. Programs that a configure check runs run
# under node (emcmake's default passes node an option it no longer has).
deps_emcmake_build() {
  local source_tree=$1 prefix=$2
  shift 2
  emcmake cmake -S "$source_tree" -B "$source_tree/build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "$@"
  cmake --build "$source_tree/build" -j "$deps_jobs"
  cmake --install "$source_tree/build"
}

# Only what the game uses: video through WebGL, events and timers. No audio,
# joysticks or threads.
deps_build_libsdl2() {
  deps_emcmake_build "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

deps_build_freetype() {
  deps_emcmake_build "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# No SIMD: WebAssembly has none of the kinds libjpeg-turbo has code for.
# CMake's type-size check misreads Emscripten's objects, so the sizes of the
# 32-bit target are given; its own install-folder logic takes a relative
# library folder as relative to the working folder.
deps_build_libjpeg_turbo() {
  deps_emcmake_build "$1" "$2" -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_LIBDIR="$2/lib" -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
}

# GLU's tessellator alone (libtess, and libutil for the rest of GLU's C
# part), all that the text meshes need, compiled as it is; described to
# pkg-config by GLU's own glu.pc.in, with the version its build names. priorityq-heap.c is part of
# priorityq.c, which includes it.
deps_build_libglu() {
  local source_tree=$1 prefix=$2
  local objects=() c o
  mkdir -p "$source_tree/build" "$prefix/include/GL" "$prefix/lib/pkgconfig"
  for c in "$source_tree"/src/libtess/*.c "$source_tree"/src/libutil/*.c; do
    [ "$(basename "$c")" = priorityq-heap.c ] && continue
    o="$source_tree/build/$(basename "$(dirname "$c")")_$(basename "$c" .c).o"
    emcc -O2 -DNDEBUG -I"$source_tree/include" -I"$source_tree/src/include" -c "$c" -o "$o"
    objects+=("$o")
  done
  emar rcs "$prefix/lib/libGLU.a" "${objects[@]}"
  cp "$source_tree/include/GL/glu.h" "$prefix/include/GL/"
  local version
  version=$(sed -n "s/^ *version *: *'\([^']*\)'.*/\1/p" "$source_tree/meson.build" | head -n 1)
  [ -n "$version" ] || {
    echo "deps: no version in GLU's meson.build" >&2
    return 1
  }
  sed -e "s|@prefix@|$prefix|" -e 's|@libdir@|${prefix}/lib|' -e 's|@includedir@|${prefix}/include|' \
    -e 's|@GLU_REQUIRES@||' -e "s|@VERSION@|$version|" -e 's|^Description: .*|Description: the tessellator of GLU|' \
    "$source_tree/glu.pc.in" >"$prefix/lib/pkgconfig/glu.pc"
}

# Without threads: the page has one.
deps_build_googletest() {
  deps_emcmake_build "$1" "$2" -Dgtest_disable_pthreads=ON
}

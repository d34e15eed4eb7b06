#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree, as `make package` does, and
# checks it: its control fields, the files it holds, a version that agrees
# with the changelog, the metainfo and the news, and lintian's verdict (no
# error, no warning).
#   check_deb.sh BUILD_DIR
# shellcheck source-path=SCRIPTDIR source=../check_preamble.sh
source "$(dirname "$0")/../check_preamble.sh"
build=$(cd "$1" && pwd)

# cpack leaves the build's own manifest (a home install's) as it was.
manifest_before=$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
[ "$(cat "$build/install_manifest.txt" 2>/dev/null || echo none)" = "$manifest_before" ] ||
  fail "cpack changed the build's install_manifest.txt"
debs=("$scratch"/velmoran_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single velmoran_*.deb: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmoran ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
# OpenGL's libraries too, which SDL and libepoxy load without linking them.
for needed in libsdl2-2.0-0 libepoxy0 fonts-liberation2 fonts-dejavu-core libgl1 libegl1; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "no extended description: $description"

# One version everywhere: the package, the top of the changelog, the newest
# release of the metainfo and of the news.
version=$(field Version)
changelog_version=$(sed -n '1s/^velmoran (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
metainfo_version=$(grep -o '<release version="[^"]*"' "$source_dir/packaging/org.velmoran.velmoran.metainfo.xml" |
  head -n1 | cut -d'"' -f2)
news_version=$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$source_dir/NEWS.md" | head -n1)
for other in "$changelog_version" "$metainfo_version" "$news_version"; do
  [ "$other" = "$version" ] ||
    fail "versions differ: package $version, changelog $changelog_version, metainfo $metainfo_version, NEWS.md $news_version"
done

# The newest release in each of them names every platform it ships for.
declare -A newest=(
  [changelog]=$(sed -n '2,/^ -- /p' "$source_dir/packaging/changelog")
  [metainfo]=$(sed -n '/<release /,/<\/release>/p' "$source_dir/packaging/org.velmoran.velmoran.metainfo.xml" |
    sed '/<\/release>/q')
  [NEWS.md]=$(awk '/^## / { n++ } n == 1' "$source_dir/NEWS.md")
)
for text in "${!newest[@]}"; do
  for platform in Linux Windows web; do
    grep -qw "$platform" <<<"${newest[$text]}" || fail "the newest release in the $text does not name $platform"
  done
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/files"
for path in /usr/games/velmoran /usr/share/man/man6/velmoran.6.gz \
  /usr/share/applications/velmoran.desktop /usr/share/metainfo/org.velmoran.velmoran.metainfo.xml \
  /usr/share/icons/hicolor/24x24/apps/velmoran.png /usr/share/icons/hicolor/scalable/apps/velmoran.svg \
  /usr/share/doc/velmoran/copyright /usr/share/doc/velmoran/changelog.gz; do
  grep -qx "$path" "$scratch/files" || fail "the package lacks $path"
done
dpkg-deb -x "$deb" "$scratch/root"
file "$scratch/root/usr/games/velmoran" | grep -q ', stripped' || fail "the program is not stripped"

# Lintian as root says so on stderr; its tags go to stdout. It leaves a
# folder of its own in the temporary folder: the scratch one.
TMPDIR=$scratch lintian -I -E --pedantic "$deb" >"$scratch/lintian" 2>"$scratch/lintian.err" ||
  fail "lintian: $(cat "$scratch/lintian" "$scratch/lintian.err")"
if grep -E '^[EW]: ' "$scratch/lintian"; then fail "lintian found the errors and warnings above"; fi
cat "$scratch/lintian"
echo "check_deb: $(basename "$deb") is in order"

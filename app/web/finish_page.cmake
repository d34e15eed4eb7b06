# SPDX-License-Identifier: MIT
# Writes index.html and sw.js into the page's folder PAGE_DIR from their
# sources in WEB_DIR, once the program's files are there:
#   cmake -DPAGE_DIR=... -DWEB_DIR=... -P finish_page.cmake
# index.html gets the program's file sizes (its loading bar counts them);
# sw.js the list of the files it keeps and the build's version, a hash of
# them all, so that any change to any of them is a new version.
set(program_files velmoran.js velmoran.wasm velmoran.data)
set(sizes)
foreach(file ${program_files})
  file(SIZE ${PAGE_DIR}/${file} size)
  list(APPEND sizes "\"${file}\": ${size}")
endforeach()
list(JOIN sizes ", " PROGRAM_FILE_SIZES)
set(PROGRAM_FILE_SIZES "{${PROGRAM_FILE_SIZES}}")
configure_file(${WEB_DIR}/index.html ${PAGE_DIR}/index.html @ONLY)

file(GLOB icons RELATIVE ${PAGE_DIR} ${PAGE_DIR}/icons/*.png)
list(SORT icons)
set(kept index.html ${program_files} manifest.webmanifest ${icons})
set(hashes)
set(names "'./'")
foreach(file ${kept})
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND names ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
set(PAGE_FILES "[${names}]")
configure_file(${WEB_DIR}/sw.js ${PAGE_DIR}/sw.js @ONLY)

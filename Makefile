# SPDX-License-Identifier: MIT
# Entry points over CMake. Each installs what it needs first.
#   make run           builds the game and starts it
#   make game          builds the game and what installing it takes, in $(BUILD)
#   make test          builds everything and runs every test: Linux, Windows, web
#                      (as root, the Linux tests as a user who is not)
#   make test-linux    the Linux build's tests alone (quicker, for daily work)
#   make test-sanitize the tests of the game under ASan, UBSan and LeakSanitizer
#   make package       the Debian package, in $(BUILD), with only the tools it needs
#   make windows       the Windows zip and installer, in $(WINDOWS_BUILD)
#   make test-windows  the Windows build's tests alone, under Xvfb and Wine
#   make web           the web page, in $(WEB_BUILD)/page (index.html)
#   make test-web      the web build's tests alone, under node and three browsers
#   make bench-web     the page's figures in headless Chromium
#   make tidy          clang-tidy's bug-prone checks over the Windows and web sources
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
# Debian's emcc finds its node modules only through this.
NODE_PATH ?= /usr/share/nodejs
export NODE_PATH
# When this make began: tools/deps/build.sh reads apt's source indexes once
# for a build, not at each call.
ifndef VELMORAN_BUILD_STARTED
VELMORAN_BUILD_STARTED := $(shell date +%s)
endif
export VELMORAN_BUILD_STARTED

.PHONY: setup configure build game run test test-linux test-linux-unprivileged test-sanitize \
	package bench soak clean windows-configure windows-build windows test-windows web-configure web \
	test-web bench-web tidy

setup:
	bash tools/setup.sh test

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game and everything installing it takes (its manual page, icons and
# the rest), without the tests: a new $(BUILD) is configured without them,
# whose tools the game's set-up does not install; one that make build has
# configured keeps them, so neither undoes the other.
game:
	[ -f $(BUILD)/CMakeCache.txt ] || \
		cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run:
	bash tools/setup.sh run
	$(MAKE) game
	./$(BUILD)/app/velmoran

# Four stages, each opened with its number and name and closed with its time
# by tools/run_test_stage.sh, which runs it with a fresh HOME and TMPDIR and
# fails it when it leaves anything in them. As root, the Linux tests run as a
# user who is not (tools/run_unprivileged.sh), in a copy of the tree that user
# owns: what passes there passes for anyone.
STAGE = bash tools/run_test_stage.sh
STAGE_MAKE = $(MAKE) --no-print-directory
test: setup
ifeq ($(shell id -u),0)
	$(STAGE_MAKE) test-linux-unprivileged
else
	$(STAGE) 1 4 "the Linux build's tests" $(STAGE_MAKE) test-linux
endif
	$(STAGE) 2 4 "the tests under the sanitizers" $(STAGE_MAKE) test-sanitize
	$(STAGE) 3 4 "the Windows build's tests, under Wine" $(STAGE_MAKE) test-windows
	$(STAGE) 4 4 "the web build's tests, under node, Chromium, Firefox and WebKitGTK" $(STAGE_MAKE) test-web

test-linux: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-linux-unprivileged: setup
	bash tools/run_unprivileged.sh $(STAGE) 1 4 "the Linux build's tests, as a user who is not root" \
		make test-linux JOBS=$(JOBS)

# The tests of the game, its rules and the platform below the window (the
# random player's games among them), and a session of the game in its window
# under Xvfb, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build of their own. Any report fails; the leaks of system libraries that are
# not ours are in tests/sanitizer/leaks.supp.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=ON \
		-DVELMORAN_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target sanitized_tests
	cd $(SANITIZE_BUILD) && \
		ASAN_OPTIONS=detect_leaks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/leaks.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		VELMORAN_RANDOM_GAMES=100 \
		ctest --output-on-failure -j $(JOBS) -L sanitized

# Only what building the package needs: the game's set-up and file.
package:
	bash tools/setup.sh package
	$(MAKE) game
	cd $(BUILD) && cpack -G DEB

# Cross-built with mingw-w64 against the Windows libraries that
# tools/deps/build.sh makes from Debian's sources (reused while complete).
# A new prefix means a fresh cache: what CMake found in the old one is gone.
# The toolchain file counts only when a cache is made (CMake warns that it
# went unused when given again). The compile commands are kept for make tidy.
windows-configure: setup
	prefix=$$(VELMORAN_JOBS=$(JOBS) bash tools/deps/build.sh windows | tail -n 1) && \
	used=$$(cat $(WINDOWS_BUILD)/deps-prefix 2>/dev/null || true) && \
	if [ "$$used" != "$$prefix" ]; then fresh=--fresh; else fresh=; fi && \
	toolchain=-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake && \
	if [ -z "$$fresh" ] && \
		grep -q '^CMAKE_TOOLCHAIN_FILE:' $(WINDOWS_BUILD)/CMakeCache.txt 2>/dev/null; then \
		toolchain=; fi && \
	cmake $$fresh -S . -B $(WINDOWS_BUILD) $$toolchain -DVELMORAN_DEPS_PREFIX="$$prefix" \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON && \
	echo "$$prefix" >$(WINDOWS_BUILD)/deps-prefix

windows-build: windows-configure
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

windows: windows-build
	cd $(WINDOWS_BUILD) && cpack -G "ZIP;NSIS"

# One X server and one Wine prefix (kept in the build tree) for the whole run.
test-windows: windows-build
	tests/windows/with_wine.sh $(WINDOWS_BUILD)/wine-prefix \
		ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)

# The page, against the web libraries that tools/deps/build.sh makes from
# Debian's sources (reused while complete). A new prefix means a fresh cache.
web-configure: setup
	prefix=$$(VELMORAN_JOBS=$(JOBS) bash tools/deps/build.sh web | tail -n 1) && \
	used=$$(cat $(WEB_BUILD)/deps-prefix 2>/dev/null || true) && \
	emcmake cmake $$([ "$$used" = "$$prefix" ] || echo --fresh) -S . -B $(WEB_BUILD) \
		-DVELMORAN_DEPS_PREFIX="$$prefix" -DCMAKE_BUILD_TYPE=Release -DVELMORAN_TESTS=ON \
		-DCMAKE_EXPORT_COMPILE_COMMANDS=ON && \
	echo "$$prefix" >$(WEB_BUILD)/deps-prefix

web: web-configure
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The headless suites under node, the page in Chromium, Firefox and WebKitGTK.
test-web: web
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# The first picture, the idle tick rate and Chromium's processor use; the
# browser's profile and caches in a scratch folder.
bench-web: web
	cd $(WEB_BUILD)/tests/web_node && \
		$(CURDIR)/tests/in_scratch.sh node page_figures.js $(abspath $(WEB_BUILD))/page

# clang-tidy's bug-prone and analyzer checks over the sources that only the
# Windows and web builds compile, with those builds' flags and headers (the
# configured builds suffice; nothing is compiled). Not part of make test.
tidy: windows-configure web-configure
	bash tools/tidy_cross.sh $(WINDOWS_BUILD) windows
	bash tools/tidy_cross.sh $(WEB_BUILD) web

bench: build
	bash tools/with_bench_notes.sh bash tools/run_benchmarks.sh $(BUILD)

# The random player's many thousands of games (the test suite plays a few hundred).
soak: build
	cmake --build $(BUILD) --target soak

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)

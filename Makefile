# SPDX-License-Identifier: MIT
# Entry points over CMake. Each installs what it needs first.
#   make run         builds the game and starts it
#   make test        builds everything and runs every test
#   make test-linux  the same for the Linux build alone (quicker)
#   make package     the Debian package, in $(BUILD)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test test-linux package bench clean

setup:
	bash tools/setup.sh test

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: only what building and running it needs, no tests.
run:
	bash tools/setup.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target velmoran
	./$(BUILD)/app/velmoran

test: test-linux

test-linux: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	bash tools/run_benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD)

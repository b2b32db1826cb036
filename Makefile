# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts the game
#   make test  installs what is missing, builds and runs every test
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Lets ccache reuse objects between checkouts in different folders (with the
# -ffile-prefix-map of CMakeLists.txt, also where there is debug information).
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: all deps configure build run test bench fuzz format clean package

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/roulette

# Every test in the main build, then the unit tests again under the address
# and undefined-behaviour sanitizers in ASAN_BUILD, then Debian's and the
# desktop's checkers on the package and the tree, and the package built twice
# from fresh clones must come out byte for byte the same.
ASAN_BUILD ?= build-asan
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) scripts/test-sanitizers $(ASAN_BUILD)
	$(MAKE) --no-print-directory package
	scripts/check-release $(PACKAGE_BUILD)/roulette_*.deb
	scripts/check-reproducible

# Every benchmark, in one table of times and ratios against bare Qt baselines
# measured in the same run (see bench/bench-table.py).
bench: build
	@bench/bench-table.py $(BUILD)

# Fuzzes the text-file reader with libFuzzer under the address and undefined
# behaviour sanitizers, for FUZZ_SECONDS, in its own build folder.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	mkdir -p $(FUZZ_BUILD)/corpus
	clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	  -I. $$(pkg-config --cflags Qt6Core) tests/fuzz/textfile_fuzz.cpp platform/files/TextFile.cpp \
	  $$(pkg-config --libs Qt6Core) -o $(FUZZ_BUILD)/textfile_fuzz
	$(FUZZ_BUILD)/textfile_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=5 -max_len=4096 \
	  $(FUZZ_BUILD)/corpus tests/fuzz/seeds

# The Debian package (roulette_<version>_<arch>.deb in PACKAGE_BUILD), built
# in its own folder with the program alone. Every time stamp in it, and the
# release date it states, is the time of the last commit, as Debian's
# reproducible builds do it; a SOURCE_DATE_EPOCH given from outside wins. Like
# Debian's package builds it runs with umask 022 and, here, in the C locale, so
# neither the builder's umask nor language reaches the package, and ccache
# (which keys on the locale variables) serves every package build alike.
# The folder starts empty each time: the resource compiler stamps the pictures
# with SOURCE_DATE_EPOCH, and a folder kept from an earlier commit would keep
# that commit's stamps (ccache makes the fresh build quick).
PACKAGE_BUILD ?= build-package
package: export SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct)
package: export LANG := C.UTF-8
package: export LC_ALL := C.UTF-8
package: export LC_CTYPE := C.UTF-8
package: export LC_MESSAGES := C.UTF-8
package: deps
	rm -rf -- "$(PACKAGE_BUILD)"
	umask 022 && cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DROULETTE_BUILD_TESTS=OFF -DROULETTE_BUILD_BENCH=OFF -DROULETTE_BUILD_TOOLS=OFF && \
	  cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)

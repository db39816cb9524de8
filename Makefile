# The two commands: `make run` starts Orthavel on the sample list, `make test` runs
# every test. Each first installs what is missing and builds.

PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run check test test-sanitizers fuzz bench package clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)

# In the sample folder with no argument, so the default "sample.tst" is the one found.
run: build
	cd data/sample && ../../$(BUILD_DIR)/app/orthavel

# Everyday work: the build and its ctest suite, without the sanitizer build or fuzzing.
check: build
	ctest --preset $(PRESET) --parallel $(JOBS)

# Every test, then the core and widget tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing the word list reader and the board,
# the letter marks, the sound reader, the spoken word, the sound helper's answers, a save's
# journal and a class's result files. This is what CI runs.
test: build
	ctest --preset $(PRESET) --parallel $(JOBS)
	@$(MAKE) --no-print-directory test-sanitizers
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

test-sanitizers: setup
	cmake --preset asan
	cmake --build --preset asan --parallel $(JOBS)
	ctest --preset asan --parallel $(JOBS) -L '^(core|ui)$$'

# `make fuzz FUZZ_SECONDS=600 FUZZ_JOBS=4` runs the seven fuzzers (word lists, letter marks,
# sound files, spoken words, the sound helper's answers, save journals, result files) side by
# side for that long, each as that many processes sharing one corpus, then prints how many
# inputs each ran. The corpora grow across runs in build/fuzz/tests/fuzz/<test>-corpus; finds
# are left beside them.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1
FUZZ_DIR := build/fuzz/tests/fuzz
fuzz: setup
	cmake --preset fuzz -DORTHAVEL_FUZZ_SECONDS=$(FUZZ_SECONDS) -DORTHAVEL_FUZZ_JOBS=$(FUZZ_JOBS)
	cmake --build --preset fuzz --parallel $(JOBS)
	@rm -f $(FUZZ_DIR)/*.inputs
	@status=0; ctest --preset fuzz --parallel 16 || status=$$?; \
	echo "Inputs run:"; cat $(FUZZ_DIR)/*.inputs 2>/dev/null || true; exit $$status

# Start-up, memory and response against a bare Qt window; writes docs/performance.md.
# The benchmarks have a build of their own (preset `bench`), made only here.
bench: setup
	cmake --preset bench
	cmake --build --preset bench --parallel $(JOBS)
	bash tests/isolated.sh bash bench/run.sh $(CURDIR)/build/bench $(CURDIR)

# A Debian package in build/<preset>/packages, its library dependencies read off the binary.
package: build
	cd $(BUILD_DIR) && cpack -G DEB -B packages

clean:
	rm -rf build

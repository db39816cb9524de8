# The two commands: `make run` starts Orthavel on the sample list, `make test` runs
# every test. Each first installs what is missing and builds.

PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run test package clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)

# In the sample folder with no argument, so the default "sample.tst" is the one found.
run: build
	cd data/sample && ../../$(BUILD_DIR)/ui/orthavel

test: build
	ctest --preset $(PRESET) --parallel $(JOBS)

# A Debian package in build/<preset>/packages, its library dependencies read off the binary.
package: build
	cd $(BUILD_DIR) && cpack -G DEB -B packages

clean:
	rm -rf build

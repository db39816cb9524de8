# The two commands: `make run` starts Orthavel on the sample list, `make test` runs
# every test. Each first installs what is missing and builds.

PRESET ?= $(if $(CI),ci,default)
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run test clean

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

clean:
	rm -rf build

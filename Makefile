# make run      install what is missing, build, and play
# make test     the same, then run every test and route
# make build    only build; TARGET=acornaut-lab builds one program
# make bench    measure the game against its budgets
# make soak     play every room with random keys and touches; SOAK="--frames N" shortens it
# make playthrough  play the story's routes in order, from the title to the ending
# make format   format the sources
#
# JOBS=n limits the processes; PRESET=sanitize or PRESET=touch builds that variant in a folder of its own.

JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench soak playthrough format check-format packages clean

build: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET) --log-level=WARNING >/dev/null
	@ninja -C $(BUILD) -j $(JOBS) -k 20 $(if $(MAKE_TERMOUT),,--quiet) $(TARGET)

run: build
	@$(BUILD)/acornaut

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: build
	@$(BUILD)/acornaut-lab bench

soak: packages
	@$(MAKE) --no-print-directory build TARGET=acornaut-lab
	@$(BUILD)/acornaut-lab soak $(SOAK)

playthrough: build
	@tools/playthrough $(BUILD)/acornaut-lab

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build build-*

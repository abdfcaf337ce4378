# Shorthands over the CMake presets: `make test PRESET=sanitize`. The others are release and debug.
PRESET ?= release
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run test bench build packages format check-format tidy

run: build
	build$(if $(filter-out release,$(PRESET)),-$(PRESET))/zorvath

test: build
	ctest --preset $(PRESET) --parallel $(shell nproc)

bench: build
	cmake --build --preset release --target zorvath-bench
	build/zorvath-bench

build: packages
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

packages:
	@tools/install-packages

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Needs the package clang-tidy-19.
tidy:
	cmake --preset debug -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy-19 -quiet -extra-arg=-Wno-unknown-warning-option -p build-tidy '/(src|tools)/'

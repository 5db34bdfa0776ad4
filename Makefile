# Set-up commands: `make run` and `make test` (see README.md).
BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=ON turns every compiler warning into an error (CI builds so).
WERROR ?= OFF

.PHONY: deps configure build run test bench format format-check clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMORA_WERROR=$(WERROR)

# Everything: the program, its tests and benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, then the program started.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target zelmora
	$(BUILD)/src/app/zelmora

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Benchmarks of work that grows with the data (not part of the tests). They
# run under their own X server, for the ones that drive the window.
bench: build
	for b in $(BUILD)/bench/bench_*; do xvfb-run -a -s "-screen 0 1280x1024x24" $$b || exit 1; done

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Fails on any file that clang-format would change.
format-check:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

# What the build made; a data root inside the build folder stays.
clean:
	./scripts/clean-build $(BUILD)

# The two set-up commands of the README, and a few helpers.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test bench build package deps-build deps-test deps-bench deps-package clean format

run: deps-build build
	./$(RELEASE_DIR)/app/kalvinor

build:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVINOR_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# Tests build their own configuration with AddressSanitizer and UndefinedBehaviorSanitizer,
# and check for leaks; what the system libraries keep for the life of the process is listed in
# tests/lsan.supp.
test: deps-test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DKALVINOR_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

bench: deps-bench
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVINOR_BUILD_TESTS=OFF \
	    -DKALVINOR_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run.sh $(BENCH_DIR)

# Debian packages of a Release build: kalvinor and libzarn-dev, in build/package.
package: deps-package
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DKALVINOR_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B build/package
	@ls build/package/*.deb

deps-build:
	@bash scripts/install-deps.sh build
deps-test:
	@bash scripts/install-deps.sh test
deps-bench:
	@bash scripts/install-deps.sh bench
deps-package:
	@bash scripts/install-deps.sh package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build

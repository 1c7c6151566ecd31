BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: translations run build test test-sanitize deps deps-test configure install uninstall clean \
	gallery bench-deps bench-render bench-check bench-check-scaling bench-wheels bench-wheel-time bench-start bench-import

# The program alone: only what it needs to build and run.
run: build
	./$(BUILD_DIR)/morvane

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMORVANE_BENCHMARKS=OFF $(CMAKE_FLAGS)

# Everything, tests and benchmarks included, with every warning an error.
test: deps-test
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMORVANE_BENCHMARKS=ON \
	  -DMORVANE_WARNINGS_AS_ERRORS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build folder of its own. The only leak let through is libdbus's at exit.
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DMORVANE_BENCHMARKS=OFF -DMORVANE_WARNINGS_AS_ERRORS=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

deps:
	@bash scripts/install-deps.sh run

deps-test:
	@bash scripts/install-deps.sh test

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Removes what the last install put in place.
uninstall:
	@test -f $(BUILD_DIR)/install_manifest.txt || { echo "Nothing installed from $(BUILD_DIR)" >&2; exit 1; }
	xargs -d '\n' rm -f -- < $(BUILD_DIR)/install_manifest.txt

# The French translation's texts again from the window's code (lupdate);
# then translate what it marks unfinished in translations/morvane_fr_CA.ts.
translations:
	@bash scripts/update-translations.sh

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The README's pictures: every screen as it opens, from the built-in history.
gallery: build
	data=$$(mktemp -d) && XDG_DATA_HOME=$$data XDG_RUNTIME_DIR=$$data ./$(BUILD_DIR)/morvane render --all docs/gallery --seed 1; \
	  status=$$?; rm -rf "$$data"; exit $$status

bench-deps:
	@bash scripts/install-deps.sh bench

# `morvane render` against a pandas and matplotlib script, and in-process renders.
bench-render: test bench-deps
	bash bench/render_vs_python.sh ./$(BUILD_DIR)/morvane
	./$(BUILD_DIR)/bench/morvane_bench --benchmark_filter=BM_Render --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true

# `morvane check --file` on 100,000 random tickets over 4,679 made-up draws:
# median time and peak memory, plain and --json.
bench-check: build bench-deps
	bash bench/check_at_scale.sh ./$(BUILD_DIR)/morvane

# `morvane check --file` of BASELINE (another build's morvane; this one's by
# default) against this build, paired, on 1, 2, 4, 8 and 15 cores: medians
# and scaling (bench/check_scaling.sh). It needs the official_file test tool.
BASELINE ?= ./$(BUILD_DIR)/morvane
bench-check-scaling:
	cmake --build $(BUILD_DIR) -j $(JOBS) --target morvane official_file
	bash bench/check_scaling.sh $(BASELINE) ./$(BUILD_DIR)/morvane ./$(BUILD_DIR)/tests/official_file

# The wheels' sizes beside their lower bounds, 10 s a wheel (bench/wheel_quality.sh).
bench-wheels: build
	bash bench/wheel_quality.sh ./$(BUILD_DIR)/morvane

# Every guarantee on 20, 25 and 30 numbers with 1 s allowed: the time used and
# the peak memory (bench/wheel_time.sh).
bench-wheel-time: build
	bash bench/wheel_time.sh ./$(BUILD_DIR)/morvane

# The commands' fixed cost and the window's start against a minimal Qt Core
# program and a bare Qt window, under Xvfb (bench/start_cost.sh).
bench-start: test
	bash bench/start_cost.sh ./$(BUILD_DIR)/morvane

# The first import of a whole-life Lotto Max file against a Python script
# (bench/import_vs_python.sh).
bench-import: test
	bash bench/import_vs_python.sh ./$(BUILD_DIR)/morvane

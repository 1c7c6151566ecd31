BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run build test deps configure clean gallery bench-deps bench-render

run: build
	./$(BUILD_DIR)/morvane

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The tests build with every warning an error.
test: CMAKE_FLAGS += -DMORVANE_WARNINGS_AS_ERRORS=ON
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

deps:
	@bash scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)

# The README's pictures: every screen as it opens, from the built-in history.
gallery: build
	data=$$(mktemp -d) && XDG_DATA_HOME=$$data XDG_RUNTIME_DIR=$$data ./$(BUILD_DIR)/morvane render --all docs/gallery --seed 1; \
	  status=$$?; rm -rf "$$data"; exit $$status

bench-deps:
	@bash scripts/install-deps.sh scripts/bench-packages.txt

# `morvane render` against a pandas and matplotlib script, and in-process renders.
bench-render: build bench-deps
	bash bench/render_vs_python.sh ./$(BUILD_DIR)/morvane
	./$(BUILD_DIR)/bench/morvane_bench --benchmark_filter=BM_Render --benchmark_repetitions=5 \
	  --benchmark_report_aggregates_only=true

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run build test deps deps-test configure configure-test install uninstall clean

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

clean:
	rm -rf $(BUILD_DIR)

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run build test deps configure clean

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

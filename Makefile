# The two commands a new machine needs:
#   make demo   builds the converter and converts the example macros under examples/
#   make test   builds and runs every test, also under AddressSanitizer and UBSan
# and, to measure:
#   make bench  builds Release in build-bench and prints the converter's end-to-end figures beside
#               sed and cat over the same generated sources, then the micro-benchmarks
BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all demo test deps build build-asan clean bench

all: build

deps:
	@tools/ensure-deps.sh

# Configure only once per folder, so later runs reuse the build.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTVSL_SANITIZE=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

demo: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target tvslconv
	@rm -f examples/*_conv.tvs examples/*_conv.tvp
	@./$(BUILD)/tvslconv $$(ls examples/*.tvs examples/*.tvp 2>/dev/null) </dev/null
	@echo
	@echo "Converted files, each beside its source:"
	@for f in examples/*_conv.tvs examples/*_conv.tvp; do [ -f "$$f" ] && echo "  $$f"; done; true

test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) </dev/null
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) </dev/null

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

BENCH_BUILD := build-bench
# Passed on to the end-to-end driver, e.g. make bench BENCH_ARGS="--sizes 1,10 --files 1000".
BENCH_ARGS  ?=

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tvslconv tvsl_bench tvsl_micro
	./$(BENCH_BUILD)/tvsl_bench --converter ./$(BENCH_BUILD)/tvslconv \
	  --work $(BENCH_BUILD)/corpus $(BENCH_ARGS) </dev/null
	./$(BENCH_BUILD)/tvsl_micro </dev/null

# The two commands a new machine needs:
#   make demo   builds the converter and converts the example macros under examples/
#   make test   builds and runs every test, also under AddressSanitizer and UBSan
# and for the fuzz targets under fuzz/ (clang and libFuzzer):
#   make fuzz   runs each target FUZZ_SECONDS on every core (make fuzz FUZZ_SECONDS=600)
# and, to measure:
# Both build Release with debug information, optimised across files: the converter users get is the
# one the benchmark measures, less the profile.
#   make bench  builds Release in build-bench, guided by a profile, and prints the converter's end-to-end figures beside
#               sed and cat over the same generated sources, then the micro-benchmarks
BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all demo test deps build build-asan configure configure-asan clean fuzz fuzz-brief bench

all: build

deps:
	@tools/ensure-deps.sh

# Configure a folder once, so later runs reuse the build; a folder configured with another build
# type (by an older version of this file, or by hand) is configured again.
BUILD_TYPE      := Release
ASAN_BUILD_TYPE := Debug
configured = grep -qx 'CMAKE_BUILD_TYPE:STRING=$(2)' $(1)/CMakeCache.txt 2>/dev/null

configure: deps
	@$(call configured,$(BUILD),$(BUILD_TYPE)) || \
	  cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure-asan: deps
	@$(call configured,$(ASAN_BUILD),$(ASAN_BUILD_TYPE)) || \
	  cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=$(ASAN_BUILD_TYPE) -DTVSL_SANITIZE=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-asan: configure-asan
	cmake --build $(ASAN_BUILD) -j $(JOBS)

demo: configure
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
	@if tools/has-libfuzzer.sh; then $(MAKE) --no-print-directory fuzz-brief; \
	  else echo "clang++ with libFuzzer not found: the fuzz targets were only replayed, not run"; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Fuzzing: the targets built with clang, libFuzzer, AddressSanitizer and UBSan in their own folder,
# each run for FUZZ_SECONDS with one worker per core from the committed corpus (the whole
# conversion also from the golden sources and the examples) and the dictionary. New inputs stay in
# $(FUZZ_BUILD)/fuzz/<target>/corpus and findings in .../findings: a finding stops the run; fix it,
# and put its minimised input (the fuzzer's -minimize_crash=1) under fuzz/regressions/<target>/,
# which every test run replays. Each target's log ends with the number of executions.
FUZZ_BUILD   := build-fuzz
FUZZ_SECONDS := 60
FUZZ_TARGETS := convert evaluate collect
FUZZERS      := $(foreach t,$(FUZZ_TARGETS),tvsl_$(t)_fuzzer)

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	@command -v clang++ >/dev/null 2>&1 || \
	  { echo "make fuzz needs clang++ and libFuzzer: apt-get install clang libclang-rt-14-dev"; exit 1; }
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTVSL_FUZZ=ON

# Each fuzz target for a few seconds from the committed corpus (part of make test where clang and
# libFuzzer are installed).
fuzz-brief: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -L fuzz </dev/null

fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	@for t in $(FUZZ_TARGETS); do \
	  work=$(FUZZ_BUILD)/fuzz/$$t; mkdir -p $$work/corpus $$work/findings; \
	  seeds=fuzz/corpus/$$t; [ $$t = convert ] && seeds="$$seeds tests/golden examples"; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s with $(JOBS) workers (log: $$work/fuzz.log)"; \
	  $(FUZZ_BUILD)/tvsl_$${t}_fuzzer -fork=$(JOBS) -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 -dict=fuzz/tvsl.dict \
	    -artifact_prefix=$$work/findings/ $$work/corpus $$seeds </dev/null >$$work/fuzz.log 2>&1 || \
	    { tail -n 30 $$work/fuzz.log; echo "finding in $$work/findings"; exit 1; }; \
	  grep -E "^#[0-9]+:" $$work/fuzz.log | tail -n 1; \
	done

BENCH_BUILD := build-bench
# Passed on to the end-to-end driver, e.g. make bench BENCH_ARGS="--sizes 1,10 --files 1000".
BENCH_ARGS  ?=

# The converter measured is built twice: once to record a profile while it converts training
# sources (generated with other seeds than the measured ones, and the examples), then laid out by
# that profile.
TRAINING := $(BENCH_BUILD)/training

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTVSL_PROFILE=generate
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tvslconv tvsl_corpus
	rm -rf $(BENCH_BUILD)/profile $(TRAINING) && mkdir -p $(TRAINING)/small $(TRAINING)/out
	./$(BENCH_BUILD)/tvsl_corpus --seed 424242 --bytes 8000000 $(TRAINING)/lf.tvs
	./$(BENCH_BUILD)/tvsl_corpus --seed 424243 --crlf --bytes 2000000 $(TRAINING)/crlf.tvs
	./$(BENCH_BUILD)/tvsl_corpus --seed 424244 --files 500 --bytes 2048 $(TRAINING)/small
	./$(BENCH_BUILD)/tvslconv -q -o $(TRAINING)/out $(TRAINING)/lf.tvs $(TRAINING)/crlf.tvs \
	  $(TRAINING)/small examples </dev/null
	cmake -S . -B $(BENCH_BUILD) -DTVSL_PROFILE=use
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tvslconv tvsl_bench tvsl_micro
	./$(BENCH_BUILD)/tvsl_bench --converter ./$(BENCH_BUILD)/tvslconv \
	  --work $(BENCH_BUILD)/corpus $(BENCH_ARGS) </dev/null
	./$(BENCH_BUILD)/tvsl_micro </dev/null

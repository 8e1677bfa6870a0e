# The two set-up commands of the README:
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds with AddressSanitizer and
#              UndefinedBehaviorSanitizer (clang) and runs every test with ctest

JOBS ?= $(shell nproc)
BUILD_DIR ?= build/release
TEST_DIR ?= build/asan
# Line tables are all a sanitizer report needs; full debug information made
# the test tree too large for a build machine's disk.
TEST_DEBUG_INFO ?= -g1
# The sanitizer tree is built with clang: its instrumented units compile in
# about half the CPU gcc needs, and it is the tree that builds the whole game,
# its tools and its tests with clang's warnings.
TEST_CC ?= clang
TEST_CXX ?= clang++
# ON: make build builds the benchmarks too (CI's Release tree).
BENCH ?= OFF
# The fuzz and ThreadSanitizer trees optimise and keep line tables only: a
# report needs file and line, and full debug information at -O2 was a third
# of their compile CPU.
CHECK_FLAGS ?= -O1 -gline-tables-only -DNDEBUG
# The sanitizer, fuzz and ThreadSanitizer trees build the libraries of src/ in
# unity batches (a third of their compile CPU); the Release tree compiles each
# file alone. OFF builds each file alone there too.
UNITY_LIBRARIES ?= ON
BENCH_DIR ?= build/bench
TSAN_DIR ?= build/tsan
# The thread-heavy test programs: tests/<folder>/ builds <last part of folder>_tests.
TSAN_TESTS ?= core storage tools/levelgen tools/playtest engine
FUZZ_DIR ?= build/fuzz
CLANG_DIR ?= build/clang
FUZZ_SECONDS ?= 20
# Each fuzz target's memory limit: a reader that allocates without bound
# (a count from the input, say) is a finding, not a slow run.
FUZZ_RSS_MB ?= 1024
# `make run` opens the game's window with RUN_ARGS; `make run-terminal` plays
# a default game in the terminal, the board after each step.
RUN_ARGS ?=
TERMINAL_ARGS ?= play 00000000323 --show-board

.PHONY: deps run run-terminal test build build-test bench fuzz tsan clang clean format format-check layer-table compile-times

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYRUN_TESTS=OFF -DTALLYRUN_BENCH=$(BENCH) \
	  -DTALLYRUN_COMPILE_CPU=$(COMPILE_CPU)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/main/tallyrun $(RUN_ARGS)

# One data folder holding a sample of each of the six events and the sample
# tournament (scripts/sample-events.sh), made afresh in
# BUILD_DIR/sample-events, opened in the game.
.PHONY: sample-events
sample-events: build
	rm -rf $(BUILD_DIR)/sample-events
	sh scripts/sample-events.sh $(BUILD_DIR)/sample-events $(BUILD_DIR)
	$(BUILD_DIR)/src/app/main/tallyrun --data-dir $(BUILD_DIR)/sample-events $(RUN_ARGS)

run-terminal: build
	$(BUILD_DIR)/src/session/tools/tallyrun-session $(TERMINAL_ARGS)

build-test: deps
	CC=$(TEST_CC) CXX=$(TEST_CXX) cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYRUN_SANITIZE=ON -DTALLYRUN_BENCH=OFF \
	  -DTALLYRUN_UNITY_LIBRARIES=$(UNITY_LIBRARIES) \
	  -DCMAKE_C_FLAGS_DEBUG=$(TEST_DEBUG_INFO) -DCMAKE_CXX_FLAGS_DEBUG=$(TEST_DEBUG_INFO)
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  scripts/run-tests.sh $(TEST_DIR) $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYRUN_TESTS=OFF -DTALLYRUN_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $$(find $(BENCH_DIR)/bench -type f -executable -name '*_bench'); do echo "== $$b"; $$b; done

# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS,
# FUZZ_JOBS of them side by side (each target is one process on one core).
# fuzz/seeds/<target>/ holds starting inputs, made from the tests' fixtures,
# and inputs that once found a fault: each run reads them first, so a fault
# that comes back fails at once.
FUZZ_JOBS ?= $(JOBS)
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(CHECK_FLAGS)" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$(CHECK_FLAGS)" \
	  -DTALLYRUN_FUZZ=ON -DTALLYRUN_TESTS=OFF -DTALLYRUN_BENCH=OFF -DTALLYRUN_UNITY_LIBRARIES=$(UNITY_LIBRARIES)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tallyrun_fuzzers
	@rm -f $(FUZZ_DIR)/*.result; find $(FUZZ_DIR)/fuzz -type f -executable -name '*_fuzz' | sort | \
	  xargs -P $(FUZZ_JOBS) -I{} sh -c 'n=$$(basename {}); mkdir -p $(FUZZ_DIR)/corpus/$$n; \
	    seeds=fuzz/seeds/$$n; [ -d $$seeds ] || seeds=; \
	    if {} -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=$(FUZZ_RSS_MB) -artifact_prefix=$(FUZZ_DIR)/$$n- -print_final_stats=1 $(FUZZ_DIR)/corpus/$$n $$seeds > $(FUZZ_DIR)/$$n.log 2>&1; \
	    then echo ok > $(FUZZ_DIR)/$$n.result; else echo failed > $(FUZZ_DIR)/$$n.result; fi'; \
	failed=0; for f in $$(find $(FUZZ_DIR)/fuzz -type f -executable -name '*_fuzz' | sort); do n=$$(basename $$f); \
	  echo "== $$n ($(FUZZ_SECONDS) s)"; \
	  if [ "$$(cat $(FUZZ_DIR)/$$n.result 2>/dev/null)" = ok ]; then \
	    grep -E '^Done|stat::number_of_executed_units' $(FUZZ_DIR)/$$n.log; \
	  else tail -60 $(FUZZ_DIR)/$$n.log; echo "$$n found a fault"; failed=1; fi; done; \
	exit $$failed

# Builds the thread-heavy test programs with clang's ThreadSanitizer in a tree
# of their own and runs them, the programs side by side.
# The crash tests fork a writer from a test program that already runs threads;
# the child only writes and is killed, so ThreadSanitizer lets it go on.
# The whole game, its tools and its benchmarks built with clang in Release,
# its warnings errors as with gcc: what one compiler lets through the other
# may not. The benchmarks are built (not run) so that none falls behind the
# code it measures. It runs nothing, so it is a unity build (batches of 8
# files): a fifth of the compile steps, each batch's headers parsed once.
# CI does not run it: its sanitizer tree builds the same code with clang,
# and its Release tree the benchmarks.
clang: deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYRUN_TESTS=OFF \
	  -DTALLYRUN_BENCH=ON -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8
	cmake --build $(CLANG_DIR) -j $(JOBS)

tsan: deps
	CC=clang CXX=clang++ cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYRUN_TSAN=ON \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(CHECK_FLAGS)" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$(CHECK_FLAGS)" \
	  -DTALLYRUN_BENCH=OFF -DTALLYRUN_UNITY_LIBRARIES=$(UNITY_LIBRARIES)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(addsuffix _tests,$(notdir $(TSAN_TESTS)))
	@set -e; pids=; for t in $(TSAN_TESTS); do n=$${t##*/}; \
	  ( cd $(TSAN_DIR)/tests/$$t && TALLYRUN_SOURCE_DIR=$(CURDIR) TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0 \
	    ./$${n}_tests > $(CURDIR)/$(TSAN_DIR)/$${n}_tsan.log 2>&1 ) & pids="$$pids $$!"; done; \
	failed=0; for p in $$pids; do wait $$p || failed=1; done; \
	for t in $(TSAN_TESTS); do n=$${t##*/}; echo "== $${n}_tests"; tail -1 $(TSAN_DIR)/$${n}_tsan.log; done; \
	if [ $$failed -ne 0 ]; then for f in $(TSAN_DIR)/*_tsan.log; do \
	  if grep -q -E 'WARNING: ThreadSanitizer|\[  FAILED' $$f; then echo "== $$f"; \
	  grep -E -A40 'WARNING: ThreadSanitizer|\[  FAILED' $$f | head -120; fi; done; exit 1; fi

# Rewrites README.md's folder map and docs/layers.md's layer table from the
# layering file of a configured tree: the test tree's, else the Release
# tree's (LAYERING=build/dev/layering.txt for another one).
LAYERING ?= $(firstword $(wildcard $(TEST_DIR)/layering.txt $(BUILD_DIR)/layering.txt) $(TEST_DIR)/layering.txt)
layer-table:
	python3 scripts/check-layering.py $(LAYERING) src README.md --write

# Fails when a unit of src/ took over COMPILE_LIMIT seconds in the last build
# of BUILD_DIR and lists the ten slowest. After make build COMPILE_CPU=ON the
# times are each unit's compile CPU (compile_cpu.log); otherwise the wall
# times of .ninja_log: measure after a build with few jobs on an idle
# machine. Either way without ccache hits. A unit over the limit is compiled
# again on its own (--recheck): a parallel build's load can nearly double a
# unit's CPU seconds.
COMPILE_LIMIT ?= 15
# ON: make build records each unit's compile CPU, which make compile-times
# then checks instead of .ninja_log's wall times.
COMPILE_CPU ?= OFF
compile-times:
	python3 scripts/check-compile-times.py $(BUILD_DIR) --limit $(COMPILE_LIMIT) --recheck \
	  --allowed scripts/compile-time-allowed.txt

format: deps
	find src tests bench fuzz -path tests/data -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | \
	  xargs -P $(JOBS) -n 50 clang-format -i

# Every C++ file as .clang-format has it (FORMAT_BASE=main: only the files
# changed since main).
format-check: deps
	sh scripts/check-format.sh $(FORMAT_BASE)

clean:
	rm -rf build

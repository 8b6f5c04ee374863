# The front door. Each target installs the Debian packages it lacks and hands over to CMake.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_LIMIT ?= -max_total_time=600
ENDURANCE_SECONDS ?= 600
SOURCES = $(shell find Glossmark platform host tests bench fuzz -name '*.h' -o -name '*.cpp')

install = tools/install-packages $(1)
# Configures and builds the preset $(1), which needs the further packages $(2).
build = $(call install,g++ cmake ninja-build $(2)) && cmake --preset $(1) --log-level=WARNING \
        && cmake --build --preset $(1) -j $(JOBS)

.PHONY: demo test bench endurance fuzz golden windows format lint clean

# Draws the sample sheets.
demo:
	@$(call build,release)
	@build/release/bin/glossmark-demo build/demo

# Runs every test under AddressSanitizer and UBSan.
test:
	@$(call build,test,libgtest-dev libgmock-dev)
	@ctest --preset test -j $(JOBS)

# Measures speed and memory in a release build.
bench:
	@$(call build,bench,libbenchmark-dev)
	@build/bench/bin/glossmark-bench --benchmark_out=build/bench.json

# The random run through the public interfaces, for longer than the tests give it.
endurance:
	@$(call build,test,libgtest-dev libgmock-dev)
	@GLOSSMARK_ENDURANCE_SECONDS=$(ENDURANCE_SECONDS) build/test/bin/test_endurance

# Feeds random strings to the rich-text reader, writer and layout, random bytes to the reader of
# separated values, then random stored attributes to annotations that are drawn and read back. Put
# what they find, once mended, into fuzz/corpus, fuzz/separated-values and fuzz/stored-attributes,
# which the tests replay.
fuzz:
	@$(call build,fuzz,clang libclang-rt-dev)
	@mkdir -p build/fuzz/corpus
	@build/fuzz/bin/fuzz_rich_text build/fuzz/corpus fuzz/corpus -artifact_prefix=build/fuzz/ \
	    $(FUZZ_LIMIT) -max_len=2000 -timeout=10
	@mkdir -p build/fuzz/separated-values
	@build/fuzz/bin/fuzz_separated_values build/fuzz/separated-values fuzz/separated-values \
	    -artifact_prefix=build/fuzz/ $(FUZZ_LIMIT) -max_len=4000 -timeout=10 -malloc_limit_mb=64
	@mkdir -p build/fuzz/stored-attributes
	@build/fuzz/bin/fuzz_stored_attributes build/fuzz/stored-attributes fuzz/stored-attributes \
	    -artifact_prefix=build/fuzz/ $(FUZZ_LIMIT) -max_len=4000 -timeout=10 -malloc_limit_mb=64

# Accepts the sample sheets as the new golden files. Look at them first.
golden:
	@$(call build,release)
	@build/release/bin/glossmark-demo tests/golden

# Cross-builds the DLLs and checks under Wine that they load and draw the golden files.
windows:
	@$(call build,windows,g++-mingw-w64-x86-64-posix wine wine64)
	@tools/check-windows

format:
	@$(call install,clang-format)
	@clang-format -i $(SOURCES)

# Checks the formatting and the layering.
lint:
	@$(call install,clang-format)
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/check-layers

clean:
	rm -rf build

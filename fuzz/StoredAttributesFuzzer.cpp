/*
 * Passes each libFuzzer input to TryStoredAttributes, and prints the fault and aborts if one is
 * returned.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/StoredAttributesTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const char* fault = TryStoredAttributes({reinterpret_cast<const char*>(data), size})) {
    std::fprintf(stderr, "Fault: %s\n", fault);
    std::abort();
  }
  return 0;
}

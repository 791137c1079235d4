// fuzz_target.cpp - the libFuzzer entry point over the whole interpreter.
#include <cstddef>
#include <cstdint>

#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  orvane::fuzz::run_one(data, size);
  return 0;
}

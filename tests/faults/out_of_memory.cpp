// out_of_memory.cpp - fatal error 4 from an allocator that fails on purpose.
//
// This program replaces the global operator new and delete. Once armed, the
// allocator grants a fixed number of bytes and then fails every request:
// memory that has run out stays out. Each case runs a program that adds
// records without end, variables during the run or labels during the
// pre-scan, and checks that the run stops with fatal error 4: what reaches
// the caller is the fatal error, its report is the last line printed, and
// the output before it is kept. The host's output is given its room before
// the allocator is armed, so that writing to it needs no memory.
//
// Unlike a limit on the address space, this works in a sanitizer build too.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <regex>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "interpreter/interpreter.h"
#include "run/state.h"
#include "support/memory_host.h"
#include "support/temporary_file.h"

namespace {

bool armed = false;
bool exhausted = false;  // once a request has failed, every later one fails
std::size_t granted = 0;
constexpr std::size_t kGrant = 2 * 1024 * 1024;

void* allocate(std::size_t size) {
  if (armed) {
    if (exhausted || granted + size > kGrant) {
      exhausted = true;
      throw std::bad_alloc();
    }
    granted += size;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

// Room for everything a case writes; the output of a case is a few lines.
constexpr std::size_t kOutputRoom = 64 * 1024;

int failures = 0;

void check(bool holds, const std::string& what) {
  if (!holds) {
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
  }
}

// Runs `program` (written to a file first) with the allocator armed and
// checks the outcome; `before` is the output expected ahead of the report.
void run_case(const std::string& name, const std::string& program,
              std::string_view before, long long lines) {
  const orvane::testing::TemporaryFile file(program);
  orvane::testing::MemoryHost host;
  host.output.reserve(kOutputRoom);
  int status = 0;
  std::string escaped;
  {
    orvane::State state(host);
    granted = 0;
    exhausted = false;
    armed = true;
    try {
      orvane::run_program(state, file.path());
    } catch (const orvane::FatalError& error) {
      status = error.number();
    } catch (const std::bad_alloc&) {
      escaped = "std::bad_alloc";
    } catch (...) {
      escaped = "an unknown exception";
    }
    armed = false;
  }

  const int failures_before = failures;
  const std::string& output = host.output;
  check(escaped.empty(), name + ": " + escaped + " escaped from the run");
  check(status == 4, name + ": status " + std::to_string(status) + ", expected 4");
  check(output.starts_with(before),
        name + ": the output before the report is lost: " + output.substr(0, 80));
  std::smatch match;
  const std::string rest = output.substr(std::min(before.size(), output.size()));
  const bool reported = std::regex_match(
      rest, match, std::regex("orvane\\(([0-9]+)\\): Fatal Error - Out of memory!\n"));
  check(reported, name + ": the output does not end with one out-of-memory report: " +
                      rest.substr(0, 200));
  if (reported) {
    const long long count = std::stoll(match[1]);
    check(count >= 2 && count <= lines + 1,
          name + ": report at count " + std::to_string(count) +
              ", not that of a line that adds a record");
    if (failures == failures_before) {
      std::printf("ok: %s (report at count %lld)\n", name.c_str(), count);
    }
  }
}

}  // namespace

int main() {
  constexpr long long kLines = 200000;
  std::string variables = "T:start\n";
  std::string labels = "T:never\n";
  for (long long i = 1; i <= kLines; ++i) {
    variables += "C:#VARIABLE" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    labels += "*LABEL" + std::to_string(i) + "\n";
  }
  variables += "T:never\n";
  run_case("variables", variables, "\nstart\n", kLines);
  run_case("labels", labels, "\n", kLines);
  return failures == 0 ? 0 : 1;
}

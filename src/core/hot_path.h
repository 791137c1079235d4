// hot_path.h - the one tuning of the compiler's inliner that the run keeps.
//
// The line loop runs a handful of small functions for every statement:
// the gate, the conditioner's test, the valuing of an expression, a
// numeric C, a jump. Whether an optimiser inlines them into the loop
// depends on its own size limits, which differ between GCC and clang and
// move whenever unrelated code grows; the counting loop then costs up to
// 40% more instructions. These functions, and only these, are always
// inlined.
#pragma once

#define ORVANE_HOT [[gnu::always_inline]] inline

#pragma once

// Counts the program's heap allocations: a benchmark that links
// tallyrun_bench_allocations and reads the count before and after its loop
// reports how many allocations an iteration makes.
namespace Corvane::Bench {

long Allocations();

} // namespace Corvane::Bench

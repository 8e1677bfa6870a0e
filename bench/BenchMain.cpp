// The main of every benchmark program: one runtime for the whole run, as the
// game's own main has.
#include "core/runtime/Runtime.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    const Corvane::Core::InstalledRuntime runtime;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

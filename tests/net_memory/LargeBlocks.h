#pragma once

#include <cstddef>

namespace Corvane::Tests::LargeBlocks {

// Blocks of at least this many bytes are counted; smaller ones are the
// frame's and the queue's bookkeeping.
inline constexpr std::size_t MinBytes = std::size_t{256} << 10;

// Counts the large blocks made through operator new from Start until Stop:
// the most bytes of them alive at one moment. Blocks made before Start and
// blocks made on a thread that called IgnoreThisThread are left out.
class Measure {
public:
    Measure();
    ~Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // The peak so far; counting goes on.
    std::size_t PeakBytes() const;
};

// For the fake server's threads: what they allocate is the test's own.
void IgnoreThisThread();

} // namespace Corvane::Tests::LargeBlocks

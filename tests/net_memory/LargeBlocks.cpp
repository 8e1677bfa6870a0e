#include "LargeBlocks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>

namespace Corvane::Tests::LargeBlocks {
namespace {

// No container here: operator new must not call itself.
struct Counted {
    void* Block = nullptr;
    std::size_t Bytes = 0;
};
std::mutex g_lock;
std::array<Counted, 1024> g_blocks;
std::size_t g_live = 0;
std::size_t g_peak = 0;
std::atomic<bool> g_counting{false};
thread_local bool t_ignored = false;

void Add(void* block, std::size_t bytes) {
    std::lock_guard lock(g_lock);
    for (Counted& slot : g_blocks) {
        if (!slot.Block) {
            slot = {block, bytes};
            g_live += bytes;
            g_peak = std::max(g_peak, g_live);
            return;
        }
    }
    std::abort(); // more large blocks alive at once than any download makes
}

void Remove(void* block) {
    std::lock_guard lock(g_lock);
    for (Counted& slot : g_blocks) {
        if (slot.Block == block) {
            g_live -= slot.Bytes;
            slot = {};
            return;
        }
    }
}

} // namespace

Measure::Measure() {
    std::lock_guard lock(g_lock);
    g_blocks.fill({});
    g_live = 0;
    g_peak = 0;
    g_counting = true;
}

Measure::~Measure() {
    g_counting = false;
    std::lock_guard lock(g_lock);
    g_blocks.fill({});
}

std::size_t Measure::PeakBytes() const {
    std::lock_guard lock(g_lock);
    return g_peak;
}

void IgnoreThisThread() {
    t_ignored = true;
}

} // namespace Corvane::Tests::LargeBlocks

namespace Blocks = Corvane::Tests::LargeBlocks;

// The replaced pair works on malloc and free, so every other form of new and
// delete (arrays, sized, nothrow), which calls these, stays matched. GCC
// cannot see that they replace the pair and warns about a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) {
        throw std::bad_alloc();
    }
    if (size >= Blocks::MinBytes && Blocks::g_counting.load(std::memory_order_relaxed) &&
        !Blocks::t_ignored) {
        Blocks::Add(block, size);
    }
    return block;
}
void operator delete(void* block) noexcept {
    if (block && malloc_usable_size(block) >= Blocks::MinBytes) {
        Blocks::Remove(block);
    }
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
#pragma GCC diagnostic pop

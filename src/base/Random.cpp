/*
 * Builds the generator's state from a seed and shapes its raw draws into the ranges callers ask
 * for. Seed runs once, in the constructor; after that each InternalSample call advances two
 * cursors through cells 1 to 55 and overwrites one cell. A result therefore depends on how many
 * draws came before it, so the number and order of draws in each method are part of the sequence.
 */
#include "base/Random.h"

#include "base/Exceptions.h"

#include <random>

namespace Corvane::Base {
namespace {

constexpr std::int32_t kMBig = 2147483647;
constexpr std::int32_t kMSeed = 161803398;

// The generator's arithmetic wraps like 32-bit two's complement.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

std::int32_t EntropySeed() {
    std::random_device device;
    return static_cast<std::int32_t>(device());
}

Random::Random() {
    Seed(EntropySeed());
}

Random::Random(std::int32_t seed) {
    Seed(seed);
}

void Random::Seed(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it takes the largest value instead.
    // Seeds 5 and -5 give the same sequence.
    const std::int32_t subtraction = seed == INT32_MIN ? kMBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = kMSeed - subtraction;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the index (21, 42, 8, ...) visits each of cells 1 to 54
        // once; cell 55 is already set.
        const int ii = (21 * i) % 55;
        _seedArray[static_cast<std::size_t>(ii)] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) {
            mk = Sub(mk, -kMBig);
        }
        mj = _seedArray[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            auto& cell = _seedArray[static_cast<std::size_t>(i)];
            // The pass works in place: cell 1 subtracts cell 32, but cell 25 subtracts cell 1 as
            // already changed.
            cell = Sub(cell, _seedArray[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (cell < 0) {
                cell = Sub(cell, -kMBig);
            }
        }
    }
    _inext = 0;
    _inextp = 21;
}

double Random::Sample() {
    return InternalSample() * (1.0 / kMBig);
}

std::int32_t Random::Next() {
    return InternalSample();
}

std::int32_t Random::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

double Random::GetSampleForLargeRange() {
    std::int32_t result = InternalSample();
    // This second draw only picks the sign.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) {
        result = -result;
    }
    double d = result;
    d += (kMBig - 1);
    d /= 2.0 * kMBig - 1;
    return d;
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    }
    // The full span, 4294967295, needs 64 bits.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= kMBig) {
        return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    }
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() {
    return Sample();
}

void Random::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& b : buffer) {
        b = static_cast<std::uint8_t>(InternalSample() % 256);
    }
}

} // namespace Corvane::Base

#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Corvane::Base {

// Knuth's subtractive generator with the exact sequence of the platform
// library's seeded random source (seed constant 161803398, 56-entry state):
// seeded boards are rebuilt from it on every device, so no step may change.
// Not thread-safe; give each thread its own.
class Random {
public:
    // Seeded from an entropy source, so two sources made at once differ.
    Random();
    explicit Random(std::int32_t seed);
    virtual ~Random() = default;

    // A non-negative integer below 2147483647.
    virtual std::int32_t Next();
    // 0 <= result < maxValue; Next(0) still consumes a draw and gives 0.
    // A negative maxValue throws ArgumentOutOfRangeException("maxValue").
    virtual std::int32_t Next(std::int32_t maxValue);
    // minValue <= result < maxValue; minValue > maxValue throws
    // ArgumentOutOfRangeException("minValue"). Ranges below 2^31 take one draw.
    virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // 0.0 <= result < 1.0.
    virtual double NextDouble();
    virtual void NextBytes(std::span<std::uint8_t> buffer);

protected:
    // The raw sample r / MBIG in [0, 1).
    virtual double Sample();
    std::int32_t InternalSample();

private:
    double GetSampleForLargeRange();
    void Seed(std::int32_t seed);

    std::array<std::int32_t, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 21;
};

// A seed from the machine's entropy source (std::random_device).
std::int32_t EntropySeed();

} // namespace Corvane::Base

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <typeinfo>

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

    // The number Next(0, maxValue) gives, for loops that draw at every step:
    // a source of this very class draws it inline, a subclass through its
    // own virtual Next(0, maxValue).
    std::int32_t NextIndex(std::int32_t maxValue) {
        if (typeid(*this) != typeid(Random) || maxValue < 0) {
            return Next(0, maxValue);
        }
        return static_cast<std::int32_t>(InternalSample() * (1.0 / MBig) * static_cast<double>(maxValue));
    }

protected:
    // The raw sample r / MBIG in [0, 1).
    virtual double Sample();
    std::int32_t InternalSample() {
        int locINext = _inext + 1;
        int locINextp = _inextp + 1;
        if (locINext >= 56) {
            locINext = 1;
        }
        if (locINextp >= 56) {
            locINextp = 1;
        }
        // The arithmetic wraps like 32-bit two's complement.
        auto retVal = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(_seedArray[static_cast<std::size_t>(locINext)]) -
            static_cast<std::uint32_t>(_seedArray[static_cast<std::size_t>(locINextp)]));
        if (retVal == MBig) {
            --retVal;
        }
        if (retVal < 0) {
            retVal = static_cast<std::int32_t>(static_cast<std::uint32_t>(retVal) +
                                               static_cast<std::uint32_t>(MBig));
        }
        _seedArray[static_cast<std::size_t>(locINext)] = retVal;
        _inext = locINext;
        _inextp = locINextp;
        return retVal;
    }

private:
    static constexpr std::int32_t MBig = 2147483647;

    double GetSampleForLargeRange();
    void Seed(std::int32_t seed);

    std::array<std::int32_t, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 21;
};

// A seed from the machine's entropy source (std::random_device).
std::int32_t EntropySeed();

} // namespace Corvane::Base

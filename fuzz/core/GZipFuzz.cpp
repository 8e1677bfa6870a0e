// Any bytes handed to gzip decompression either fail with its error or
// expand within the cap; what compression makes always reads back, and every
// cut-short form of it is refused.
#include "core/data/GZipUtils.h"
#include "core/data/InvalidDataException.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr std::size_t Cap = 1 << 20;
// A gzip member header (deflate, no flags, no time, unix), so that the
// fuzzer reaches the deflate decoder without first finding the magic.
constexpr std::uint8_t MemberHeader[] = {0x1f, 0x8b, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x03};

void DecompressAnything(std::span<const std::uint8_t> input) {
    try {
        const auto output = GZipUtils::DecompressFile(input, Cap);
        if (output && output->size() > Cap) {
            __builtin_trap();
        }
    } catch (const Corvane::DataManagement::InvalidDataException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        DecompressAnything(input);
        break;
    case 1: {
        std::vector<std::uint8_t> member(std::begin(MemberHeader), std::end(MemberHeader));
        member.insert(member.end(), input.begin(), input.end());
        DecompressAnything(member);
        break;
    }
    default: {
        const auto packed = GZipUtils::Compress(input);
        const auto unpacked = GZipUtils::DecompressFile(packed, input.size() + 1);
        if (!unpacked || !std::equal(unpacked->begin(), unpacked->end(), input.begin(), input.end())) {
            __builtin_trap();
        }
        const std::size_t cut = input.empty() ? 0 : input[0] % packed.size();
        try {
            GZipUtils::DecompressFile(std::span(packed).first(cut), Cap);
            if (cut != 0) {
                __builtin_trap(); // a cut-short stream was accepted
            }
        } catch (const Corvane::DataManagement::InvalidDataException&) {
        }
    }
    }
    return 0;
}

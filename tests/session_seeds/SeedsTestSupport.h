/*
 * Gives the seed tests a scripted seed source and builders that pack one resource into an
 * in-memory package.
 */
#pragma once

#include "board/generators/SeedInfo.h"
#include "session/seeds/api/ISeedSource.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SeedsTests {

using Corvane::Tallyrun::Gameplay::GameType;
using Corvane::Tallyrun::Generators::SeedInfo;

// A seed source that answers every call with one SeedInfo and keeps the calls.
struct FakeSeedSource final : Corvane::Tallyrun::Generators::ISeedSource {
    // Equality over the three fields lets a test compare a recorded call in one check.
    struct Call {
        GameType Type;
        int StageIdx;
        bool IsSeedGenUsed;
        bool operator==(const Call&) const = default;
    };
    explicit FakeSeedSource(SeedInfo answer = {}) : Answer(std::move(answer)) {}
    SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override {
        Calls.push_back({type, stageIdx, isSeedGenUsed});
        return Answer;
    }
    SeedInfo Answer;
    std::vector<Call> Calls;
};

// The resource is filed under the hash of its name, so a reader finds it only by asking for the
// same name.
inline std::vector<std::uint8_t> Package(std::string_view name, std::span<const std::uint8_t> resource) {
    Corvane::CVR::CvrPackageWriter writer(false);
    writer.AddResource(Corvane::CVR::HashValue::Hash(name), resource);
    return writer.Build();
}

inline std::vector<std::uint8_t> Package(std::string_view name, std::string_view text) {
    // Copies the characters without a terminating zero. The vector converts to a span, which
    // selects the overload above.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return Package(name, bytes);
}

} // namespace SeedsTests

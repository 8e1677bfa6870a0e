// The content config record: written on the first start, and a flipped
// remote switch clears the content cache once.
#include "MemoryStore.h"
#include "daily_challenge/game/DailyChallengeContentConfig.h"
#include "fakes/FakeExtendedParams.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every case runs Check twice on one store, so the second call meets the record the first one
// wrote and has to leave the cache alone.
TEST(ContentConfig, TheStoredSwitchesDecideWhetherTheCacheIsCleared) {
    struct Case {
        const char* name;
        // nullopt leaves the key out of the store, while an empty vector is a record of zero
        // length. Both are rewritten without a clear.
        std::optional<Bytes> stored;
        bool seedGen;
        bool loType;
        // Byte 0 is 1 in every case, byte 1 follows seedGen and byte 2 follows loType, so true and
        // false give {1, 1, 0}.
        Bytes written;
        bool cleared;
    };
    // Only a three-byte record starting with 1 is compared with the switches. With loType on, {1,
    // 0, 0} clears the cache, while {0, 0, 0} is merely replaced.
    const std::vector<Case> cases = {
        {"first start", std::nullopt, false, false, {1, 0, 0}, false},
        {"unchanged", Bytes{1, 0, 0}, false, false, {1, 0, 0}, false},
        {"dclo_type flipped", Bytes{1, 0, 0}, false, true, {1, 0, 1}, true},
        {"seed_gen_dc flipped", Bytes{1, 0, 1}, true, true, {1, 1, 1}, true},
        {"two bytes", Bytes{1, 0}, false, true, {1, 0, 1}, false},
        {"first byte 0", Bytes{0, 0, 0}, false, true, {1, 0, 1}, false},
        {"empty", Bytes{}, true, false, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored) {
            store.Values[DailyChallengeContentConfig::Key] = *c.stored;
        }
        Fakes::FakeExtendedParams params;
        params.NewSeedGenForDc = c.seedGen;
        params.DcLoTypeNew = c.loType;
        int clears = 0;
        EXPECT_EQ(DailyChallengeContentConfig::Check(store, params, [&] { ++clears; }), c.cleared) << c.name;
        EXPECT_EQ(clears, c.cleared ? 1 : 0) << c.name;
        // The key is spelled out here rather than taken from the constant, so renaming the stored
        // record fails the test.
        EXPECT_EQ(store.Values.at("save/dc_content_config"), c.written) << c.name;
        EXPECT_FALSE(DailyChallengeContentConfig::Check(store, params, [&] { ++clears; }))
            << c.name << ": settles";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing

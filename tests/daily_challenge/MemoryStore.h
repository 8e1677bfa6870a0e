/*
 * Holds binary records in an ordered map, so code written against the provider interface runs
 * without a disk. Reads return copies and saves copy the bytes in, which keeps a caller's buffer
 * and the stored record independent.
 */
#pragma once

#include "core/data/IBinaryDataProvider.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

// Byte arrays by key in memory.
class MemoryStore final : public DataManagement::IBinaryDataProvider {
public:
    std::optional<Bytes> GetData(const std::string& key) const override {
        const auto found = Values.find(key);
        return found == Values.end() ? std::nullopt : std::optional<Bytes>(found->second);
    }
    bool SaveData(const std::string& key, std::span<const std::uint8_t> data) override {
        // Replaces an earlier value of the key. An empty span still leaves an entry, so GetData
        // then gives an empty array and not nullopt.
        Values[key] = Bytes(data.begin(), data.end());
        return true;
    }
    bool RemoveData(const std::string& key) override { return Values.erase(key) > 0; }
    std::string GetSaveKey(const std::string& key) const override { return key; }

    std::map<std::string, Bytes> Values;
};

} // namespace Corvane::Tallyrun::DailyChallenge::Testing

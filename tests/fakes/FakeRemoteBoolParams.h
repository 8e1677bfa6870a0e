#pragma once

#include "economy/api/IRemoteBoolParams.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// Remote integers the test sets, read as booleans the way the game reads
// them: 0 and 1 only; any other value is noted in Reports and gives the
// default.
struct FakeRemoteBoolParams final : public Tallyrun::Economy::IRemoteBoolParams {
    std::map<std::string, std::int32_t, std::less<>> Values;
    mutable std::vector<std::string> Reports;
    mutable std::vector<std::string> Reads;

    bool GetBoolValue(std::string_view key, bool defaultValue) const override {
        Reads.emplace_back(key);
        const auto found = Values.find(key);
        if (found == Values.end()) {
            return defaultValue;
        }
        if (found->second == 0 || found->second == 1) {
            return found->second == 1;
        }
        Reports.push_back("Incorrect bool value: " + std::string(key) + " " + std::to_string(found->second));
        return defaultValue;
    }
};

} // namespace Corvane::Fakes

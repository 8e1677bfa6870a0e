#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::DataManagement {

// Byte arrays kept as whole files under text keys inside one folder. Every
// outcome is a value; nothing is raised.
class IBinaryDataProvider {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IBinaryDataProvider() = default;

    // The file's bytes; none when it does not exist or cannot be read.
    virtual std::optional<Bytes> GetData(const std::string& key) const = 0;
    virtual bool SaveData(const std::string& key, std::span<const std::uint8_t> data) = 0;
    virtual bool RemoveData(const std::string& key) = 0;
    // The full path of the key's file; touches nothing on disk.
    virtual std::string GetSaveKey(const std::string& key) const = 0;
};

} // namespace Corvane::DataManagement

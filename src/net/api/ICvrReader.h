#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Net {

// Named resources of a .cvr package, given as bytes or as a file. A package
// that cannot be read is reported as a "content_file" game data error and
// gives none; a resource the package does not hold, or a file that does not
// exist, gives none unreported. Nothing is kept between calls.
class ICvrReader {
public:
    virtual ~ICvrReader() = default;

    virtual std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> fileBytes,
                                                          std::string_view resName) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file,
                                                          std::string_view resName) const = 0;
    // The resource as UTF-8 text; none where Read gives none.
    virtual std::optional<std::string> ReadString(std::span<const std::uint8_t> fileBytes,
                                                  std::string_view resName) const = 0;
    // The resource parsed as JSON; none, reported under `typeName`, when it
    // is missing or does not parse.
    virtual std::optional<nlohmann::json> ReadJson(std::span<const std::uint8_t> fileBytes,
                                                   std::string_view resName,
                                                   std::string_view typeName) const = 0;
};

} // namespace Corvane::Net

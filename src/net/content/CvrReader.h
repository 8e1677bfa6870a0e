#pragma once

#include "net/api/ICvrReader.h"

namespace Corvane::Net::Content {

// The game's reader of its content packages (see ICvrReader). Reports go to
// the installed game error sender, mode 1 (the main game).
class CvrReader final : public ICvrReader {
public:
    std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> fileBytes,
                                                  std::string_view resName) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file,
                                                  std::string_view resName) const override;
    std::optional<std::string> ReadString(std::span<const std::uint8_t> fileBytes,
                                          std::string_view resName) const override;
    std::optional<nlohmann::json> ReadJson(std::span<const std::uint8_t> fileBytes, std::string_view resName,
                                           std::string_view typeName) const override;
};

} // namespace Corvane::Net::Content

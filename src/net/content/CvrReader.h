/*
 * Declares the package reader, whose only state is the sender that its const methods report to.
 * Failures come back as an empty optional, so callers test the result.
 */
#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "net/api/ICvrReader.h"

#include <memory>

namespace Corvane::Net::Content {

// The game's reader of its content packages (see ICvrReader). Reports go to
// `errors` (none given: not reported), mode 1 (the main game).
class CvrReader final : public ICvrReader {
public:
    explicit CvrReader(std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    // `resName` identifies the package to the underlying reader.
    std::optional<std::vector<std::uint8_t>> Read(std::span<const std::uint8_t> fileBytes,
                                                  std::string_view resName) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file,
                                                  std::string_view resName) const override;
    std::optional<std::string> ReadString(std::span<const std::uint8_t> fileBytes,
                                          std::string_view resName) const override;
    // `typeName` only labels reports and does not affect parsing. Gives nullopt when either the
    // text read or the parse fails.
    std::optional<nlohmann::json> ReadJson(std::span<const std::uint8_t> fileBytes, std::string_view resName,
                                           std::string_view typeName) const override;

private:
    // Must stay non-null, since the reads dereference it unchecked.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
};

} // namespace Corvane::Net::Content

#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools {

// One `.cvr` file standing for an event's downloaded levels package: its
// resources read by the hash of their names, whatever package is asked
// for; a damaged or missing file reads as no resource. Nothing downloads.
// A package just packed is read from its bytes, before it is written.
class FilePackages final : public Core::ICommonEventPackages {
public:
    explicit FilePackages(std::filesystem::path path) : _path(std::move(path)) {}
    explicit FilePackages(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    void RequestDownloadPackage(const Core::Records::MasterConfigEventPackage&,
                                Core::EventPackageDownloadCallbackDelegate,
                                const Core::Analytics::AnalyticsEventMeta&, bool, bool,
                                Core::EventPackageDownloadCallbackDelegate) override {}
    void RequestForceLastAttempt(const Core::Records::MasterConfigEventPackage&,
                                 const Core::Analytics::AnalyticsEventMeta&) override {}
    void AbortDownloadPackage(const Core::Records::MasterConfigEventPackage&) override {}
    bool IsPackageDownloaded(const Core::Records::MasterConfigEventPackage&, bool) override { return true; }
    bool IsPackageUpdateDownloaded(const Core::Records::MasterConfigEventPackage&) override { return false; }
    void RemovePackage(const Core::Records::MasterConfigEventPackage&) override {}
    void RemovePackageUpdate(const Core::Records::MasterConfigEventPackage&) override {}
    std::optional<std::vector<std::uint8_t>> GetCvrResourceBytes(std::uint32_t, std::uint32_t,
                                                                 std::string_view name) const override {
        const auto hash = CVR::HashValue::Hash(name);
        auto bytes = _bytes ? CVR::OptimizedSingleResourceCvrPackageParser::TryGetBytes(*_bytes, hash)
                            : CVR::OptimizedSingleResourceCvrPackageParser::TryGetBytes(_path, hash);
        return bytes ? std::optional<std::vector<std::uint8_t>>(std::move(*bytes)) : std::nullopt;
    }

private:
    std::filesystem::path _path;
    std::optional<std::span<const std::uint8_t>> _bytes;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tools

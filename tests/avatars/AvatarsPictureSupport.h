#pragma once

#include <string>
#include <utility>
#include <vector>

#include "avatars/core/AvatarsCatalogController.h"

namespace Corvane::Avatars::Testing {

// A catalog that only names its content hosts, for the sprite caches.
class HostsCatalog final : public AvatarsCatalogControllerBase {
public:
    explicit HostsCatalog(std::vector<std::string> hosts = {"https://cdn.test/"}) : _hosts(std::move(hosts)) {}
    AvatarType Type() const override { return AvatarType::Basic; }
    const std::string& Etag() const override { return _etag; }
    bool IsUpdating() const override { return false; }
    bool IsDownloaded() const override { return true; }
    void UpdateCatalog(bool) override {}
    void ForceUpdateCatalogLastAttempt() override {}
    void AbortCatalogUpdating() override {}
    std::vector<std::string> ProvideCdns() const override { return _hosts; }

private:
    std::string _etag;
    std::vector<std::string> _hosts;
};

} // namespace Corvane::Avatars::Testing

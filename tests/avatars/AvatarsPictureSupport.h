/*
 * Provides a catalog, a picture file and a content service that are simple enough for a test to
 * steer the sprite cache by hand. The catalog supplies only the hosts. The content service answers
 * a request for the local folder within the call, using the shipped file if one is set, and keeps
 * any other request until the test delivers a file or a failure. Public counters and lists record
 * what was asked, unloaded and invalidated.
 */
#pragma once

#include "avatars/core/AvatarsCatalogController.h"
#include "avatars/core/IAvatarsContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Avatars::Testing {

// A catalog that only names its content hosts, for the sprite caches.
class HostsCatalog final : public AvatarsCatalogControllerBase {
public:
    explicit HostsCatalog(std::vector<std::string> hosts = {"https://cdn.test/"})
        : _hosts(std::move(hosts)) {}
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

// A file holding these asset names; an asset named "broken" is no picture.
class FakeFile final : public IAvatarsPictureFile {
public:
    explicit FakeFile(std::vector<std::string> names) : _names(std::move(names)) {}
    std::vector<std::string> AssetNames() const override { return _names; }
    // Makes a new sprite on each call, so two requesters holding the same pointer must have shared
    // one load.
    AvatarSpritePtr LoadSprite(const std::string& name) override {
        return name == "broken" ? nullptr : std::make_shared<AvatarSprite>();
    }
    void Unload(bool) override { ++Unloads; }
    int Unloads = 0;

private:
    std::vector<std::string> _names;
};

// Holds every request until the test answers it. Shipped files answer at
// once from `Shipped`, as a local read would.
class ScriptedContent final : public IAvatarsContent {
public:
    void RequestContent(AvatarsContentRequest request) override {
        // Matches only a list holding the local folder and nothing else; a list that mixed it with
        // hosts would be kept as pending.
        if (request.CdnCollection == std::vector<std::string>{LocalCdn()}) {
            ++LocalRequests;
            if (Shipped) {
                // The callback runs before this function returns, so the caller must be ready for
                // an answer in the middle of its request.
                request.OnSuccess(Shipped);
            } else {
                request.OnFailed();
            }
            return;
        }
        Pending.push_back(std::move(request));
    }
    bool ContentCached(const std::string&) const override { return false; }
    void InvalidateContent(const std::string& path) override { Invalidated.push_back(path); }
    std::string LocalCdn() const override { return "/shipped/avatars/"; }
    void UnloadSprite(const AvatarSpritePtr&) override { ++SpriteUnloads; }

    // Answer the latest request.
    void Deliver(std::shared_ptr<IAvatarsPictureFile> file) { Take().OnSuccess(file); }
    void FailNext() { Take().OnFailed(); }
    // Takes the newest request and needs at least one pending. It leaves the list before its
    // callback runs, so a callback can make a new request without disturbing it.
    AvatarsContentRequest Take() {
        AvatarsContentRequest request = std::move(Pending.back());
        Pending.pop_back();
        return request;
    }

    std::shared_ptr<IAvatarsPictureFile> Shipped;
    std::vector<AvatarsContentRequest> Pending;
    std::vector<std::string> Invalidated;
    int LocalRequests = 0;
    int SpriteUnloads = 0;
};

} // namespace Corvane::Avatars::Testing

#pragma once

#include "awards/AwardKinds.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "core/utils/SharedLoads.h"
#include "engine/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class AssetBundle;
}

namespace Corvane::Awards {

class AwardsMetaManager;
class IAwardsContentProvider;

// Award pictures: one sprite per content path ("<res>/<word>") shared by a
// use count, one download for concurrent requests of a path, the sprite
// and its texture destroyed when the last user releases it. A catalog
// entry whose `res` is not a safe relative path fails its pictures at once
// without a request. A bundle holds one picture: its single asset, or, in a
// resource package (which lists no names), the resource named by the
// picture's word ("thumbnail", "full_screen"). Both references must outlive the store. Main thread only.
class AwardImages {
public:
    using OnSprite = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    AwardImages(IAwardsContentProvider& content, const AwardsMetaManager& catalog);
    ~AwardImages();
    AwardImages(const AwardImages&) = delete;
    AwardImages& operator=(const AwardImages&) = delete;

    static std::optional<std::string> ResourceWord(AwardResourceType type);
    // "<res>/<word>", or nothing when `res` would leave the content folder.
    static std::optional<std::string>
    GetContentRelativePath(const AwardsSystem::RequestsModels::AwardsCatalogResponseAwardModel& entry,
                           const std::string& resourceWord);

    // Each use the callback gets is one ReleaseSprite owed.
    void ProvideSprite(std::uint32_t awardId, AwardResourceType type, OnSprite callback,
                       std::function<void()> onFailed);
    void ProvideSprite(std::uint32_t awardId, const std::string& resourceWord, std::size_t crcIndex,
                       OnSprite callback, std::function<void()> onFailed);
    // Downloads into the content cache without making a sprite.
    void CacheSprite(std::uint32_t awardId, AwardResourceType type);
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    // 0 for a sprite nobody holds.
    std::int32_t UseCount(const std::shared_ptr<Engine::Sprite>& sprite) const;

private:
    struct Waiter {
        OnSprite OnSuccess;
        std::function<void()> OnFailed;
    };

    void Load(const std::string& path, std::uint32_t crc);
    void OnBundle(const std::string& path, const std::shared_ptr<Engine::AssetBundle>& bundle);
    void OnDownloadFailed(const std::string& path);
    void Fail(const std::string& path);

    IAwardsContentProvider& _content;
    const AwardsMetaManager& _catalog;
    Utils::SharedLoads<std::shared_ptr<Engine::Sprite>, Waiter> _sprites;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Awards

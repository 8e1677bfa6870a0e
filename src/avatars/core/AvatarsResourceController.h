#pragma once

#include "avatars/protocol/AvatarsCatalogModels.h"
#include "core/utils/SharedLoads.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars {

class AvatarsCatalogControllerBase;
class IAvatarsContent;
class IAvatarsPictureFile;

// A kind's avatar pictures: one loaded sprite per content path
// ("<res>/thumbnail") shared by a use count, one download for any number of
// waiting requesters, tried first from the shipped pictures (and the file
// cache) without network, then from the catalog's hosts. A sprite is
// unloaded when its count returns to 0, never by time. Each sprite a
// callback gets is one ReleaseSprite owed; its count is raised before the
// callbacks run, so a requester may give it back inside its callback. Both
// references must outlive the cache. Main thread only.
class AvatarsResourceController {
public:
    using OnSprite = std::function<void(AvatarSpritePtr)>;

    AvatarsResourceController(IAvatarsContent& content, const AvatarsCatalogControllerBase& catalog,
                              float timeOutSeconds);
    ~AvatarsResourceController();
    AvatarsResourceController(const AvatarsResourceController&) = delete;
    AvatarsResourceController& operator=(const AvatarsResourceController&) = delete;

    static std::string GetContentRelativePath(const AvatarsCatalogResponseAvatarModel& entry);

    // The callback gets the sprite, or null when both attempts failed.
    void RequestAvatarSprite(const AvatarsCatalogResponseAvatarModel& entry, OnSprite callback);
    // Downloads into the content-file cache only.
    void CacheSprite(const AvatarsCatalogResponseAvatarModel& entry);
    // Ignores a sprite this cache does not count.
    void ReleaseSprite(const AvatarSpritePtr& sprite);
    // 0 for a sprite nobody holds here.
    std::int32_t UseCount(const AvatarSpritePtr& sprite) const;
    bool IsLoading(const AvatarsCatalogResponseAvatarModel& entry) const;

private:
    void Request(const std::string& path, std::uint32_t crc, std::vector<std::string> hosts,
                 bool internetCheck, std::function<void()> onFailed);
    void OnSuccessRequestContent(const std::shared_ptr<IAvatarsPictureFile>& file, const std::string& path);
    void Fail(const std::string& path);

    IAvatarsContent& _content;
    const AvatarsCatalogControllerBase& _catalog;
    float _timeOutSeconds;
    Utils::SharedLoads<AvatarSpritePtr, OnSprite> _sprites;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Avatars

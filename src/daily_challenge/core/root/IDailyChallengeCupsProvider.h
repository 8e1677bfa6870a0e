#pragma once

#include "awards/AwardKinds.h"
#include "base/Event.h"
#include "core/runtime/DateTime.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::DailyChallenge {

// What a cup picture on screen asks of the cups provider. A picture handed
// to `onSuccess` is counted as in use until it is given back through
// `UnloadSprite`, exactly once. Main thread.
class IDailyChallengeCupsProvider {
public:
    using OnSprite = std::function<void(const std::shared_ptr<Engine::Sprite>&, const Core::DateTime&)>;
    // True: the cup was known and the awards module failed; false: the month
    // has no content or no cup.
    using OnFailed = std::function<void(bool)>;

    virtual ~IDailyChallengeCupsProvider() = default;
    virtual void LoadCupSprite(const Core::DateTime& date, OnSprite onSuccess, OnFailed onFailed,
                               Awards::AwardResourceType type) = 0;
    virtual void UnloadSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
    virtual void UpdateAwardsCatalog() = 0;
    // The awards module's result of every catalogue request.
    virtual Base::Event<bool>& CatalogUpdated() = 0;
    // The drawn cup shown when no server could bring the pictures; null
    // while one is set.
    virtual std::shared_ptr<Engine::Sprite> CupWithoutServer() const { return nullptr; }
};

} // namespace Corvane::Tallyrun::DailyChallenge

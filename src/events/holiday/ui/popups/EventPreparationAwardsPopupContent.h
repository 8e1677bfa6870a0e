#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class GameObject;
class Image;
class Sprite;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class SubControllerAwards;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The finish-win popup's award picture. Each time it is enabled it shows
// its loading look and, a frame later, asks for the award's picture (one
// request at a time); the answer shows the picture, or the no-internet look
// when there is none. An answer that arrives while it is disabled is
// dropped, and enabling it again asks again. Main thread.
class EventPreparationAwardsPopupContent final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationAwardsPopupContent>& d);

    Engine::Handle<Engine::GameObject> _loading;
    Engine::Handle<Engine::GameObject> _noInternet;
    Engine::Handle<Engine::Image> _image;
    // The awards bridge and the award to show, read as the content wakes;
    // either empty or null: it keeps its loading look.
    std::function<const Core::SubControllerAwards*()> _awards;
    std::function<std::uint32_t()> _awardId;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Request();
    void OnSprite(bool success, const std::shared_ptr<Engine::Sprite>& sprite);
    void Show(bool loading, bool noInternet, bool image);

    const Core::SubControllerAwards* _bridge = nullptr;
    std::uint32_t _awardIdValue = 0;
    bool _isDisabled = false;
    bool _isLoading = false;
    Engine::Tween _nextFrame;
    std::shared_ptr<Engine::Sprite> _shown;
    // Answers that arrive after the content is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::Events::Preparation

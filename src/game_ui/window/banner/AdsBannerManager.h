#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "game_ui/window/banner/BannerHeightHelper.h"
#include "session/api/GameType.h"

#include <functional>

namespace Corvane::Tallyrun::GameUi {

// Keeps a strip at the bottom of the game window free for the advert banner
// the adverts module draws over the app, and publishes its height in canvas
// units. Two spaces exist: the regular one sized from the standard banner
// heights, and the adaptive one laid out by the screen itself; which one is
// used is chosen when the component is enabled.
class AdsBannerManager : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AdsBannerManager>& d);

    // What the space asks of the game; SetServices gives an empty member its
    // default.
    struct Services {
        // Calls the handler at every orientation change (the height is then
        // computed anew) until the subscription goes. Empty: only when the
        // component is enabled.
        std::function<Base::Subscription(std::function<void()>)> SubscribeOrientationChanged;
        // The game screen's "adaptive_ui" flag. Empty: off.
        std::function<bool()> UseAdaptiveUi;
        // The running game's type: no space in the tutorial. Empty: the
        // default game.
        std::function<Gameplay::GameType()> GameType;
    };

    // Template members.
    void SetSpaces(Engine::GameObject* adaptive, Engine::GameObject* regular,
                   BannerHeightHelper* regularHandler, Engine::Graphic* background);
    // While enabled, the space is laid out anew for them.
    void SetServices(Services services);

    // The last published height; 0 until the first.
    float Height() const { return _height; }
    Base::Event<float> HeightUpdated;

    bool UseAdaptiveBanner() const;
    // The regular space while it is the one in use, else null: the adverts
    // module sizes its banner to that area (the adaptive one it lays out itself).
    Engine::RectTransform* RegularSpace() const;
    void UpdateVisibility();
    void UpdateHeight();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Services WithDefaults(Services services);
    void Publish(float height);

    Engine::GameObject* _adaptiveObject = nullptr;
    Engine::GameObject* _regularObject = nullptr;
    BannerHeightHelper* _regularHandler = nullptr;
    Engine::Graphic* _bg = nullptr;
    Services _services = WithDefaults({});
    float _height = 0;
    Base::Subscription _orientation;
    Base::Subscription _regularHeight;
};

} // namespace Corvane::Tallyrun::GameUi

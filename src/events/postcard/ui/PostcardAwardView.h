#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Image;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsSpinner;
class CommonEventsThemedColorList;
class SubControllerAwards;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;
class PostcardEvent;

// The picture of the award one postcard (`_stageId`) gives: a spinner while
// the thumbnail loads, then the award, or the no-connection placeholder when
// it cannot be had. The picture shown is handed back to the awards when the
// award hides or the view is destroyed; one that arrives after that is
// handed back unseen. Main thread.
class PostcardAwardView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardAwardView>& d);

    Engine::Handle<Engine::Image> _awardImage;
    std::uint32_t _stageId = 0;
    Engine::Handle<Core::CommonEventsSpinner> _spinner;
    Engine::Vector2 _awardSize{88, 88}, _noWifiSize{44, 44}, _spinnerSize{36, 36};
    std::shared_ptr<Engine::Sprite> _noWifiSprite, _spinnerSprite;
    // App-theme colour keys of the spinner's and the placeholder's tints.
    std::string _colorKeySpinner = "um_ev_core_popup_loader";
    std::string _colorKeyNoWifi = "um_ev_core_popup_no_wifi";
    Engine::Handle<Engine::GameObject> _loadFailedBackground;
    bool _isShowAward = false, _isShowPlaceholder = false, _isShowSkeleton = false, _isDestroyed = false;

    // Asks `awards` for the thumbnail of the event's award of this view's
    // postcard; with no awards the placeholder shows at once.
    void TryShowAward(const PostcardEvent& ev, std::weak_ptr<Core::SubControllerAwards> awards);
    // The same for the thumbnail of award `awardId`.
    void TryShowAward(std::uint32_t awardId, std::weak_ptr<Core::SubControllerAwards> awards);
    // Hands the picture back and clears the image.
    void HideAward();

protected:
    void OnDestroy() override;

private:
    void ShowSpinner();
    void HideSpinner();
    void ShowPlaceholder();
    void HidePlaceholder();
    void ShowAward(std::shared_ptr<Engine::Sprite> sprite);
    void ShowLook(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color);

    std::weak_ptr<Core::SubControllerAwards> _awards;
    std::shared_ptr<Engine::Sprite> _award;
};

// The finish popup's middle for a won event: the award of each postcard,
// and a themed colour list bound to the event. Destroying it hands back
// every picture its views show.
class PostcardFinishPopupContentWin final : public Core::CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardFinishPopupContentWin>& d);

    std::vector<Engine::Handle<PostcardAwardView>> _awardViews;
    float _height = 156;
    Engine::Handle<Core::CommonEventsThemedColorList> _themedColors;
    // The module, asked at each show; null: the views stay as built.
    std::function<PostcardController*()> _controller;

    void SetEventId(std::uint32_t eventId) override;
    float ShowAndGetHeight() override;

protected:
    void OnDestroy() override;
};

} // namespace Corvane::Tallyrun::Events::Postcard

#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

#include <any>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Image;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonEventsSpinner;
class SubControllerAwards;

// A reward page: a description by its key; the kinds below add an award
// picture or a counter.
class CommonRewardSliderPage : public CommonTextSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardSliderPage>& d) {
        d.Base<CommonTextSliderPage>();
    }
};

// A page with an award's thumbnail, asked of the events' awards door when
// its data is an award id (std::uint32_t): a spinner while it loads, then
// the award, or the award kit's drawn award when it cannot be had or no
// awards door is set (a later picture still replaces it). The picture shown
// is handed back when the page is destroyed; one that arrives after that is
// handed back unseen.
// Other data asks for nothing. The page keeps its height in every look.
class CommonRewardSliderPageAward : public CommonRewardSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardSliderPageAward>& d);

    Engine::Handle<Engine::Image> _awardImage;
    Engine::Handle<CommonEventsSpinner> _spinner;
    Engine::Vector2 _awardSize{120, 120}, _noWifiSize{64, 64}, _spinnerSize{48, 48};
    std::shared_ptr<Engine::Sprite> _noWifiSprite, _spinnerSprite;
    std::string _colorKeySpinner = "um_ev_core_popup_loader";
    std::string _colorKeyNoWifi = "um_ev_core_popup_no_wifi";
    bool _isShowAward = false, _isShowPlaceholder = false, _isShowSkeleton = false;

    // The door the page asks (its maker sets it; none: the page asks nothing).
    // Held weakly: the framework may end before the page's objects do (a
    // host torn down after its services), and the page then hands nothing back.
    void SetAwards(std::weak_ptr<SubControllerAwards> awards) { _awards = std::move(awards); }

    using CommonRewardSliderPage::ShowAndGetHeight;
    float ShowAndGetHeight(const std::any& specificData) override;

protected:
    virtual Engine::Color GetSpinnerColor() const;
    virtual Engine::Color GetNoWifiColor() const;
    void OnDestroy() override;

private:
    SubControllerAwards* Awards() const;
    void ShowLook(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color);
    void ShowAward(std::shared_ptr<Engine::Sprite> sprite);
    void ShowNoConnection();

    std::weak_ptr<SubControllerAwards> _awards;
    // The picture shown, one use owed to the awards.
    std::shared_ptr<Engine::Sprite> _award;
};

// A page with a counter (an amount, given as a std::string): the counter is
// as wide as its text plus _offsets, at least _minWidth.
class CommonRewardSliderPageCounted : public CommonRewardSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardSliderPageCounted>& d);

    Engine::Handle<Engine::RectTransform> _counterRoot;
    Engine::Handle<Engine::TextComponent> _counterText;
    Engine::Handle<Localization::LocalizedTextFont> _localizedTextFont;
    float _minWidth = 38;
    float _offsets = 16;

    using CommonRewardSliderPage::ShowAndGetHeight;
    float ShowAndGetHeight(const std::any& specificData) override;
};

class CommonRewardSlider final : public CommonTextSlider<CommonRewardSliderPage> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardSlider>& d) {
        d.Base<CommonTextSlider<CommonRewardSliderPage>>();
    }
};

} // namespace Corvane::Tallyrun::Events::Core

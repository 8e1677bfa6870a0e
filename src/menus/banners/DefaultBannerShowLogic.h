#pragma once

#include "menus/banners/kit/IBannerShowLogic.h"

#include <functional>

namespace Corvane::BannerScrolling {
class BannerScroller;
}

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::UI::Banners {

class IBannerHistory;

// Where the main menu's strip goes: a banner never seen before is scrolled
// to and recorded; otherwise the strip returns at once to the banner it
// showed last. While the strip is off screen at most one action waits for
// its show, and of several first shows the last one wins. The scroller and
// the history must outlive it.
class DefaultBannerShowLogic final : public BannerScrolling::IBannerShowLogic {
public:
    // `localization` tells the language's direction; it must outlive it too.
    DefaultBannerShowLogic(BannerScrolling::BannerScroller& scroller, IBannerHistory& history,
                           const Localization::ILocalizationController& localization);

    void Show() override;
    void Hide() override;
    void OnBannerShown(BannerScrolling::IBannerContainer& container) override;
    void OnBannerHidden(BannerScrolling::IBannerContainer& container) override;
    // The language is Arabic.
    bool IsRtl() const override;

private:
    void RunOrKeep(std::function<void()> action);

    BannerScrolling::BannerScroller& _scroller;
    IBannerHistory& _history;
    const Localization::ILocalizationController& _localization;
    bool _isShown = false;
    bool _willFirstShow = false;
    std::function<void()> _onShow;
};

} // namespace Corvane::Tallyrun::UI::Banners

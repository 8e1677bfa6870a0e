/*
 * Decides whether the strip scrolls to a banner or warps back to the last one, by looking up the
 * banner's hash in the history. Banner events can come while the strip is off screen; _onShow then
 * holds one action, which Show runs and Hide discards.
 */
#include "menus/banners/DefaultBannerShowLogic.h"

#include "core/api/ILocalizationController.h"
#include "engine/RectTransform.h"
#include "menus/banners/history/IBannerHistory.h"
#include "menus/banners/kit/BannerScroller.h"

namespace Corvane::Tallyrun::UI::Banners {

DefaultBannerShowLogic::DefaultBannerShowLogic(BannerScrolling::BannerScroller& scroller,
                                               IBannerHistory& history,
                                               const Localization::ILocalizationController& localization)
    : _scroller(scroller), _history(history), _localization(localization) {}

void DefaultBannerShowLogic::RunOrKeep(std::function<void()> action) {
    if (_isShown) {
        action();
    } else {
        _onShow = std::move(action);
    }
}

void DefaultBannerShowLogic::OnBannerShown(BannerScrolling::IBannerContainer& container) {
    const std::int32_t hash = container.Hash();
    if (_history.WasShown(hash)) {
        // If a new banner and then a known one arrive off screen, the waiting scroll to the new
        // one must survive, so the warp is not stored over it.
        if (!_willFirstShow) {
            RunOrKeep([this] { _scroller.WarpToLastBanner(); });
        }
        return;
    }
    // The banner counts as shown from here on, even while its scroll still waits for Show.
    _history.SetShown(hash);
    _willFirstShow = true;
    // The rectangle, not the container: a slot hidden meanwhile is then just
    // not found in the strip.
    RunOrKeep([this, rect = container.RectTransform()] {
        _scroller.ScrollToBanner(rect);
        _willFirstShow = false;
    });
}

void DefaultBannerShowLogic::OnBannerHidden(BannerScrolling::IBannerContainer&) {
    if (_isShown) {
        _scroller.WarpToLastBanner();
    }
}

void DefaultBannerShowLogic::Show() {
    // The action is taken out of the member first, so a later Show cannot run it again.
    if (auto pending = std::exchange(_onShow, nullptr)) {
        pending();
    }
    _isShown = true;
}

void DefaultBannerShowLogic::Hide() {
    _onShow = nullptr;
    _isShown = false;
    _willFirstShow = false;
}

bool DefaultBannerShowLogic::IsRtl() const {
    return _localization.IsArabic();
}

} // namespace Corvane::Tallyrun::UI::Banners

/*
 * Fills the reward popup's pages while they are on screen: one kind asks the awards door for a
 * picture and swaps the look of a single image, the other writes an amount and fits its chip to
 * it. The height is taken from the description before anything else and returned unchanged, so a
 * picture that arrives late never moves the layout. Each picture received from the door counts as
 * one use, which the page holds in _award and gives back when another replaces it or the page is
 * destroyed.
 */
#include "events/framework/ui/popups/CommonRewardSliderPages.h"

#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/themes/ThemeManager.h"

#include <algorithm>
#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

// The _isShow flags and _award are left out on purpose of what is described here: they belong to
// one page's loading, and a use held by one page must not be given back by two. _awards is listed
// because the slider shows copies of a template, and the door is set on the template.
void CommonRewardSliderPageAward::DescribeCopy(Engine::CopyDescription<CommonRewardSliderPageAward>& d) {
    d.Base<CommonRewardSliderPage>()
        .Reference(&CommonRewardSliderPageAward::_awardImage)
        .Reference(&CommonRewardSliderPageAward::_spinner)
        .Field(&CommonRewardSliderPageAward::_awardSize)
        .Field(&CommonRewardSliderPageAward::_noWifiSize)
        .Field(&CommonRewardSliderPageAward::_spinnerSize)
        .Field(&CommonRewardSliderPageAward::_noWifiSprite)
        .Field(&CommonRewardSliderPageAward::_spinnerSprite)
        .Field(&CommonRewardSliderPageAward::_colorKeySpinner)
        .Field(&CommonRewardSliderPageAward::_colorKeyNoWifi)
        .Field(&CommonRewardSliderPageAward::_awards);
}

// Null both when no door was set and when the door has ended, so callers test the result.
SubControllerAwards* CommonRewardSliderPageAward::Awards() const {
    return _awards.lock().get();
}

Engine::Color CommonRewardSliderPageAward::GetSpinnerColor() const {
    return Localization::ThemeManager::GetColorStatic(_colorKeySpinner).value_or(Engine::Color::white());
}

Engine::Color CommonRewardSliderPageAward::GetNoWifiColor() const {
    return Localization::ThemeManager::GetColorStatic(_colorKeyNoWifi).value_or(Engine::Color::white());
}

// Every look goes through the same image, so size, sprite and colour are set together; leaving one
// out would keep the value of the look before, such as the spinner's tint on an award.
void CommonRewardSliderPageAward::ShowLook(Engine::Vector2 size, std::shared_ptr<Engine::Sprite> sprite,
                                           Engine::Color color) {
    auto* image = _awardImage.Get();
    if (!image)
        return;
    image->rectTransform()->SetSizeDelta(size);
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

float CommonRewardSliderPageAward::ShowAndGetHeight(const std::any& specificData) {
    const float height = ShowAndGetHeight();
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly: a std::uint32_t 7 starts a request, an int 7 or a string does not.
    const auto* awardId = std::any_cast<std::uint32_t>(&specificData);
    if (!awardId)
        return height;
    SubControllerAwards* awards = Awards();
    if (!awards) {
        // Nobody could bring the picture: the drawn award, not an empty page
        // (a page given no drawing keeps its art block as it is).
        if (_noWifiSprite)
            ShowNoConnection();
        return height;
    }
    // The loading look is set before the request, so that an answer given during the call itself
    // is drawn over the spinner and not the other way round.
    _isShowSkeleton = true;
    ShowLook(_spinnerSize, _spinnerSprite, GetSpinnerColor());
    if (auto* spinner = _spinner.Get())
        spinner->SetEnabled(true);
    // The answer may come after the popup has closed, so the callback finds the page through a
    // Handle, which reads null once the page is destroyed.
    Engine::Handle<CommonRewardSliderPageAward> page(this);
    awards->GetAwardSprite(*awardId, [page, awards](bool success, std::shared_ptr<Engine::Sprite> sprite) {
        CommonRewardSliderPageAward* alive = page.Get();
        if (!alive) {
            // Nobody will show it: its use goes back at once.
            awards->ReleaseSprite(sprite);
            return;
        }
        if (success)
            alive->ShowAward(std::move(sprite));
        else
            alive->ShowNoConnection();
    });
    return height;
}

void CommonRewardSliderPageAward::ShowAward(std::shared_ptr<Engine::Sprite> sprite) {
    if (_award && Awards())
        Awards()->ReleaseSprite(_award);
    // _award keeps its own reference for the later release, because sprite is moved into the image
    // below.
    _award = sprite;
    _isShowAward = true;
    _isShowSkeleton = false;
    _isShowPlaceholder = false;
    if (auto* spinner = _spinner.Get())
        spinner->SetEnabled(false);
    ShowLook(_awardSize, std::move(sprite), Engine::Color::white());
}

// _award and _isShowAward stay as they are: a use taken earlier is still owed, and the next
// ShowAward or OnDestroy returns it. The drawing shown here did not come from the door and is not
// released.
void CommonRewardSliderPageAward::ShowNoConnection() {
    _isShowPlaceholder = true;
    _isShowSkeleton = false;
    if (auto* spinner = _spinner.Get())
        spinner->SetEnabled(false);
    ShowLook(_noWifiSize, _noWifiSprite, GetNoWifiColor());
}

void CommonRewardSliderPageAward::OnDestroy() {
    if (_isShowAward && _award) {
        if (SubControllerAwards* awards = Awards())
            awards->ReleaseSprite(_award);
        if (auto* image = _awardImage.Get())
            image->SetSprite(nullptr);
    }
    _award = nullptr;
    CommonRewardSliderPage::OnDestroy();
}

void CommonRewardSliderPageCounted::DescribeCopy(Engine::CopyDescription<CommonRewardSliderPageCounted>& d) {
    d.Base<CommonRewardSliderPage>()
        .Reference(&CommonRewardSliderPageCounted::_counterRoot)
        .Reference(&CommonRewardSliderPageCounted::_counterText)
        .Reference(&CommonRewardSliderPageCounted::_localizedTextFont)
        .Field(&CommonRewardSliderPageCounted::_minWidth)
        .Field(&CommonRewardSliderPageCounted::_offsets);
}

// The text is set before the width is read, or the chip would be sized for the former text. With
// the default 38 and 16, a text 30 wide gives a chip of 46, and one 12 wide gives 28, raised to
// 38.
float CommonRewardSliderPageCounted::ShowAndGetHeight(const std::any& specificData) {
    const float height = ShowAndGetHeight();
    const auto* text = std::any_cast<std::string>(&specificData);
    auto* counter = _counterText.Get();
    if (!text || !counter)
        return height;
    counter->SetText(*text);
    if (auto* font = _localizedTextFont.Get())
        font->StartUp();
    if (auto* root = _counterRoot.Get())
        root->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                        std::max(_minWidth, counter->preferredWidth() + _offsets));
    return height;
}

} // namespace Corvane::Tallyrun::Events::Core

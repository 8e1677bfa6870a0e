/*
 * Turns an end date into the text of a banner's countdown and fits the banner to it. The data
 * object pairs the date with a formatter, whose Reset reads the four unit texts and the digit
 * settings into a state; Format works from that state alone, so a language change shows only after
 * another Reset.
 */
#include "ui/windows/widgets/banners/VaneBannerTimer.h"

#include "core/api/ILocalizationController.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "ui/windows/widgets/WidgetConstants.h"

namespace Corvane::VaneUI::Banners {

VaneBannerTimerFormatter::VaneBannerTimerFormatter(
    std::shared_ptr<const Localization::ILocalizationController> localization, std::string keyDays,
    std::string keyHours, std::string keyMinutes, std::string keySeconds)
    : _localization(std::move(localization)), _keyDay(std::move(keyDays)), _keyHour(std::move(keyHours)),
      _keyMinute(std::move(keyMinutes)), _keySecond(std::move(keySeconds)) {}

std::string VaneBannerTimerFormatter::GetLocalizationForKey(const std::string& key) {
    return _localization ? _localization->GetValueByKey(key) : std::string();
}

void VaneBannerTimerFormatter::Reset() {
    const auto& localization = _localization;
    // The texts go in as days, hours, minutes, seconds. Without a controller both flags are false.
    _state.Reset({GetLocalizationForKey(_keyDay), GetLocalizationForKey(_keyHour),
                  GetLocalizationForKey(_keyMinute), GetLocalizationForKey(_keySecond)},
                 localization && localization->IsArabic(), localization && localization->UseHindu());
}

// The controller moves into the formatter, which shares its ownership, so it stays alive as long
// as the formatter does.
TimerData::TimerData(Core::DateTime endDate,
                     std::shared_ptr<const Localization::ILocalizationController> localization)
    : Widgets::VaneWidgetTimerData(
          endDate, std::make_shared<VaneBannerTimerFormatter>(
                       std::move(localization), Widgets::Constants::Localization::TimerD,
                       Widgets::Constants::Localization::TimerH, Widgets::Constants::Localization::TimerM,
                       Widgets::Constants::Localization::TimerS)) {}

void VaneBannerTimer::DescribeCopy(Engine::CopyDescription<VaneBannerTimer>& d) {
    d.Base<Widgets::VaneWidgetTimer>()
        .Reference(&VaneBannerTimer::_textRt)
        .Field(&VaneBannerTimer::_additionalWidth);
}

void VaneBannerTimer::UpdateSize() {
    auto* label = _text.Get();
    auto* textRect = _textRt.Get();
    auto* root = _root.Get();
    if (!_updateSize || !label || !textRect || !root) {
        return;
    }
    // One measured width sets both rects and the heights stay as they are: a text 80 wide with an
    // additional width of 24 gives a text rect of 80 and a root of 104.
    const float width = label->preferredWidth();
    textRect->SetSizeDelta({width, textRect->sizeDelta().y});
    root->SetSizeDelta({width + _additionalWidth, root->sizeDelta().y});
}

} // namespace Corvane::VaneUI::Banners

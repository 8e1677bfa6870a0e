#pragma once

#include "ui/windows/widgets/TimerFormatter.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"

#include <memory>
#include <string>

namespace Corvane::VaneUI::Banners {

// The banner kit's countdown formatter: the widget kit's rule, with the unit
// texts read through GetLocalizationForKey, which subclasses may replace
// (by default from the given controller; null: empty texts).
class VaneBannerTimerFormatter : public Widgets::ITimerFormatter {
public:
    VaneBannerTimerFormatter(std::shared_ptr<const Localization::ILocalizationController> localization,
                             std::string keyDays, std::string keyHours, std::string keyMinutes,
                             std::string keySeconds);

    void Reset() override;
    std::optional<std::string> Format(Core::TimeSpan span) override { return _state.Format(span); }

protected:
    virtual std::string GetLocalizationForKey(const std::string& key);

private:
    std::shared_ptr<const Localization::ILocalizationController> _localization;
    std::string _keyDay, _keyHour, _keyMinute, _keySecond;
    Widgets::CountdownText::State _state;
};

// A banner countdown's end date (local clock) and its formatter over the
// kit's four unit keys, read from `localization`.
struct TimerData : Widgets::VaneWidgetTimerData {
    TimerData(Core::DateTime endDate,
              std::shared_ptr<const Localization::ILocalizationController> localization);
};

// A banner's countdown: the widget kit's, sizing its text and block from the
// text's width (the block keeps _additionalWidth beside the text).
class VaneBannerTimer : public Widgets::VaneWidgetTimer {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBannerTimer>& d);

    Engine::Handle<Engine::RectTransform> _textRt;
    float _additionalWidth = 0;

protected:
    void UpdateSize() override;
};

} // namespace Corvane::VaneUI::Banners

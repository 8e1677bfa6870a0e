#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "events/framework/ui/widgets/EventKitCardContent.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationWidgetProgressBar;
enum class LevelsMode : std::uint8_t;

// The body of the holiday's card: the stage in progress (bar, "3/8"-style
// counter, gift) or, once the event is won and that was shown, the
// completed mark. Progress made since the card was last shown is animated
// once: the bar runs up; a completed stage sends the gift along an arc to
// the card's button, which pulses and gets its badge, and the card resets to
// the next stage or turns completed. A card whose event ended or went hides
// itself. Main thread.
class EventPreparationWidgetContent final : public Core::EventKitCardContent {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationWidgetContent>& d);

    Engine::Handle<Engine::RectTransform> _contentRectTransform;
    Engine::Handle<Engine::Image> _giftBox;
    Engine::Handle<Engine::CanvasGroup> _checkbox;
    Engine::Handle<Engine::TextComponent> _title;
    Engine::Handle<Engine::TextComponent> _text;
    Engine::Handle<EventPreparationWidgetProgressBar> _progress;
    Engine::Handle<Engine::CanvasGroup> _completed;
    // The completed look's line, in place of the title and counter.
    Engine::Handle<Engine::TextComponent> _completedText;
    std::vector<Engine::Handle<Core::CommonEventsLocalizedTextText>> _localizedTextTexts;
    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;

    bool IsNeedFocusForAnimation() const override { return _hasAnimation; }
    float GetContentHeight() const override;
    // Throws InvalidCastException for data of another type.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    // Without an animation to play, `onComplete` runs at once.
    void LaunchAnimation(std::function<void()> onComplete) override;

    bool IsConfigured() const;
    bool IsTerminated() const { return _isTerminated; }
    bool IsWidgetCompleted() const { return _isWidgetCompleted; }
    std::string GetProgressText(std::int32_t points, std::int32_t target) const;
    std::string GetItemsText(std::int32_t itemsCount, std::int32_t target) const;

protected:
    void OnDestroy() override;

private:
    PreparationEvent* Event() const;
    std::string Text(const char* key, bool withFix, bool fallback) const;
    std::string Formatted(const char* key, std::int32_t a, std::int32_t b) const;
    bool IsArabic() const;
    void CalculateWidgetDataForAnimation(PreparationEvent& event);
    void CalculateWidgetData(PreparationEvent& event);
    void Draw(PreparationEvent& event);
    void SetCounter(const std::string& text);
    // The title and counter give way to the completed line, or come back.
    void ShowCompletedTexts(bool completed);
    void AppendStageEnd(Engine::Sequence& s, PreparationEvent& event);
    void AppendFlight(Engine::Sequence& s, Engine::RectTransform* copy);
    void Terminate();

    std::shared_ptr<EventPreparationWidgetContentData> _data;
    LevelsMode _levelsMode{};
    bool _isTerminated = false;
    bool _isNewAwards = false;
    bool _isWidgetCompleted = false;
    std::int32_t _itemProgress = 0;
    std::int32_t _itemProgressNext = 0;
    std::int32_t _itemTarget = 1;
    std::int32_t _itemTargetNext = 1;
    std::int32_t _itemsCount = 0;
    Engine::Sequence _sequence;
    Base::Subscription _stateChanged;
};

} // namespace Corvane::Tallyrun::Events::Preparation

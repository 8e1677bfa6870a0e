#pragma once

#include "engine/tween/Tween.h"
#include "events/holiday/module/IHolidayEventParts.h"
#include "events/holiday/screen/EventPreparationGameScreenWidgetStages.h"
#include "game_ui/window/api/IGameScreenWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationCheckmarkAnimation;
class EventPreparationRadialProgressBar;

// The holiday's widget on the game screen: for each reward stage a
// score-points event completed since the widget last showed one, a bubble
// with the stage's points over the window, then a card sliding down from
// the top with the stage's progress, which swaps to the next stage's and
// slides away; stages play one after the other, then the next event's.
// Owned by the game window's view; main thread.
class EventPreparationGameScreenWidgetController final : public GameUi::IGameScreenWidget {
public:
    struct Services {
        // The module's events in list order (none while it has none).
        std::function<std::vector<IHolidayEventParts*>()> Events;
        // Adds the event's texts and themes from its package; false leaves
        // the widget out.
        std::function<bool(IHolidayEventParts&)> PrepareSettings;
        // The event's text of a key, empty when it has none.
        std::function<std::string(IHolidayEventParts&, const std::string& key)> Text;
        // Whether the texts are Arabic, to be shaped, and with Hindu digits
        // (both false when not given).
        std::function<bool()> IsArabic;
        std::function<bool()> UseHindu;
        // Reports the widget's show for the event.
        std::function<void(IHolidayEventParts&)> ReportShow;
        // The framework's looks, which the card and the bubble take; none
        // keeps the views' own.
        std::function<std::weak_ptr<Core::SubControllerThemes>()> Themes;
        // The event's widget icon; none keeps the views' own disc.
        std::function<std::shared_ptr<Engine::Sprite>(IHolidayEventParts&)> Icon;
    };

    // `contentParent`, where the card is made, outlives the controller.
    EventPreparationGameScreenWidgetController(Services services, Engine::RectTransform& contentParent);
    ~EventPreparationGameScreenWidgetController() override;

    void Initialize(Engine::RectTransform& messageParent, std::array<float, 3> messageStartPosition) override;
    bool TryStartAnimation(std::function<void()> onComplete) override;
    void StopAnimation() override;

    // Whether the widget plays at all; off, TryStartAnimation answers false.
    void SetActive(bool active) { _active = active; }

    // The bubble's text is dimmed, its number at full strength.
    static constexpr const char* MessageTextTag = "<alpha=#CC>";
    static constexpr const char* MessageNumberTag = "<alpha=#FF>";
    static constexpr float MessagePadding = 24;
    static constexpr float MessageMinWidth = 110;

    // The bubble's width for a title of `preferred` units: at least the
    // minimum, at most `maxWidth` (the title then sizes itself down).
    static float MessageWidth(float preferred, float maxWidth);

    // Empty when the event has no text of the key. In Arabic the texts are
    // shaped; the bubble's number keeps Western digits, the card's follow
    // the Hindu-digit setting.
    std::string GetMessageProgressText(IHolidayEventParts& event, std::int32_t points);
    std::string GetContentProgressText(IHolidayEventParts& event, std::int32_t points, std::int32_t target);
    std::string GetContentItemsText(IHolidayEventParts& event, std::int32_t count, std::int32_t target);

    // The card's theme keys (the event's colours over the views' own).
    static constexpr const char* CardBackgroundKey = "um_event_preparation_widget_background";
    static constexpr const char* CardTextKey = "um_event_preparation_widget_text";
    static constexpr const char* BarBackgroundKey = "um_event_preparation_widget_progress_background";
    static constexpr const char* BarFillKey = "um_event_preparation_widget_progress_fill";
    static constexpr const char* MessageBackgroundKey = "um_event_preparation_widget_message_background";
    static constexpr const char* RingKey = "um_event_preparation_widget_message_ring";
    static constexpr int ConfettiCount = 50;

private:
    // The card's title, description and bar, which cross-fade to the next
    // stage's.
    struct Progress {
        Engine::RectTransform* Root = nullptr;
        Engine::TextComponent* Title = nullptr;
        Engine::TextComponent* Text = nullptr;
        Engine::RectTransform* Bar = nullptr;
        Engine::CanvasGroup* BarGroup = nullptr;
        Engine::RectTransform* Fill = nullptr;
        float TitleAlpha = 1;
        float TextAlpha = 1;
    };
    struct Card {
        Engine::GameObject* Root = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::RectTransform* Body = nullptr;
        Engine::RectTransform* Icon = nullptr;
        Progress Block;
        Engine::RectTransform* Shine = nullptr;
        Core::CommonEventsThemedColorList* Looks = nullptr;
    };
    struct Message {
        Engine::GameObject* Root = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::RectTransform* Icon = nullptr;
        Engine::TextComponent* Title = nullptr;
        EventPreparationRadialProgressBar* Ring = nullptr;
        Engine::CanvasGroup* RingGroup = nullptr;
        EventPreparationCheckmarkAnimation* Check = nullptr;
        Engine::ParticleSystem* Confetti = nullptr;
        Core::CommonEventsThemedColorList* Looks = nullptr;
    };

    void MakeViews(IHolidayEventParts& event, const EventPreparationGameScreenWidgetStages::StageData& stage);
    void MakeCard(IHolidayEventParts& event, const EventPreparationGameScreenWidgetStages::StageData& stage,
                  const std::shared_ptr<Engine::Sprite>& icon);
    void MakeMessage(IHolidayEventParts& event,
                     const EventPreparationGameScreenWidgetStages::StageData& stage,
                     const std::shared_ptr<Engine::Sprite>& icon);
    Progress MakeProgress(Engine::RectTransform& body, Core::CommonEventsThemedColorList& looks,
                          const char* name);
    void DestroyViews();
    Engine::Sequence ShowSequence();
    Engine::Sequence EndSequence(IHolidayEventParts& event,
                                 EventPreparationGameScreenWidgetStages::StageData stage);
    Engine::Sequence MessageShowSequence();
    Engine::Sequence MessageMoveIconSequence();
    Engine::Sequence MessageHideSequence();
    Engine::Sequence CardShowSequence();
    Engine::Sequence CardBounceSequence();
    Engine::Sequence CardShineSequence();
    Engine::Sequence CardHideSequence(IHolidayEventParts& event,
                                      const EventPreparationGameScreenWidgetStages::StageData& stage);
    static Engine::Sequence ProgressShowSequence(const Progress& block);
    static Engine::Sequence ProgressHideSequence(const Progress& block);
    static void SetBar(const Progress& block, std::int32_t points, std::int32_t target);
    std::string Text(IHolidayEventParts& event, const char* key) const;
    bool IsArabic() const;
    std::string Shaped(const std::string& text) const;

    Services _services;
    Engine::RectTransform& _contentParent;
    Engine::RectTransform* _messageParent = nullptr;
    std::array<float, 3> _messageStart{};
    bool _active = true;
    Card _card;
    Message _message;
    Engine::Sequence _sequence1;
    Engine::Sequence _sequence2;
};

} // namespace Corvane::Tallyrun::Events::Preparation

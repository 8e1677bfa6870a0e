#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/widgets/EventKitCardContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRaceLine.h"

#include <memory>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

// The body of the event's progress card on the win screen: the race on one
// line, the last place on the left, and a finish marker with the board's
// last cell before the racers who finished. An ended event is not laid out
// again. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersEvent;
class SnakesAndLaddersWinScreenWidgetItem;

struct SnakesAndLaddersWinScreenWidgetContentData : Core::EventKitCardData<ISnakesAndLaddersEvent> {
    using EventKitCardData::EventKitCardData;

    // The theme's item backgrounds, when it has them.
    SnakesAndLaddersRaceLine::Colors Colors;
    // The opponents' badges; one at least for them to show.
    std::vector<std::shared_ptr<Engine::Sprite>> EnemyAdditionalVariants;
};

class SnakesAndLaddersWinScreenWidgetContent final : public Core::EventKitCardContent {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersWinScreenWidgetContent>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    // One view per racer.
    std::vector<Engine::Handle<SnakesAndLaddersWinScreenWidgetItem>> _items;
    Engine::Handle<Engine::RectTransform> _finish;
    Engine::Handle<Engine::TextComponent> _finishText;
    float _itemsPadding = 0;
    float _spaceBetweenItems = 0;
    float _spaceAroundFinish = 0;

    float GetContentHeight() const override;
    // False without the event, or when it has ended.
    bool OnInit(std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> data) override;
    // Lays the race out, follows the event's end and tells the event its
    // card was shown.
    void ShowLogic() override;
    void HideLogic() override { _terminated.Reset(); }
    void OnUnload() override { _terminated.Reset(); }

    bool IsTerminated();

protected:
    void OnRectTransformDimensionsChange() override;
    void OnDestroy() override { _terminated.Reset(); }

private:
    void ConfigureItems();

    std::shared_ptr<SnakesAndLaddersWinScreenWidgetContentData> _data;
    bool _isShown = false;
    bool _isTerminated = false;
    Base::Subscription _terminated;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

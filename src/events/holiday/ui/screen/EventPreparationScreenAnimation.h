#pragma once

#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/holiday/screen/EventPreparationScreenHelper.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationGiftBoxAnimation;
class EventPreparationScreenStrategyBase;

// One of the three ways the holiday's screen plays an opening; made by the
// strategy, which outlives it. Main thread.
class EventPreparationScreenAnimationBase {
public:
    using StepsData = EventPreparationScreenHelper::StepsData;
    explicit EventPreparationScreenAnimationBase(EventPreparationScreenStrategyBase& strategy)
        : _strategy(strategy) {}
    virtual ~EventPreparationScreenAnimationBase() = default;

    virtual void OnShow() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnHide() = 0;

    const StepsData& LevelsPanelData() const { return _levelsPanelData; }
    std::int32_t LevelsPanelIndex() const { return _levelsPanelIndex; }

protected:
    // The panel over `data` with its clicks to the screen, scroll reset.
    void ConfigurePanel(bool updateProgress);
    EventPreparationScreenStrategyBase& _strategy;
    StepsData _levelsPanelData;
    std::int32_t _levelsPanelIndex = 0;
};

// A completed event: no steps, then the finish-win or avatar reward popup.
class EventPreparationScreenAnimationCompleted final : public EventPreparationScreenAnimationBase {
public:
    explicit EventPreparationScreenAnimationCompleted(EventPreparationScreenStrategyBase& strategy);
    void OnShow() override;
    void OnSubscribe() override;
    void OnHide() override {}
};

// Nothing new: the panel scrolls in to the current step, fills its ring and
// pops its gift; then the controls work.
class EventPreparationScreenAnimationNoNewItems final : public EventPreparationScreenAnimationBase {
public:
    explicit EventPreparationScreenAnimationNoNewItems(EventPreparationScreenStrategyBase& strategy);
    void OnShow() override;
    void OnSubscribe() override;
    void OnHide() override {}
    void OnStartAnimationCompleted();
};

// Stages completed since the last opening: for each, a wait, the gift's
// flight to the field, the new decoration, then the panel moves on. The
// award cursor is saved for every stage before the first plays. Controls
// stay off until the end.
class EventPreparationScreenAnimationNewItems final : public EventPreparationScreenAnimationBase {
public:
    using Info = EventPreparationScreenHelper::EventPreparationAwardedLevelInfo;
    static constexpr float StageWait = 0.5f;
    static constexpr float CheckmarkAt = 0.45f;
    static constexpr float BoxSoundAt = 28.0f / 60.0f;
    static constexpr float ScrollDuration = 0.4f;

    EventPreparationScreenAnimationNewItems(EventPreparationScreenStrategyBase& strategy,
                                            std::vector<Info> awarded);
    ~EventPreparationScreenAnimationNewItems() override;
    void OnShow() override;
    void OnSubscribe() override;
    void OnHide() override;
    void AppendItemsAnimation(std::span<const std::uint32_t> hideItemIds,
                              std::span<const std::uint32_t> showItemIds,
                              std::span<const std::uint32_t> finalHideItemIds, Engine::Sequence& sequence);
    void OnAnimationComplete();
    bool IsPlaying() const { return _animation.IsActive(); }

private:
    void AppendGift(Engine::Sequence& s);
    void AppendScrollOrHide(Engine::Sequence& s, const Info& info);
    void PlaySound(const char* id) const;
    std::vector<Info> _awardedLevelsInfoList;
    Engine::Handle<EventPreparationGiftBoxAnimation> _giftBoxAnimation;
    Engine::Sequence _animation;
    std::string _shader;
};

} // namespace Corvane::Tallyrun::Events::Preparation

/*
 * Answers six adapter interfaces of the events framework from one object. Most queries give a
 * fixed zero, false or empty string, and requests return without effect. Two answers differ: every
 * reward may be shown, and the windows manager is looked up in the current scene. The event
 * accessors hand out references to members of this object, so a subscriber depends on the adapter
 * staying alive.
 */
#pragma once

#include "base/Exceptions.h"
#include "events/framework/controller/EventsAdapters.h"
#include "ui/runtime/BaseSceneController.h"

namespace Corvane::Tallyrun::StandIns {

// The game's side of the events framework until its binding lands: a game
// without event levels, banners or gradual conditions, whose windows are
// the current scene's. Nothing asks it for a level or a reward while no
// event module runs.
class EventsAdaptersStandIn final : public Events::Core::IEventsAdapterUi,
                                    public Events::Core::IEventsAdapterLevels,
                                    public Events::Core::IEventsAdapterTutorial,
                                    public Events::Core::IEventsAdapterBannerType,
                                    public Events::Core::IEventsAdapterRewards,
                                    public Events::Core::IEventsAdapterGradual {
public:
    // Looks the scene up on each call instead of keeping a pointer, so the answer follows a scene
    // change. A reference cannot be empty, so having no scene and having a scene without a windows
    // manager both end in the exception.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        const BaseSceneController* scene = BaseSceneController::ActualSceneController();
        if (VaneUI::IWindowsManager* manager = scene ? scene->WindowsManager() : nullptr) {
            return *manager;
        }
        throw Base::InvalidOperationException("No scene with windows is open.");
    }
    void OpenStartScreen() override {}
    void ReturnToWinScreen() override {}

    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completedLevels; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t) override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const Events::EventPlayRequest&) override {}

    bool IsTutorialCompleted() const override { return false; }
    Base::Event<>& TutorialCompleted() override { return _tutorial; }

    std::string GetBannerType() override { return {}; }

    // Says yes for every type, while ClaimRewards below ignores its list, so a check followed by a
    // claim passes and grants nothing.
    bool CanShowReward(Events::Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Events::Core::EventsReward>&) override {}

    Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() override { return _conditions; }
    bool IsConditionAvailable(std::uint32_t) override { return false; }
    std::uint32_t GetConditionCount(std::uint32_t) override { return 0; }

private:
    // Nothing in this class raises these events; they exist because the accessors must return a
    // reference to a live object.
    Base::Event<std::uint32_t> _completedLevels;
    Base::Event<> _variants;
    Base::Event<> _tutorial;
    Base::Event<std::uint32_t, std::uint32_t> _conditions;
};

} // namespace Corvane::Tallyrun::StandIns

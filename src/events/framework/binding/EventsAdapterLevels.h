#pragma once

#include "base/Subscription.h"
#include "events/framework/binding/EventsBindingServices.h"
#include "events/framework/contract/EventsAdapters.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Binding {

class EventsCoreWrapper;

// The framework's questions about levels: the won-levels count (following
// the profile's "TotalFinishedWinLevels"), the segments per event type, and
// how an event's play request becomes a game. Main thread.
class EventsAdapterLevels final : public Core::IEventsAdapterLevels {
public:
    // The wrapper and the services outlive the adapter.
    EventsAdapterLevels(EventsCoreWrapper& wrapper, const EventsBindingServices& services);

    std::uint32_t CompletedLevelsCount() const override;
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override {
        return _completedLevelsCountChanged;
    }
    Base::Event<>& ActiveVariantsChanged() override { return _activeVariantsChanged; }
    std::int32_t GetSegment() override { return 0; }
    // The segment the type's module declares (the book-or-postcard segment or
    // games a day); a type no module names, 0; a failure is sent to the crash
    // reporter and gives 0.
    std::int32_t GetSegmentationParameter(std::uint32_t eventTypeId) override;
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest& request) override;
    void Dispose() { _profileChanged = {}; }

    // The restart of the continue-or-restart sheet.
    void RestartEventLevel(EventPlayRequest request, Gameplay::GameType type, GameStartPlacement placement,
                           std::shared_ptr<Gameplay::IGameData> gameData);

private:
    std::int32_t BookOrPostcardSegment() const;
    std::int32_t GamesPerDaySegment() const;
    void StartDefaultGame(GameStartPlacement placement);
    void StartEventGame(Gameplay::GameType type, GameStartPlacement placement,
                        std::shared_ptr<Gameplay::IGameData> gameData, bool hasProgress,
                        bool restartPlacement);

    EventsCoreWrapper* _wrapper;
    const EventsBindingServices* _services;
    Base::Event<std::uint32_t> _completedLevelsCountChanged;
    Base::Event<> _activeVariantsChanged;
    Base::Subscription _profileChanged;
};

} // namespace Corvane::Tallyrun::Events::Binding

/*
 * Plays an event module and the game's adapters, so a test can script their answers and see what
 * the framework asked of them. A test sets public fields on the type; CheckIsEnabled and
 * OnInitialize read some of them during initialisation, the provider methods read others later.
 * Many calls become lines in the log shared between types, which shows their order across types,
 * while event lists and session states are kept in Received and States. Several plain getters
 * answer without leaving a line.
 */
#pragma once

#include "events/framework/contract/EventTypeControllerBase.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventsAdapters.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {

// An event type that writes what the framework asks of it, as
// "<id> <operation>" lines, into a log the test shares between types.
class FakeEventType final : public EventTypeControllerBase,
                            public IEventTypeProviderBanner,
                            public IEventTypeProviderUi,
                            public IEventTypeProviderLevels,
                            public IEventTypeProviderEventsStates {
public:
    // Keeps the address of the log, so that vector must outlive the type; it may be emptied but
    // not replaced by another object.
    FakeEventType(std::string name, std::uint32_t id, std::string version, std::vector<std::string>& log)
        : _name(std::move(name)), _id(id), _version(std::move(version)), _log(&log) {}

    // What the module decides in its own Initialize.
    bool Enabled = true;
    bool AskClearConfig = false;
    // Thrown out of CheckIsEnabled, after its line is in the log and before Enabled is looked at.
    bool ThrowInInitialize = false;
    // Called inside OnInitialize once InitializationData is stored, so it can use that data and
    // call Add. When it is empty the step is skipped.
    std::function<void(FakeEventType&)> RegisterFeatures;
    // What its providers answer.
    bool TakesPopup = false;
    // False: the event has ended, its screen does not open.
    bool ScreenOpens = true;
    std::optional<std::string> Title;
    bool ThrowOnTitle = false;
    // Given for any pair of ids alike; nullopt means there are no bytes.
    std::optional<LevelPackBytes> PackFile;
    std::uint32_t Finished = 0;
    std::vector<std::uint32_t> Cached;
    std::vector<std::shared_ptr<const BannerRequestMeta>> VisibleBanners;
    // Its banners of the window kit's kind; null: none.
    IEventTypeProviderUiBanner* UiBanners = nullptr;

    // One entry for each SetEvents call, oldest first, so the latest is back(). An empty vector
    // means no call yet, a nullopt entry means a call without a list.
    std::vector<std::optional<ConfiguredEvents>> Received;
    std::vector<Platform::VaneSessionState> States;
    // Has no value until OnInitialize runs, so it also tells whether the type got that far.
    std::optional<EventInitializationData> InitializationData;

    // Hands the feature to the base's AddFeature under type T, which is deduced from the pointer.
    // To add a feature by its interface, pass a pointer to the interface or name it as the
    // template argument.
    template <typename T> void Add(std::shared_ptr<T> feature) { AddFeature<T>(std::move(feature)); }
    // The id in front tells the types apart in the one log: type 107 noting "SetEvents 2" writes
    // "107 SetEvents 2".
    void Note(const std::string& what) { _log->push_back(std::to_string(_id) + " " + what); }

    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    using IEventTypeProviderUi::OpenEventScreen;

    std::string EventTypeName() const override { return _name; }
    std::uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return _version; }
    std::string ModuleDirectory() const override { return "com.corvane.events.fake"; }
    // The type is its own provider in these roles, so the references returned are good for as long
    // as the type lives.
    IEventTypeProviderBanner& ProviderBanner() override { return *this; }
    // The pointer is not owned: the test has to keep the banners alive for as long as they may be
    // asked for.
    IEventTypeProviderUiBanner* UiBannerProvider() override { return UiBanners; }
    IEventTypeProviderUi& ProviderUi() override { return *this; }
    IEventTypeProviderLevels& ProviderLevels() override { return *this; }
    IEventTypeProviderEventsStates& ProviderEventsStates() override { return *this; }
    void SetEvents(const std::optional<ConfiguredEvents>& events) override {
        // A list without events reads "SetEvents 0", which is a different case from "SetEvents
        // null".
        Note(events ? "SetEvents " + std::to_string(events->size()) : "SetEvents null");
        // Copies the list but not the events behind its pointers, so a test can still compare an
        // event's address with the one in the config.
        Received.push_back(events);
    }
    std::vector<std::uint32_t> GetCachedEvents() override { return Cached; }
    // Kept out of the log, so session changes do not appear among the lines a test compares.
    void OnSessionStateChanged(Platform::VaneSessionState state) override { States.push_back(state); }

    // Each call returns the same event object, so a handler added by one side is reached when the
    // other side fires it. The other event getters work the same way.
    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const BannerRequestMeta>> GetVisibleBanners() override {
        return VisibleBanners;
    }

    std::optional<std::string> GetEventTitle(std::uint32_t eventId) override {
        // Noted before the throw, so a request that fails still shows in the log.
        Note("GetEventTitle " + std::to_string(eventId));
        if (ThrowOnTitle) {
            throw std::runtime_error("title texts missing");
        }
        return Title;
    }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override {
        // The callback is dropped and not run, even when TakesPopup is true, so nothing that waits
        // for it will go on.
        Note("TryShowPopup");
        return TakesPopup;
    }
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        // Noted whether or not the screen opens. Event 4 with placement "main" on type 107 gives
        // "107 OpenEventScreen 4 main".
        Note("OpenEventScreen " + std::to_string(eventId) + " " + placement);
        return ScreenOpens;
    }

    LevelStartEvent& RequestLevelStart() override { return _levelStart; }
    std::optional<LevelPackBytes> GetBytesFromLevelPack(std::uint32_t, std::uint32_t) override {
        return PackFile;
    }
    void EventLevelStarted(const EventPlayRequest&) override { Note("EventLevelStarted"); }
    void EventLevelCompleted(const EventPlayRequest&, std::uint32_t, const BoostersUsed& boosters) override {
        // The number is the size of boosters, whereas in EventLevelLose it is the time in seconds.
        // Neither line shows which request was meant.
        Note("EventLevelCompleted " + std::to_string(boosters.size()));
    }
    void EventLevelLose(const EventPlayRequest&, std::uint32_t timeSec) override {
        Note("EventLevelLose " + std::to_string(timeSec));
    }
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {
        Note("EventLevelProgressChanged");
    }

    EventInfoEvent& EventLaunched() override { return _launched; }
    EventInfoEvent& EventFinished() override { return _finished; }
    EventInfoEvent& EventLevelsValidated() override { return _validated; }
    bool IsLevelsValidated(std::uint32_t) override { return true; }
    std::vector<EventPlayInfo> GetEventsInfos() override { return {}; }
    // The same count for every filter.
    std::uint32_t GetFinishedEventsCount(EventFinishFilter) override { return Finished; }

protected:
    bool CheckIsEnabled() override {
        Note("CheckIsEnabled");
        if (ThrowInInitialize) {
            throw std::runtime_error("module broke");
        }
        return Enabled;
    }
    bool OnInitialize() override {
        Note("OnInitialize");
        InitializationData = CoreInitializationData();
        if (RegisterFeatures) {
            RegisterFeatures(*this);
        }
        return AskClearConfig;
    }

private:
    std::string _name;
    std::uint32_t _id;
    std::string _version;
    std::vector<std::string>* _log;
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
    LevelStartEvent _levelStart;
    EventInfoEvent _launched;
    EventInfoEvent _finished;
    EventInfoEvent _validated;
};

// The game's six adapters in one, answering like a game with nothing set.
class FakeEventsAdapters final : public IEventsAdapterUi,
                                 public IEventsAdapterLevels,
                                 public IEventsAdapterTutorial,
                                 public IEventsAdapterBannerType,
                                 public IEventsAdapterRewards,
                                 public IEventsAdapterGradual {
public:
    // Requests in the order they came. Nothing is started, and no win or loss follows by itself.
    std::vector<EventPlayRequest> LevelStarts;

    VaneUI::IWindowsManager& GetWindowsManager() override {
        // The return type is a reference, so there is no null to give back; a test that reaches
        // window code stops here.
        throw std::logic_error("no windows in these tests");
    }
    // How often the framework asked for the start screen and the win screen.
    int StartScreens = 0;
    int WinScreenReturns = 0;
    void OpenStartScreen() override { ++StartScreens; }
    void ReturnToWinScreen() override { ++WinScreenReturns; }

    // Stays 0 even when a test fires CompletedLevelsCountChanged, so the event's argument and this
    // count can differ.
    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completed; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    std::int32_t GetSegment() override { return 3; }
    std::int32_t GetSegmentationParameter(std::uint32_t) override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest& request) override { LevelStarts.push_back(request); }

    // True from the start, and TutorialCompleted is not fired by this class; a test that needs it
    // fires it through the getter.
    bool IsTutorialCompleted() const override { return true; }
    Base::Event<>& TutorialCompleted() override { return _tutorial; }

    std::string BannerType;
    std::string GetBannerType() override { return BannerType; }

    bool CanShowReward(EventsRewardType) override { return true; }
    // Drops the rewards without a record, so a claim cannot be seen through this fake.
    void ClaimRewards(const std::vector<EventsReward>&) override {}

    Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() override { return _conditions; }
    // The answer is the same for any condition id, and firing ConditionCountChanged changes
    // neither this nor the count.
    bool IsConditionAvailable(std::uint32_t) override { return false; }
    std::uint32_t GetConditionCount(std::uint32_t) override { return 0; }

private:
    Base::Event<std::uint32_t> _completed;
    Base::Event<> _variants;
    Base::Event<> _tutorial;
    Base::Event<std::uint32_t, std::uint32_t> _conditions;
};

} // namespace Corvane::Tallyrun::Events::Core::Testing

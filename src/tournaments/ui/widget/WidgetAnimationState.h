#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"
#include "tournaments/ui/widget/TournamentsWidgetController.h"

#include <string>
#include <vector>

namespace Corvane::Engine {
class Button;
class GameObject;
class LayoutElement;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {

class WidgetLeaderboardView;

// The result card's animated face: the small live board of one board kind,
// opened with a loader; after 5 s without the internet (or while the
// tournament waits for the server) the no-internet face with its retry,
// which asks the server again and shows the board when the answer is in.
// The board's move plays when the host asks. Main thread.
class WidgetAnimationState : public Engine::Behaviour {
public:
    enum class WidgetState { Show = 0, NoInternet = 1, Loading = 2 };

    struct Parts {
        Engine::GameObject* Board = nullptr;
        Engine::GameObject* Loader = nullptr;
        Engine::GameObject* NoInternet = nullptr;
        Engine::Button* RetryButton = nullptr;
        Engine::TextComponent* RetryText = nullptr;
        Engine::LayoutElement* RetryLayout = nullptr;
        WidgetLeaderboardView* Leaderboard = nullptr;
        float Height = 0;
    };

    static void DescribeCopy(Engine::CopyDescription<WidgetAnimationState>& d);

    std::vector<RankInfo> _ranksInfo;
    Engine::Handle<Engine::GameObject> _board;
    Engine::Handle<Engine::GameObject> _loader;
    Engine::Handle<Engine::GameObject> _noInternet;
    Engine::Handle<Engine::Button> _retryButton;
    Engine::Handle<Engine::TextComponent> _textRetry;
    Engine::Handle<Engine::LayoutElement> _layoutElementRetry;
    Engine::Handle<WidgetLeaderboardView> _leaderboard;

    void Setup(const Parts& parts);
    void Init(TournamentsWidgetServices services) { _services = std::move(services); }
    void SetWidgetParameters(bool isPlayAnimation, LeaderboardType type);
    // Configures the board and shows the loader for 5 s.
    void InitLeaderboard();
    void UpdateState(Events::TournamentEvent& tournament);
    void ShowNoInternet();
    // The retry button.
    void TryConnect();
    void TryPlayAnimation();
    void SetWightRetryButton();
    void SetRetryText(const std::string& text);
    void Subscribe();
    void Unsubscribe();
    void Hide();

    WidgetState State() const { return _state; }
    // The configured board's place among the tournament's boards.
    int LeaderboardIndex() const { return _type != LeaderboardType::total_score ? 1 : 0; }
    float PreferredHeight() const { return _height; }
    float MinHeight() const { return _height; }
    WidgetLeaderboardView* Leaderboard() const { return _leaderboard.Get(); }

    Base::Event<bool> OnAnimatingStateChanged;
    Base::Event<bool> OnEndStateChanged;

protected:
    void OnDestroy() override;

private:
    Events::TournamentEvent* Current() const { return _services.Current ? _services.Current() : nullptr; }
    bool IsOnline() const;
    void SetState(WidgetState state);
    void ConfigureLeaderboard(LeaderboardType type);
    void ShowLeaderboard();
    // The end of 5 s of loading; true when the board may show.
    bool EndLoading();
    void StartLoading();
    void StopRetry();
    void OnAnimatingStateChange(bool isAnimate);
    void ScreenAnalytics(TournamentsAnalytics::PopupType type) const;

    float _height = 0;
    TournamentsWidgetServices _services;
    WidgetState _state = WidgetState::Loading;
    bool _isLeaderboardInit = false;
    // The loader's 5 s are still to start (the face was hidden).
    bool _loadingDue = false;
    bool _isWidgetShown = false;
    bool _isPlayAnimation = false;
    bool _orientationPinned = false;
    LeaderboardType _type = LeaderboardType::total_score;
    Engine::Coroutine _loadingRoutine;
    Engine::Coroutine _tryConnectRoutine;
    Base::Subscription _retryClicked;
    Base::Subscription _boardAnimating;
    Base::Subscription _languageChanged;
};

} // namespace Corvane::Tallyrun::Tournaments

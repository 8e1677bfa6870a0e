#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Tournaments {

class FormatterUtils;
class TournamentBannerTimerSizeFitter;
struct TournamentsScreenServices;

// The tournament banner's card, built from the bundle's template: the
// countdown to the end, the score line, the badge and the two looks (active
// and finished). Its banner makes and destroys it; optional parts of a
// template are skipped. Main thread.
class TournamentsBannerView : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsBannerView>& d);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _description;
    Engine::Handle<Engine::GameObject> _descriptionAdditional;
    Engine::Handle<Engine::GameObject> _timerTextContainer;
    Engine::Handle<Engine::TextComponent> _timerText;
    Engine::Handle<Engine::GameObject> _badgeContainer;
    Engine::Handle<Engine::GameObject> _activeState;
    Engine::Handle<Engine::GameObject> _finishedState;
    // The tournament the view was made for.
    std::string EventId;

    TournamentsBannerView();
    ~TournamentsBannerView() override;

    virtual std::string GetBannerTypeString() const { return "Default"; }
    virtual void SetTimerSize() {}

    // Only the first call counts; `services` outlives the view.
    void Initialize(const TournamentsScreenServices& services);
    void Subscribe(std::function<void()> onBannerClick);
    void Unsubscribe();
    // The score line of the settings' key, or while games wait for the
    // server the waiting line with the score they will make.
    void UpdateDescription();
    static constexpr const char* WaitingScoreKey = "tournaments_banner_score_waiting";
    // A score with games the server has not counted yet ("{0} (waiting)"),
    // as the result card and the boards show it.
    static constexpr const char* WaitingTotalKey = "tournaments_score_waiting";
    // The score line of `key`'s text, the score in the language's digits,
    // shaped for a right-to-left language.
    static std::string ScoreLine(const Localization::LocalizationControllerBase& texts,
                                 const std::string& key, std::int32_t score);
    void UpdateBadge();
    // The countdown, once a second of real time, to the tournament's end on
    // the server's clock; it stops by itself at zero.
    void StartTimer();
    void StopTimer();
    // Stopped, showing the zero duration.
    void ResetTimer();
    void EnableActiveState(bool isActive);
    void EnableAdditionalDescription(bool isEnabled);
    bool IsTimerRunning() const { return _timer.IsRunning(); }

protected:
    void OnDestroy() override;

private:
    Engine::Routine Countdown(std::int64_t finishDate);
    std::string FormatTime(std::int64_t seconds) const;

    const TournamentsScreenServices* _services = nullptr;
    std::unique_ptr<FormatterUtils> _formatter;
    Engine::Coroutine _timer;
    Base::Subscription _click;
};

// The round card: its timer keeps readable through a size fitter.
class TournamentsBannerRoundView : public TournamentsBannerView {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentsBannerRoundView>& d);

    Engine::Handle<TournamentBannerTimerSizeFitter> _timerFitter;

    std::string GetBannerTypeString() const override { return "Round"; }
    void SetTimerSize() override;
};

} // namespace Corvane::Tallyrun::Tournaments

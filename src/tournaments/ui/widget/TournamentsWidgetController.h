#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/ui/widget/TournamentsWidgetRules.h"
#include "ui/elements/AbstractWidgetController.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class GameObject;
class Image;
class LayoutElement;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Tournaments {

namespace UI {
class PlayerEntryFontsProvider;
}
class WidgetAnimationState;
struct TournamentsScreenServices;
struct TournamentsSettings;
namespace Events {
class TournamentEvent;
}

// What the card reaches. Every function may be empty: no tournament, no
// texts, nothing on "See all".
struct TournamentsWidgetServices {
    // The running tournament the card may show; null when none (or the
    // module is off).
    std::function<Events::TournamentEvent*()> Current;
    const TournamentsSettings* Settings = nullptr;
    std::shared_ptr<Localization::LocalizationControllerBase> Texts;
    // Raised after every reply the tournament took; may be null.
    Base::Event<>* Updated = nullptr;
    // The click sound, then the leaderboards' sheet.
    std::function<void()> SeeAll;
    // For the animated face: whether the device is online (empty: the
    // platform's answer), a request to the server, the orientation kept
    // (true) or let go while its board moves, and the rows' fonts.
    std::function<bool()> IsOnline;
    std::function<void()> Retry;
    std::function<void(bool)> PinOrientation;
    std::shared_ptr<const UI::PlayerEntryFontsProvider> RowFonts;

    // Over the module's windows' services.
    static TournamentsWidgetServices Of(const TournamentsScreenServices& services);
};

// The result screen's tournament card: the calibration games left, or the
// player's places on the boards with the change since the last reply, and
// "See all", which opens the boards' sheet while the tournament runs. It
// shows only with a running, visible tournament and follows its updates
// while shown. Configured as a new widget (`SetWidgetConfiguration`, which
// the game does not call) a calibrated tournament shows the animated face
// instead. Main thread.
class TournamentsWidgetController : public UiElements::AbstractWidgetController {
public:
    struct RowParts {
        Engine::Handle<Engine::GameObject> Container;
        Engine::Handle<Engine::TextComponent> Name;
        Engine::Handle<Engine::GameObject> NoInternet;
        Engine::Handle<Engine::TextComponent> Position;
        Engine::Handle<Engine::Image> Badge;
        Engine::Handle<Engine::TextComponent> Delta;
        Engine::Handle<Engine::GameObject> Up;
        Engine::Handle<Engine::GameObject> Down;
    };

    static void DescribeCopy(Engine::CopyDescription<TournamentsWidgetController>& d);

    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::Button> _seeAllButton;
    Engine::Handle<Engine::TextComponent> _titleText;
    Engine::Handle<Engine::GameObject> _calibrationState;
    Engine::Handle<Engine::TextComponent> _calibrationText;
    Engine::Handle<Engine::GameObject> _activeState;
    RowParts _row1;
    RowParts _row2;
    Engine::Handle<Engine::RectTransform> _row2Rect;
    Engine::Handle<Engine::GameObject> _scoreRow;
    Engine::Handle<Engine::TextComponent> _scoreName;
    Engine::Handle<Engine::TextComponent> _scoreText;
    Engine::Handle<Engine::GameObject> _scoreStar;
    Engine::Handle<WidgetAnimationState> _animState;
    float _calibrationHeight = 96;
    float _activeHeight = 128;
    // The card around the animated face: its title and "See all".
    float _animatedBaseHeight = 84;

    void SetServices(TournamentsWidgetServices services);
    void SetWidgetConfiguration(bool isNewWidget, bool isPlayAnimation, LeaderboardType type);
    // Plays the animated face's move, when configured to.
    void TryPlayAnimation();

    Engine::CanvasGroup* Group() override { return _group.Get(); }
    Engine::RectTransform* ContentParent() override { return _content.Get(); }
    Base::Event<>& OnShow() override { return _onShow; }
    Base::Event<>& OnHide() override { return _onHide; }
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    bool GetWidgetStateOnShow() override { return Current() != nullptr; }

    void UpdateTournamentStats();
    void OnSeeAll();
    bool IsSeeAllShown() const;
    bool IsLoadedDataTournament() const { return _isLoadedDataTournament; }
    TournamentsWidgetRules::TournamentsWidgetScrollState WidgetScrollState() const {
        return _widgetScrollState;
    }

    Base::Event<> OnWidgetStateChanged;
    Base::Event<bool> OnAnimatingStateChanged;
    // What the host should do with the card, once per card (twice in one
    // call when offline: NoInternet first).
    Base::Event<TournamentsWidgetRules::TournamentsWidgetScrollState> OnTournamentDataLoaded;
    Base::Event<bool> OnEndStateChanged;

protected:
    void OnDestroy() override;

private:
    Events::TournamentEvent* Current() const { return _services.Current ? _services.Current() : nullptr; }
    std::string Text(const std::string& key) const;
    void ApplyFace(const TournamentsWidgetRules::Face& face, Events::TournamentEvent& tournament);
    void SetLoadedDataState();
    void ApplyRow(const RowParts& parts, const TournamentsWidgetRules::Row& row, bool waiting) const;

    TournamentsWidgetServices _services;
    Base::Event<> _onShow;
    Base::Event<> _onHide;
    Base::Subscription _seeAll;
    Base::Subscription _updated;
    Base::Subscription _faceAnimating;
    Base::Subscription _faceEnded;
    bool _isNewWidget = false;
    bool _isPlayAnimation = false;
    LeaderboardType _leaderboardType = LeaderboardType::None;
    bool _isLoadedDataTournament = false;
    TournamentsWidgetRules::TournamentsWidgetScrollState _widgetScrollState =
        TournamentsWidgetRules::TournamentsWidgetScrollState::NoScroll;
};

} // namespace Corvane::Tallyrun::Tournaments

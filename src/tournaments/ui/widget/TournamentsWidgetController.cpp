/*
 * Fills the result screen's tournament card from the running tournament and keeps it current while
 * it is shown. Show() draws once and then subscribes to the tournament's updates; each update runs
 * UpdateTournamentStats(), which asks the widget rules for a face, draws it with ApplyFace() and
 * reports the load state to the host. The card reaches the module only through
 * TournamentsWidgetServices, whose functions may be empty, and through handles that may be null,
 * so each part is checked before use. Button and animation events are wired separately by
 * Subscribe() and Unsubscribe().
 */
#include "tournaments/ui/widget/TournamentsWidgetController.h"

#include "core/utils/ApplicationUtils.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/banner/TournamentsBannerView.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/screens/TournamentsCalibrationTexts.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"
#include "tournaments/ui/widget/TournamentsWidgetRules.h"
#include "tournaments/ui/widget/WidgetAnimationState.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

using Card = TournamentsWidgetController;
namespace Rules = TournamentsWidgetRules;

namespace {
// Where a row's place starts (as the template lays it), and a waiting total,
// across the row.
constexpr float PlaceLeft = 0.8f;
constexpr float WaitingTotalLeft = 0.4f;
} // namespace

// The functions capture the root as a raw pointer, so the root must outlive this struct and its
// copies. Without a root only Texts is filled and the card finds no tournament to show. IsOnline
// is left empty, which makes the card ask the platform.
TournamentsWidgetServices TournamentsWidgetServices::Of(const TournamentsScreenServices& services) {
    TournamentsWidgetServices made;
    TournamentsController* root = services.Root;
    made.Texts = services.Localization;
    if (!root) {
        return made;
    }
    made.Settings = root->Settings();
    made.Updated = &root->TournamentUpdated;
    // Evaluated on each call, so switching the module off or ending the tournament shows up as
    // null the next time the card asks.
    made.Current = [root]() -> Events::TournamentEvent* {
        const bool shown = root->IsEnabled() && root->IsCurrentTournamentActive();
        return shown ? root->CurrentTournamentEvent() : nullptr;
    };
    made.Retry = [root] {
        if (TournamentsBackendController* backend = root->BackendController()) {
            backend->TrySendRequestToServer(RequestReason::click);
        }
    };
    // Pinning means switching autorotation off, so true maps to Disable and false to Enable. The
    // UI controller is looked up at call time, and without one nothing happens.
    made.PinOrientation = [root](bool pinned) {
        if (TournamentsUiController* ui = root->UiController(); ui && pinned) {
            ui->DisableAutorotation();
        } else if (ui) {
            ui->EnableAutorotation();
        }
    };
    if (services.Fonts) {
        made.RowFonts = std::make_shared<const UI::PlayerEntryFontsProvider>(services.Fonts);
    }
    // The sound is requested before the sheet opens. Missing data skips only the sound; the click
    // still goes through.
    made.SeeAll = [root] {
        if (root->Data()) {
            root->Data()->SoundsAdapter().SoundRequested(TournamnetsSoundPlacement::click);
        }
        if (TournamentsUiController* ui = root->UiController()) {
            ui->OnWidgetClicked();
        }
    };
    return made;
}

// Tells the engine how to clone a card: Reference and Mapped entries are pointed at the clone's
// own parts, Field entries carry plain values. Subscriptions, events and the loaded flag are not
// listed, so a new member that a clone needs has to be added here.
void Card::DescribeCopy(Engine::CopyDescription<Card>& d) {
    // Must capture nothing, because the unary plus below turns it into a plain function pointer.
    const auto row = [](RowParts& parts, const Engine::CloneMap& map) {
        for (auto* handle : {&parts.Container, &parts.NoInternet, &parts.Up, &parts.Down}) {
            *handle = map.Map(handle->Get());
        }
        parts.Name = map.Map(parts.Name.Get());
        parts.Position = map.Map(parts.Position.Get());
        parts.Delta = map.Map(parts.Delta.Get());
        parts.Badge = map.Map(parts.Badge.Get());
    };
    d.Base<Engine::Behaviour>()
        .Reference(&Card::_group)
        .Reference(&Card::_root)
        .Reference(&Card::_content)
        .Reference(&Card::_layoutElement)
        .Reference(&Card::_seeAllButton)
        .Reference(&Card::_titleText)
        .Reference(&Card::_calibrationState)
        .Reference(&Card::_calibrationText)
        .Reference(&Card::_activeState)
        .Mapped(&Card::_row1, +row)
        .Mapped(&Card::_row2, +row)
        .Reference(&Card::_row2Rect)
        .Reference(&Card::_scoreRow)
        .Reference(&Card::_scoreName)
        .Reference(&Card::_scoreText)
        .Reference(&Card::_scoreStar)
        .Reference(&Card::_animState)
        .Field(&Card::_calibrationHeight)
        .Field(&Card::_activeHeight)
        .Field(&Card::_animatedBaseHeight)
        .Field(&Card::_services)
        .Field(&Card::_isNewWidget)
        .Field(&Card::_isPlayAnimation)
        .Field(&Card::_leaderboardType);
}

// The animated face is given the member, not the parameter, which has already been moved from.
void Card::SetServices(TournamentsWidgetServices services) {
    _services = std::move(services);
    if (WidgetAnimationState* animated = _animState.Get()) {
        animated->Init(_services);
    }
}

// The animated face is told to play only when both flags are set: isNewWidget false with
// isPlayAnimation true passes false. Its parameters, including the board type, go in before
// InitLeaderboard().
void Card::SetWidgetConfiguration(bool isNewWidget, bool isPlayAnimation, LeaderboardType type) {
    _isNewWidget = isNewWidget;
    _isPlayAnimation = isPlayAnimation;
    _leaderboardType = type;
    WidgetAnimationState* animated = _animState.Get();
    if (!animated) {
        return;
    }
    animated->SetWidgetParameters(isNewWidget && isPlayAnimation, type);
    if (isNewWidget) {
        animated->InitLeaderboard();
    }
}

void Card::TryPlayAnimation() {
    if (WidgetAnimationState* animated = _animState.Get(); animated && _isNewWidget && _isPlayAnimation) {
        animated->TryPlayAnimation();
    }
}

// An empty key or missing texts gives an empty string, so labels go blank instead of showing a raw
// key.
std::string Card::Text(const std::string& key) const {
    const Localization::LocalizationControllerBase* texts = _services.Texts.get();
    if (key.empty() || !texts) {
        return {};
    }
    return ShapedText::ForLanguage(*texts, texts->GetValueByKey(key));
}

// Without a tournament this acts as a hide: the root is switched off and OnHide is raised, not
// OnShow.
void Card::Show() {
    if (!Current()) {
        if (Engine::RectTransform* root = _root.Get()) {
            root->gameObject()->SetActive(false);
        }
        _onHide.Invoke();
        return;
    }
    if (Engine::RectTransform* root = _root.Get()) {
        root->gameObject()->SetActive(true);
    }
    if (WidgetAnimationState* animated = _animState.Get()) {
        animated->SetRetryText(Text("tournaments_win_screen_retry_button"));
    }
    UpdateTournamentStats();
    // The Active() check keeps a repeated Show() from subscribing twice. It comes after the first
    // draw, which drops _updated when the tournament is gone.
    if (_services.Updated && !_updated.Active()) {
        _updated = _services.Updated->Subscribe([this] { UpdateTournamentStats(); });
    }
    _onShow.Invoke();
}

// Stops following updates and tells listeners, but leaves the root object active; only Show()
// switches that.
void Card::Hide() {
    _updated.Reset();
    _onHide.Invoke();
    if (WidgetAnimationState* animated = _animState.Get()) {
        animated->Hide();
    }
}

// Wires the button and the animated face. The update subscription is not part of this; it belongs
// to Show() and Hide().
void Card::Subscribe() {
    if (Engine::Button* button = _seeAllButton.Get(); button && !_seeAll.Active()) {
        _seeAll = button->onClick().Subscribe([this] { OnSeeAll(); });
    }
    WidgetAnimationState* animated = _animState.Get();
    if (!animated) {
        return;
    }
    animated->Subscribe();
    // "See all" can't be pressed while the board moves. The state is then passed on, so the host
    // listens to the card and needn't know the animated face.
    _faceAnimating = animated->OnAnimatingStateChanged.Subscribe([this](bool animating) {
        if (Engine::Button* seeAll = _seeAllButton.Get()) {
            seeAll->SetInteractable(!animating);
        }
        OnAnimatingStateChanged.Invoke(animating);
    });
    _faceEnded =
        animated->OnEndStateChanged.Subscribe([this](bool ended) { OnEndStateChanged.Invoke(ended); });
}

void Card::Unsubscribe() {
    _seeAll.Reset();
    _faceAnimating.Reset();
    _faceEnded.Reset();
    if (WidgetAnimationState* animated = _animState.Get()) {
        animated->Unsubscribe();
    }
}

void Card::OnSeeAll() {
    if (_services.SeeAll) {
        _services.SeeAll();
    }
}

// Reads the button's own active flag, so it can be true while a parent of the button is hidden.
bool Card::IsSeeAllShown() const {
    const Engine::Button* button = _seeAllButton.Get();
    return button && button->gameObject()->activeSelf();
}

void Card::UpdateTournamentStats() {
    Events::TournamentEvent* current = Current();
    Engine::Button* seeAll = _seeAllButton.Get();
    if (!current || !_services.Settings) {
        // The tournament is gone: the last face stays, without its way on.
        if (seeAll) {
            seeAll->gameObject()->SetActive(false);
        }
        // Leaves _updated inactive, so a later Show() with a tournament subscribes again.
        _updated.Reset();
        SetLoadedDataState();
        return;
    }
    // The rules choose what to show; the code from here on only draws that choice.
    const Rules::Face face = Rules::FaceOf(*current, *_services.Settings, _isNewWidget);
    if (Engine::TextComponent* title = _titleText.Get()) {
        title->SetText(Text(face.TitleKey));
    }
    ApplyFace(face, *current);
    if (seeAll) {
        seeAll->gameObject()->SetActive(current->State == Events::TournamentState::Active);
    }
    OnWidgetStateChanged.Invoke();
    SetLoadedDataState();
}

// Reports the load state until one report has been made, then returns at once on later updates.
// Online with no tournament, or with one still waiting for its reply, it leaves the flag unset so
// that the next update tries again.
void Card::SetLoadedDataState() {
    if (_isLoadedDataTournament) {
        return;
    }
    WidgetAnimationState* animated = _animState.Get();
    const bool online = _services.IsOnline ? _services.IsOnline()
                                           : ::Corvane::Utils::ApplicationUtils::IsInternetConnection();
    // There is no return after this block: offline, with a tournament that isn't waiting, a second
    // event follows from the code below.
    if (!online) {
        _widgetScrollState = Rules::TournamentsWidgetScrollState::NoInternet;
        OnTournamentDataLoaded.Invoke(_widgetScrollState);
        _isLoadedDataTournament = true;
        if (_isNewWidget && animated) {
            animated->ShowNoInternet();
        }
    }
    Events::TournamentEvent* current = Current();
    if (!current || current->WaitingForUpdate) {
        return;
    }
    // Offline starts as true, so a plain card sends NoInternet and then Animation. Online it
    // starts as false and gives NoScroll, unless the rank check below changes it.
    bool animation = !online;
    if (_isNewWidget && _isPlayAnimation && current->IsCalibrated() && animated) {
        const LeaderboardsOpenData seen(*current, animated->LeaderboardIndex());
        // Only a real change of a known rank animates: 5 to 3 does, 3 to 3 doesn't, and an old
        // rank of -1 never does. This replaces the offline default as well.
        animation = seen.OldRank != -1 && seen.OldRank != seen.NewRank;
    }
    _widgetScrollState = animation ? Rules::TournamentsWidgetScrollState::Animation
                                   : Rules::TournamentsWidgetScrollState::NoScroll;
    OnTournamentDataLoaded.Invoke(_widgetScrollState);
    _isLoadedDataTournament = true;
}

void Card::ApplyFace(const Rules::Face& face, Events::TournamentEvent& tournament) {
    WidgetAnimationState* animated = _animState.Get();
    // A face that asks for animation falls back to the plain rows when the card has no animated
    // part.
    const bool animatedFace = face.Animated && animated;
    if (Engine::GameObject* calibration = _calibrationState.Get()) {
        calibration->SetActive(face.Calibration);
    }
    if (Engine::GameObject* active = _activeState.Get()) {
        active->SetActive(!face.Calibration && !animatedFace);
    }
    if (animated) {
        animated->gameObject()->SetActive(animatedFace);
    }
    // The card takes the face's height first: the animated face's board
    // reads its rows' room as it shows.
    const float height = face.Calibration ? _calibrationHeight
                         : animatedFace   ? _animatedBaseHeight + animated->PreferredHeight()
                                          : _activeHeight;
    // Equal minimum and preferred heights fix the card's size in its layout. With the default
    // fields that is 96 for calibration, 128 for the plain rows, and 84 plus the board for the
    // animated face, so a board of 200 gives 284.
    if (Engine::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetMinHeight(height);
        layout->SetPreferredHeight(height);
    }
    if (Engine::RectTransform* root = _root.Get()) {
        root->SetSizeDelta({root->sizeDelta().x, height});
    }
    if (animatedFace) {
        animated->UpdateState(tournament);
    } else if (face.Calibration) {
        std::string text = Text(face.CalibrationKey);
        // Strips the tags and keeps the words between them: "<c_desc_h>3</c_desc_h> left" becomes
        // "3 left". Each pass removes one occurrence, so the loop ends when none remain.
        for (const char* mark : {"<c_desc_h>", "</c_desc_h>"}) {
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
                text.erase(at, std::string(mark).size());
            }
        }
        if (face.CalibrationCount) {
            text = TournamentsCalibrationTexts::FormatTolerant(text, *face.CalibrationCount);
        }
        if (Engine::TextComponent* label = _calibrationText.Get()) {
            label->SetText(text);
        }
    } else {
        ApplyRow(_row1, face.First, face.WaitingForUpdate);
        ApplyRow(_row2, face.Second, face.WaitingForUpdate);
        // Zero vertical offsets make the row fill exactly the half its anchors name: 0.5 to 1 for
        // the upper, 0 to 0.5 for the lower. The horizontal offsets are kept. Without a score row
        // the anchors stay as they were.
        if (Engine::RectTransform* second = _row2Rect.Get(); second && face.ScoreVisible) {
            second->SetAnchorMin({0, face.SecondInUpperHalf ? 0.5f : 0.0f});
            second->SetAnchorMax({1, face.SecondInUpperHalf ? 1.0f : 0.5f});
            second->SetOffsetMin({second->offsetMin().x, 0});
            second->SetOffsetMax({second->offsetMax().x, 0});
        }
        if (Engine::GameObject* score = _scoreRow.Get()) {
            score->SetActive(face.ScoreVisible);
        }
        if (Engine::TextComponent* name = _scoreName.Get()) {
            name->SetText(Text(face.ScoreNameKey));
        }
        if (Engine::TextComponent* score = _scoreText.Get()) {
            const Localization::LocalizationControllerBase* texts = _services.Texts.get();
            const auto* numbers = texts ? texts->NumberFormatter() : nullptr;
            // "N0" asks for a whole number with group separators; without a formatter the plain
            // digits are shown.
            score->SetText(numbers ? numbers->FormatNumber(face.Score, "N0") : std::to_string(face.Score));
        }
        if (Engine::GameObject* star = _scoreStar.Get()) {
            star->SetActive(face.Star);
        }
    }
}

// A hidden row only switches its container off; its other parts keep their last contents until it
// is visible again.
void Card::ApplyRow(const RowParts& parts, const Rules::Row& row, bool waiting) const {
    if (!row.Visible) {
        if (Engine::GameObject* container = parts.Container.Get()) {
            container->SetActive(false);
        }
        return;
    }
    if (Engine::GameObject* container = parts.Container.Get()) {
        container->SetActive(true);
    }
    if (Engine::TextComponent* name = parts.Name.Get()) {
        name->SetText(Text(row.NameKey));
    }
    // A waiting total stands where the place would, in the room the offline
    // mark and the change badge leave.
    const bool waitingTotal = waiting && row.WaitingScore;
    // Waiting without a total shows the offline mark and hides the place. Waiting with a total
    // shows that total in the place's label and no mark.
    if (Engine::GameObject* offline = parts.NoInternet.Get()) {
        offline->SetActive(waiting && !waitingTotal);
    }
    if (Engine::TextComponent* position = parts.Position.Get()) {
        position->gameObject()->SetActive(!waiting || waitingTotal);
        const Localization::LocalizationControllerBase* texts = _services.Texts.get();
        if (!waitingTotal) {
            position->SetText(std::to_string(row.Place));
        } else if (texts) {
            position->SetText(TournamentsBannerView::ScoreLine(*texts, TournamentsBannerView::WaitingTotalKey,
                                                               *row.WaitingScore));
        } else {
            position->SetText(std::to_string(*row.WaitingScore));
        }
        Engine::RectTransform* at = position->rectTransform();
        // Set on each pass because the same label serves both uses: once the reply arrives, the
        // anchor has to return from 0.4 to 0.8.
        at->SetAnchorMin({waitingTotal ? WaitingTotalLeft : PlaceLeft, at->anchorMin().y});
    }
    // The change since the last reply: up in one colour, down in another.
    Engine::Image* badge = parts.Badge.Get();
    // While waiting, or when the place hasn't changed, the badge is hidden and the rest of the
    // method is skipped.
    const bool shown = !waiting && row.Delta != 0;
    if (badge) {
        badge->gameObject()->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    if (Engine::TextComponent* delta = parts.Delta.Get()) {
        // The sign is dropped because the arrows show the direction: a delta of -3 reads "3" with
        // Down active.
        delta->SetText(std::to_string(std::abs(row.Delta)));
    }
    if (Engine::GameObject* up = parts.Up.Get()) {
        up->SetActive(row.Delta > 0);
    }
    if (Engine::GameObject* down = parts.Down.Get()) {
        down->SetActive(row.Delta < 0);
    }
    if (badge) {
        const auto key = row.Delta > 0 ? TournamentsThemeColorsKey::tn_widget_asc
                                       : TournamentsThemeColorsKey::tn_widget_desc;
        // White stands in when the theme has no colour for the key.
        badge->SetColor(Localization::ThemeManager::GetColorStatic(key).value_or(Engine::Color::white()));
    }
}

// Both callbacks capture this, so they are dropped before the base class tears down.
void Card::OnDestroy() {
    _updated.Reset();
    _seeAll.Reset();
    AbstractWidgetController::OnDestroy();
}

} // namespace Corvane::Tallyrun::Tournaments

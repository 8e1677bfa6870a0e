/*
 * Carries what the screens and popups ask of the game: clicks and level starts go through the
 * root's initialization data, sorting goes onto a canvas, and language choices go into the
 * leaderboard rows. The lookups start at the services, pass through the root and stop at the first
 * null. ScreenHold keeps the open-screen flag for one screen, and ModuleSettings picks between two
 * sources of settings.
 */
#include "tournaments/ui/screens/TournamentsScreenParts.h"

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "tournaments/content/ShapedText.h"
#include "tournaments/core/ITournamentsAppStateSender.h"
#include "tournaments/core/ITournamentsSoundsAdapter.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsSettings.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/screens/TournamentsScreenServices.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsScreenParts {

namespace {

const TournamentsInitializationData* Data(const TournamentsScreenServices* services) {
    return services && services->Root ? services->Root->Data() : nullptr;
}

} // namespace

TournamentsUiController* Ui(const TournamentsScreenServices* services) {
    return services && services->Root ? services->Root->UiController() : nullptr;
}

void PlayClick(const TournamentsScreenServices* services) {
    if (const TournamentsInitializationData* data = Data(services)) {
        data->SoundsAdapter().SoundRequested(TournamnetsSoundPlacement::click);
    }
}

// A null button does not stop the request: the level is still asked for, with a default rectangle
// as its place. Only missing initialization data stops it.
void PlayLevel(const TournamentsScreenServices* services, const Engine::RectTransform* button) {
    if (const TournamentsInitializationData* data = Data(services)) {
        const Engine::Rect r = button ? button->rect() : Engine::Rect{};
        data->AppStateSender().PlayLevelRequested(r.x, r.y, r.width, r.height);
    }
}

void ApplyScreenSorting(const TournamentsScreenServices* services, Engine::Canvas* canvas) {
    const TournamentsSettings* settings = services && services->Root ? services->Root->Settings() : nullptr;
    // Missing settings count as -1, which switches the canvas's own sorting off just as a negative
    // order in the settings does; 0 already switches it on.
    const std::int32_t order = settings ? settings->ScreenSortingOrder : -1;
    if (canvas) {
        canvas->SetOverrideSorting(order >= 0);
        if (order >= 0) {
            canvas->SetSortingOrder(order);
        }
    }
}

// Here the flag decides, not the sign: with overrideSorting true a negative order is passed on as
// it is. A popup without a Canvas on its own object is left alone.
void ApplyPopUpSorting(Engine::Behaviour& popup, bool overrideSorting, std::int32_t sortingOrder) {
    if (auto* canvas = popup.GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(overrideSorting);
        if (overrideSorting) {
            canvas->SetSortingOrder(sortingOrder);
        }
    }
}

// Null buttons are skipped, so positions in the result may differ from the list: for a, null, b it
// holds two subscriptions, with b's at index 1.
std::vector<Base::Subscription>
SubscribeClicks(std::initializer_list<std::pair<Engine::Button*, std::function<void()>>> buttons) {
    std::vector<Base::Subscription> clicks;
    for (const auto& [button, action] : buttons) {
        if (button) {
            clicks.push_back(button->onClick().Subscribe(action));
        }
    }
    return clicks;
}

void ScreenHold::Release(TournamentsUiController* ui) {
    if (_held && ui) {
        ui->CloseTournamentsScreen();
    }
    // Cleared even when ui is null, so a repeated Release closes nothing twice.
    _held = false;
}

void ApplyRowTexts(UI::PlayerEntryConfig& config, const Localization::LocalizationControllerBase* texts) {
    // Set before the null check, so the config leaves with false even when there are no texts.
    config.IsArabic = false;
    if (!texts) {
        return;
    }
    config.PlayerPointerText =
        ShapedText::ForLanguage(*texts, texts->GetValueByKey("tournaments_leaderboards_you_pointer"));
    config.NumberFormat = ScoreFormat(texts);
}

std::function<std::string(std::int32_t)> ScoreFormat(const Localization::LocalizationControllerBase* texts) {
    auto formatter = texts ? texts->NumberFormatter() : nullptr;
    if (!formatter) {
        return {};
    }
    // The lambda captures the formatter rather than `texts`, so later calls do not look it up
    // again.
    return [formatter](std::int32_t score) { return formatter->FormatNumber(score, "N0"); };
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsScreenParts

namespace Corvane::Tallyrun::Tournaments {

const TournamentsSettings* TournamentsScreenServices::ModuleSettings() const {
    if (const TournamentsSettings* own = Root ? Root->Settings() : nullptr) {
        return own;
    }
    return Settings;
}

} // namespace Corvane::Tallyrun::Tournaments

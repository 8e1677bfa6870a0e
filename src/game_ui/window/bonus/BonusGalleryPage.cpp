/*
 * Builds a canvas with six bonus cards and walks each card through its own list of states. The
 * page receives the visuals and the catalog first, then each card is built, placed, set up, wired
 * to report its taps and started on its path. Paths move on by delayed calls, so the build returns
 * while the cards are still on their way. Keyed texts are filled in last, when the cards' own text
 * fields exist too.
 */
#include "game_ui/window/bonus/BonusGalleryPage.h"

#include "core/api/ILocalizationController.h"
#include "core/log/Logging.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/bonus/BonusModificatorView.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/BonusModificator.h"
#include "ui/helpers/TemplateParts.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

using State = BonusModificatorViewState;

// One card of the page: the offer it shows, the states it goes through in order, and the stage
// flag handed to Setup.
struct Shown {
    BonusModificatorData Offer;
    std::vector<State> Path;
    bool IsStage;
};

// Plays `path` on `view`, each state once the one before ended.
void PlayPath(BonusModificatorView* view, std::vector<State> path, std::size_t next) {
    // Ends the chain: each step schedules the next index until the path runs out.
    if (next >= path.size()) {
        return;
    }
    const State state = path[next];
    auto tween = view->SetStateTween(state, false, false);
    // A state's own completion snaps its look; the next one starts after a
    // short rest so each look can be seen.
    Engine::Tweens::DelayedCall(
        tween ? tween->Duration() + 0.25f : 0,
        [view, path = std::move(path), next] { PlayPath(view, path, next + 1); }, false)
        .SetLink(view->gameObject());
}

} // namespace

void BuildBonusGalleryPage(BonusGalleryPage& page, BonusModificatorCatalog catalog,
                           const std::filesystem::path& assets,
                           const Localization::ILocalizationController& l10n, std::ostream& out) {
    // Both are stored in the page before the first card is built, because the cards point into the
    // page and not at the arguments.
    page.Visuals = LoadBonusModificatorVisuals(assets.string());
    page.Catalog = std::move(catalog);

    Engine::GameObject* canvasObject = Engine::GameObject::Create("BonusPage");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    // Expand keeps the canvas at least 375 x 667 units in both directions, so the fixed card
    // positions below fit a window of another shape.
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    page.Root = canvasObject;

    Engine::GameObject* background =
        UI::TemplateParts::Node("Background", canvasObject->transform(), {0, 0}, {1, 1});
    UI::TemplateParts::Fill(background, Engine::Color::FromBytes(0x2B, 0x3F, 0x9E));
    Engine::GameObject* title =
        UI::TemplateParts::Node("Title", background->transform(), {0, 1}, {1, 1}, {0, 48}, {0, -34});
    UI::TemplateParts::KeyedLabel(title, page.Visuals.BonusTitle.c_str(), 24, Engine::Color::white());

    const auto score = MakeBonus(BonusModificatorType::Score, 0, false, true, true);
    const auto remove = MakeBonus(BonusModificatorType::RemoveNumbers, 3, true, true, true);
    const auto coins = MakeBonus(BonusModificatorType::Coins, 1, false, true, false);
    // The loop below runs to a fixed six, so a row added or removed here needs that count changed
    // with it.
    const Shown shown[] = {
        {score, {State::Start, State::ReadyChoose}, true},
        {score, {State::Start, State::ReadyChoose, State::Chosen}, true},
        {score, {State::Start, State::ReadyChoose, State::Rewarded}, true},
        {score, {State::Start, State::ReadyChoose, State::Rewarded, State::NoRewarded}, true},
        {remove, {State::Start, State::ReadyChoose}, false},
        {coins, {State::Start, State::ReadyChoose, State::Rewarded}, true},
    };
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int row = i / 3;
        BonusModificatorView* view = BuildBonusModificatorView(background->transform(), page.Visuals, l10n);
        view->gameObject()->SetName("Card" + std::to_string(i));
        // Columns lie at x -118, 0 and 118, rows at y 150 and -120. Card 4, for example, is column
        // 1 of row 1 and lands at (0, -120).
        view->rectTransform()->SetAnchoredPosition(
            {(static_cast<float>(column) - 1) * 118.0f, 150.0f - static_cast<float>(row) * 270.0f});
        // The last argument depends on the column alone: 0, 0.15 and 0.3, the same in both rows.
        view->Setup(State::None, shown[i].Offer, page.Catalog, shown[i].IsStage,
                    0.15f * static_cast<float>(column));
        // The page keeps the subscriptions so that they last beyond this function. The handlers
        // hold `out` by reference, so the stream must outlive them, and take `i` by value because
        // the loop goes on changing it.
        page.Taps.push_back(view->SubscribeBodyClicked(
            [&out, i] { out << "card " << i << " OnBodyButtonClick" << std::endl; }));
        page.Taps.push_back(view->SubscribeChooseClicked(
            [&out, i] { out << "card " << i << " OnRewardedButtonClick" << std::endl; }));
        // The first state starts during this call; only the later ones wait for their delayed
        // calls.
        PlayPath(view, shown[i].Path, 0);
    }
    // The gallery runs without the game's localisation listener, so its
    // pages show keyed texts themselves, shaped as the language needs.
    for (auto* field : canvasObject->GetComponentsInChildren<Localization::LocalizedTextTextField>(true)) {
        field->SetEnabled(false);
        std::string text = l10n.GetValueByKey(field->Key);
        // Arabic text is put through the fixer before it reaches the text component; text in other
        // languages is set as it was looked up.
        if (l10n.IsArabic()) {
            text = Localization::ArabicSupport::Fix(text, false, l10n.UseHindu());
        }
        field->gameObject()->GetComponent<Engine::TextComponent>()->SetText(text);
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

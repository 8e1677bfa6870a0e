#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockRegular.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"
#include "events/snakes_and_ladders/ui/SubControllerUi.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/IWindowsManager.h"

#include <cmath>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
constexpr Engine::Color UserColor = Engine::Color::FromBytes(0x2E, 0x86, 0xED);
constexpr auto TutorialShown = static_cast<std::uint64_t>(SnakesAndLaddersCommonFlags::TutorialShown);
// From the end of the opening to the first tutorial.
constexpr float AutoTutorialDelay = 0.3f;
} // namespace

void SnakesAndLaddersEventScreenVc::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventScreenVc>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&SnakesAndLaddersEventScreenVc::_title)
        .Reference(&SnakesAndLaddersEventScreenVc::_board)
        .Reference(&SnakesAndLaddersEventScreenVc::_userPiece)
        .Reference(&SnakesAndLaddersEventScreenVc::_rollButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_rollText)
        .Reference(&SnakesAndLaddersEventScreenVc::_dices)
        .Reference(&SnakesAndLaddersEventScreenVc::_backButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_tutorialButton)
        .Reference(&SnakesAndLaddersEventScreenVc::_getRollsAnimation);
}

SnakesAndLaddersEvent* SnakesAndLaddersEventScreenVc::Event() const {
    if (!_settings.Controller || !_settings.Ui) {
        return nullptr;
    }
    return dynamic_cast<SnakesAndLaddersEvent*>(_settings.Controller->Processor().GetEvent(_settings.EventId).get());
}

void SnakesAndLaddersEventScreenVc::Open(const SnakesAndLaddersEventScreenSettings& settings) {
    _settings = settings;
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    if (SnakesAndLaddersEventProgressController* progress = ev->Progress()) {
        progress->TryLaunchEnemies();
    }
}

void SnakesAndLaddersEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    if (SnakesAndLaddersEvent* ev = Event()) {
        ev->Onboarding().OpenEventScreen();
        SnakesAndLaddersAnalytics::OnScreenShow(*ev, SnakesAndLaddersAnalytics::ScreenType::ge_screen, _settings.Placement);
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_settings.Ui->Text(ev->EventId(), "um_snl_title"));
        }
        if (Engine::TextComponent* roll = _rollText.Get()) {
            roll->SetText(_settings.Ui->Text(ev->EventId(), "um_snl_roll"));
        }
        BuildBoard(*ev);
        _dicesChanged.Reset();
        if (SnakesAndLaddersEventProgressController* progress = ev->Progress()) {
            _dicesChanged = progress->DicesCountChanged.Subscribe([this](std::uint32_t) { Refresh(); });
        }
    }
    Refresh();
    if (SnakesAndLaddersScreenGetRollsAnimation* getRolls = _getRollsAnimation.Get()) {
        getRolls->Reset();
    }
    // Before the base's show: the window subscribes the screen when it has
    // shown, and a screen waiting for its tutorial takes no input.
    StartOnboarding();
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void SnakesAndLaddersEventScreenVc::StartOnboarding() {
    _tutorialDelay.Kill();
    if (!Event() || _settings.Controller->CommonData().HasFlag(TutorialShown)) {
        return;
    }
    _isWaitTutorial = true;
    _tutorialDelay = Engine::Tweens::DelayedCall(AutoTutorialDelay, [this] { OpenFirstTutorial(); });
    _tutorialDelay.SetLink(gameObject());
}

void SnakesAndLaddersEventScreenVc::OpenFirstTutorial() {
    _isWaitTutorial = false;
    _tutorialDelay = {};
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    SubControllerCommonData& common = _settings.Controller->CommonData();
    common.Common().Flags |= TutorialShown;
    common.SaveCommon();
    // The tutorial's close subscribes the screen again; without a tutorial
    // the screen takes its input now, or it would never take any.
    if (!_settings.Ui->OpenTutorial(*ev, 0, true) && IsSubscribed()) {
        OnSubscribe();
    }
}

void SnakesAndLaddersEventScreenVc::HideLogic(std::function<void()> onComplete) {
    _tutorialDelay.Kill();
    _isWaitTutorial = false;
    _dicesChanged.Reset();
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void SnakesAndLaddersEventScreenVc::BuildBoard(SnakesAndLaddersEvent& ev) {
    Engine::RectTransform* board = _board.Get();
    const SnakesAndLaddersEventData* data = ev.EventData();
    if (!board || !data || !data->Board || _builtFor == ev.EventId()) {
        return;
    }
    _builtFor = ev.EventId();
    _selectedCell = 0;
    for (int i = board->childCount() - 1; i >= 0; --i) {
        Engine::Object::Destroy(board->GetChild(i)->gameObject());
    }
    const SnakesAndLaddersBoardView::Settings look = SnakesAndLaddersBoardView::DefaultSettings();
    _layout = SnakesAndLaddersBoardView::Build(board, *data->Board, look);
    // The player's piece stands on its cell, over the blocks.
    const float c = _layout.Coefficient;
    Engine::GameObject* piece = UI::TemplateParts::Node("UserPiece", board, {0, 0}, {0, 0}, {44 * c, 64 * c});
    piece->rectTransform()->SetPivot({0.5f, 0});
    UI::TemplateParts::Fill(piece, UserColor);
    _userPiece = piece->rectTransform();
}

void SnakesAndLaddersEventScreenVc::Refresh() {
    SnakesAndLaddersEvent* ev = Event();
    if (!ev) {
        return;
    }
    if (Engine::RectTransform* piece = _userPiece.Get(); piece && _layout.BlocksCount > 0) {
        // The board is drawn flat: what stands on a cell stands on its own
        // block's base (as its decor does), not on the floor a line up.
        const Engine::Vector2 floor = _layout.FloorPoint(ev->CellPosition());
        piece->SetAnchoredPosition({floor.x, floor.y - _layout.Floor + 8 * _layout.Coefficient});
        Select(ev->CellPosition());
    }
    // While granted dice fly the counter climbs with them.
    if (Engine::TextComponent* dices = _dices.Get(); dices && !_isCountingDices) {
        dices->SetText(std::to_string(ev->Dices()));
    }
}

void SnakesAndLaddersEventScreenVc::Select(std::uint32_t cell) {
    if (cell == _selectedCell) {
        return;
    }
    // The first highlight of a board shows at once, later ones fade.
    const bool animated = _selectedCell != 0;
    Engine::RectTransform* board = _board.Get();
    const auto block = [board](std::uint32_t number) -> SnakesAndLaddersScreenBlockRegular* {
        Engine::Transform* found = board && number > 0 ? board->Find("Cell" + std::to_string(number)) : nullptr;
        return found ? found->GetComponent<SnakesAndLaddersScreenBlockRegular>() : nullptr;
    };
    if (SnakesAndLaddersScreenBlockRegular* old = block(_selectedCell)) {
        old->SetSelectionState(false, animated);
    }
    if (SnakesAndLaddersScreenBlockRegular* now = block(cell)) {
        now->SetSelectionState(true, animated);
    }
    _selectedCell = cell;
}

void SnakesAndLaddersEventScreenVc::OnSubscribe() {
    if (_isWaitTutorial) {
        return;
    }
    if (Engine::Button* tutorial = _tutorialButton.Get()) {
        _tutorialClick = tutorial->onClick().Subscribe([this] { OnTutorialClick(); });
    }
    if (Engine::Button* roll = _rollButton.Get()) {
        _rollClick = roll->onClick().Subscribe([this] { OnRollClick(); });
    }
    if (Engine::Button* back = _backButton.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBackClick(); });
    }
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape([this] { OnBackClick(); });
    }
}

void SnakesAndLaddersEventScreenVc::OnUnsubscribe() {
    _tutorialClick.Reset();
    _rollClick.Reset();
    _backClick.Reset();
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->SetOnEscape({});
    }
}

void SnakesAndLaddersEventScreenVc::OnUnload() {
    _isCountingDices = false;
    _tutorialDelay.Kill();
    _isWaitTutorial = false;
    _dicesChanged.Reset();
    *_alive = false;
    _alive = std::make_shared<bool>(true);
    _builtFor = 0;
    AbstractWindowViewController::OnUnload();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

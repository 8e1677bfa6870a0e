#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"

#include "engine/Canvas.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestEventScreenVc::DescribeCopy(Engine::CopyDescription<CrocoQuestEventScreenVc>& d) {
    using T = CrocoQuestEventScreenVc;
    d.Base<Core::CommonEventCorePopupVcBase>()
        .Reference(&T::_canvas)
        .Reference(&T::_title)
        .Reference(&T::_progress)
        .Reference(&T::_timer)
        .Reference(&T::_play)
        .Reference(&T::_playLabel)
        .Reference(&T::_back);
}

void CrocoQuestEventScreenVc::Open(const CrocoQuestEventScreenSettings& settings) {
    _settings = settings;
    Core::CommonPopupSteps::ApplySorting(_canvas.Get(), settings.IsOverrideSorting, settings.SortingIndex);
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(106, settings.EventId, "um_croco_timer_d", "um_croco_timer_h", "um_croco_timer_m",
                          "um_croco_timer_s", std::make_shared<Core::TimerFormatter>(settings.Texts));
    }
}

void CrocoQuestEventScreenVc::ShowLogic(std::function<void()> onComplete) {
    Core::CommonEventCorePopupVcBase::ShowLogic({});
    if (_settings) {
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_settings->Title);
        }
        if (Engine::TextComponent* progress = _progress.Get()) {
            progress->SetText(_settings->Progress);
        }
        if (Engine::TextComponent* label = _playLabel.Get()) {
            label->SetText(_settings->PlayText);
        }
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            if (_settings->Finish) {
                timer->StartTimer(*_settings->Finish, false);
            } else {
                timer->StopTimer(true);
            }
        }
    }
    if (onComplete) {
        onComplete();
    }
}

void CrocoQuestEventScreenVc::OnHidden() {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
}

void CrocoQuestEventScreenVc::OnSubscribe() {
    if (Engine::Button* play = _play.Get()) {
        _playClick = play->onClick().Subscribe([this] { OnPlay(); });
    }
    if (Engine::Button* back = _back.Get()) {
        _backClick = back->onClick().Subscribe([this] { OnBack(); });
    }
    if (Manager()) {
        Manager()->SetOnEscape([this] { OnBack(); });
    }
}

void CrocoQuestEventScreenVc::OnUnsubscribe() {
    _playClick = {};
    _backClick = {};
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

void CrocoQuestEventScreenVc::OnPlay() {
    // A copy: starting the game may close this window and its settings.
    const auto play = _settings ? _settings->OnPlay : nullptr;
    if (play) {
        play();
    }
}

void CrocoQuestEventScreenVc::OnBack() {
    if (Manager()) {
        Manager()->Back();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest

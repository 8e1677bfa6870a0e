#include "events/croco_quest/ui/CrocoQuestEventScreenVc.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"
#include "events/framework/ui/popups/CommonPopupSteps.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "ui/windows/IWindowsManager.h"

#include <algorithm>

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
        .Reference(&T::_back)
        .Reference(&T::_race);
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
        DrawRace();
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

void CrocoQuestEventScreenVc::DrawRace() {
    Engine::RectTransform* area = _race.Get();
    if (!area) {
        return;
    }
    _jump.Kill();
    const CrocoQuestCrocodilesSettings layout;
    const CrocoQuestRacePicture::Standing& standing = _settings->Standing;
    Engine::RectTransform* group = CrocoQuestRacePicture::Draw(*area, standing, layout);
    _group = group;
    if (!_settings->StepFrom || *_settings->StepFrom >= standing.Completed) {
        return;
    }
    const auto chain = CrocoQuestPictureLayout::LayOutChain(layout, area->rect().width,
                                                            CrocoQuestRacePicture::CrocodileSize, standing.Total,
                                                            standing.Completed);
    const Engine::Vector2 from = CrocoQuestRacePicture::GroupPoint(chain, layout, *_settings->StepFrom);
    Jump(from, group->anchoredPosition());
    Fall(from, _settings->Fallen);
    if (standing.Completed >= standing.Total) {
        PulseFinish(*area);
    }
    // Shown once: a reopened screen stands still.
    _settings->StepFrom.reset();
}

void CrocoQuestEventScreenVc::Jump(Engine::Vector2 from, Engine::Vector2 to) {
    Engine::RectTransform* group = _group.Get();
    group->SetAnchoredPosition(from);
    // A straight move with an arc on top, its height a third of the rise.
    const float height = std::max(24.0f, (to.y - from.y) / 3);
    Engine::Handle<Engine::RectTransform> target = group;
    _jump = Engine::Tweens::Value(0, 1, JumpSeconds, [target, from, to, height](float t) {
                if (Engine::RectTransform* rect = target.Get()) {
                    const Engine::Vector2 at = from + (to - from) * t;
                    rect->SetAnchoredPosition({at.x, at.y + CrocoQuestPictureStep::ArcHeight(height, t)});
                }
            })
                .SetEase(Engine::Ease::OutQuad)
                .SetDelay(StepDelaySeconds)
                .SetLink(group);
}

void CrocoQuestEventScreenVc::Fall(Engine::Vector2 from, std::uint32_t count) {
    Engine::RectTransform* group = _group.Get();
    for (Engine::Image* faller : CrocoQuestRacePicture::AddFallers(*group, from, count)) {
        Engine::RectTransform* rect = faller->rectTransform();
        Engine::Tweens::AnchoredPositionY(rect, rect->anchoredPosition().y - FallDepth, FallSeconds)
            .SetDelay(StepDelaySeconds)
            .SetLink(faller->gameObject());
        Engine::Handle<Engine::GameObject> node = faller->gameObject();
        Engine::Tweens::Alpha(faller, 0, FallSeconds)
            .SetDelay(StepDelaySeconds)
            .SetLink(faller->gameObject())
            .OnComplete([node] {
                if (Engine::GameObject* gone = node.Get()) {
                    Engine::Object::Destroy(gone);
                }
            });
    }
}

void CrocoQuestEventScreenVc::PulseFinish(Engine::RectTransform& area) {
    Engine::Transform* picture = area.Find("Picture");
    Engine::Transform* finish = picture ? picture->Find("Finish") : nullptr;
    if (!finish) {
        return;
    }
    // Up and back once the group has landed on it.
    Engine::Tweens::LocalScale(finish, {PulseScale, PulseScale, 1}, PulseSeconds / 2)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetDelay(StepDelaySeconds + JumpSeconds)
        .SetLink(finish->gameObject());
}

void CrocoQuestEventScreenVc::OnHidden() {
    _jump.Kill();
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

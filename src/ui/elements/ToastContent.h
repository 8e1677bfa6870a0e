#pragma once

#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/tween/Tween.h"
#include "ui/elements/ToastController.h"
#include "ui/windows/AbstractWindowContent.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::UiElements {

// A content page that shows a toast card with a title and a description for
// 5 seconds of real time; a tap hides it at once, and a new toast while one
// shows replaces its texts and starts its 5 seconds again. The card is made
// from its template on first use, under `_parent`; without a template that
// resolves there is no card and nothing shows.
class ToastContent : public VaneUI::AbstractWindowContent {
public:
    static constexpr float _ToastShowInterval = 5.0f;

    static void DescribeCopy(Engine::CopyDescription<ToastContent>& d);

    // Authored in templates; `sounds` plays the tap's click and may be null.
    void Setup(Engine::RectTransform* parent, Engine::TemplateReference toastTemplate,
               std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds);

    // `icon` (may be null: the card keeps the one it has) replaces the card's
    // type icon.
    void ShowToast(const std::string& title, const std::string& description,
                   std::shared_ptr<Engine::Sprite> icon = nullptr);
    // The card, once made; null before the first toast or without a template.
    ToastController* Toast() const { return _toastInstance.Get(); }

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override {}
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;

protected:
    void OnDestroy() override;

private:
    ToastController* EnsureInstance();
    void OnToastClick();

    Engine::Handle<Engine::RectTransform> _parent;
    Engine::TemplateReference _toastTemplate;
    std::shared_ptr<Tallyrun::Sound::IPlaybackController> _sounds;
    Engine::Handle<ToastController> _toastInstance;
    Engine::Tween _tween;
};

} // namespace Corvane::UiElements

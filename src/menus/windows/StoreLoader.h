#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

namespace Corvane::Tallyrun::Menus {

// The spinner over a dimmed backdrop: Show fades the backdrop in and turns
// the spinner a full turn per rotateDuration for as long as it shows; Hide
// fades the backdrop out in half the time and then switches the object off.
class StoreLoader : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<StoreLoader>& d);

    // Authored in templates.
    void Setup(Engine::RectTransform* loader, Engine::Image* back, Engine::Color backColor,
               float fadeDuration, float rotateSeconds);

    bool IsActive() const;
    void Show();
    void Hide();

    Engine::Image* Back() const { return _back.Get(); }
    Engine::RectTransform* Spinner() const { return _loader.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::RectTransform> _loader;
    Engine::Handle<Engine::Image> _back;
    Engine::Color _backColor{0, 0, 0, 0.5f};
    float _fadeDuration = 0.2f;
    float rotateDuration = 1.0f;
    Engine::Tween _rotateTween;
    Engine::Tween _fadeTween;
};

} // namespace Corvane::Tallyrun::Menus

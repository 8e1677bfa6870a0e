/*
 * Shows a one-button menu and runs a callback when it is used. Show builds the screen and ties the
 * button to the view; a click and the Return key both end in Play.
 */
#include "app/scenes/placeholders/MenuPlaceholderView.h"

#include "app/scenes/placeholders/PlaceholderCanvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Placeholders {

namespace {

class PlayButton final : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    // Not owned, and used without a null test; Show sets it as soon as the component is added.
    MenuPlaceholderView* View = nullptr;
    void OnPointerClick(Engine::PointerEventData&) override { View->Play(); }
};

} // namespace

MenuPlaceholderView* MenuPlaceholderView::Show(std::function<void()> onPlay) {
    Engine::RectTransform* screen = MakeScreen("MenuPlaceholderView", Engine::Color::FromBytes(0x1E, 0x24, 0x33));
    auto* view = screen->gameObject()->AddComponent<MenuPlaceholderView>();
    view->_onPlay = std::move(onPlay);
    Engine::RectTransform* play = MakeBlock("Play", screen, Engine::Color::FromBytes(0x27, 0xAE, 0x60), 240, 96, 0, 0);
    play->gameObject()->AddComponent<PlayButton>()->View = view;
    return view;
}

void MenuPlaceholderView::Play() {
    // Runs a copy, so the function object stays alive even if the callback destroys this view, for
    // instance by changing the scene.
    if (auto onPlay = _onPlay) {
        onPlay();
    }
}

void MenuPlaceholderView::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Return)) {
        Play();
    }
}

} // namespace Corvane::Tallyrun::Placeholders

#pragma once

#include "engine/Object.h"
#include "ui/windows/AbstractWindowContent.h"

#include <array>
#include <functional>
#include <optional>

namespace Corvane::Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// The game window's page with the two board scroll buttons, each fading in
// and out on a fade group of its own (taken from the button's object).
class BoardScrollButtonsContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr float AnimationDuration = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<BoardScrollButtonsContent>& d);

    struct Data {
        std::function<void()> ScrollUp;
        std::function<void()> ScrollDown;
        // The board's scroll content, whose width the page takes.
        Engine::RectTransform* BoardTransform = nullptr;
    };

    // Set by the template before OnInit; both required.
    Engine::Button* ButtonUp = nullptr;
    Engine::Button* ButtonDown = nullptr;

    // `data` holds a Data (else ArgumentException "data").
    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override {}
    void HideLogic() override {}
    void OnUnload() override {}
    void OnOrientationChanged() override {}

    // Animated: a fade of 0.3 s, or the part of it left when a fade the
    // other way is reversed; a fade towards the same visibility goes on.
    // Not animated: at once, ending a running fade.
    void SetUpButtonVisible(bool visible, bool animated);
    void SetDownButtonVisible(bool visible, bool animated);

private:
    void SetButtonVisible(Engine::Button* button, Engine::CanvasGroup*& group, bool visible, bool animated,
                          int index);
    static Engine::CanvasGroup* FadeGroupOf(Engine::Button* button);
    // The board takes its width with its first board, after OnInit: the
    // page follows it whenever a button changes.
    void FollowBoardWidth();

    Data _data;
    Engine::CanvasGroup* _buttonUpCanvasGroup = nullptr;
    Engine::CanvasGroup* _buttonDownCanvasGroup = nullptr;
    // Per button: absent while no fade runs, else whether it shows.
    std::array<std::optional<bool>, 2> _isButtonAnimatedShow{};
    Base::Subscription _upClick;
    Base::Subscription _downClick;
};

} // namespace Corvane::Tallyrun::GameUi

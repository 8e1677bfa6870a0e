#pragma once

#include "base/Subscription.h"
#include "core/di/TypeKey.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Button;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the module's own popups share: their texts shown from the settings,
// their buttons and the back key bound while subscribed, the click sound
// and the close. Main thread.
class SnakesAndLaddersPopupVcBase : public Core::CommonEventCorePopupVcBase {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersPopupVcBase>& d);

protected:
    using TextBinding = std::pair<Engine::TextComponent*, const std::string*>;
    using ButtonBinding = std::pair<Engine::Button*, std::function<void()>>;

    // Each text in its field; a field the template lacks is skipped.
    static void ShowTexts(std::initializer_list<TextBinding> texts);
    // Until UnbindButtons: each button runs its action, and so does the back
    // key `back`. A button the template lacks is skipped.
    void BindButtons(std::initializer_list<ButtonBinding> buttons, std::function<void()> back);
    void UnbindButtons();
    // The click sound of the opening, when it has one.
    void PlayClick() const;
    // Closes the popup of `key`, opening the window below again.
    void ClosePopup(const ::Corvane::Core::TypeKey& key);
    // The scaler's width from `parent`, then its height from the shown
    // texts' preferred heights (a missing text measures 0). Once the texts
    // are set.
    template <typename Scaler>
    static void Fit(Scaler* scaler, Engine::RectTransform* parent, const Engine::TextComponent* title,
                    const Engine::TextComponent* description) {
        if (scaler) {
            scaler->ConfigureWidth(parent);
            scaler->ConfigureHeight(PreferredHeight(title), PreferredHeight(description));
        }
    }
    static float PreferredHeight(const Engine::TextComponent* text);

    std::function<void()> _soundsClick;

private:
    std::vector<Base::Subscription> _clicks;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

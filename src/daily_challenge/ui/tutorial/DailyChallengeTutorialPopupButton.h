/*
 * Keeps a button's caption in step with a state by looking the state up in a map. Setup only
 * stores the captions, so it has to come before the Set that should show one of them. The final
 * class fixes the states to those of the tutorial popup.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

#include <map>
#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

// A button whose caption follows a state. Set with the state already shown
// changes nothing, even after Setup replaced the captions.
template <typename T> class DailyChallengeMultiTranslateButtonBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeMultiTranslateButtonBase>& d) {
        using B = DailyChallengeMultiTranslateButtonBase;
        d.template Base<Engine::Behaviour>().Reference(&B::_button).Reference(&B::_text);
    }

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextComponent> _text;

    Engine::Button* Button() const { return _button.Get(); }
    T State() const { return _state; }
    void Setup(std::map<T, std::string> translates) { _translates = std::move(translates); }
    void Set(T state) {
        if (state == _state)
            return;
        // The state is stored even when it has no caption; the old text then stays.
        _state = state;
        const auto found = _translates.find(state);
        if (found != _translates.end() && _text.Get())
            _text.Get()->SetText(found->second);
    }

private:
    // Starts at T{}, so setting that value first changes nothing; for the tutorial button it is
    // None, and a first Next or Done gets its caption written.
    T _state{};
    std::map<T, std::string> _translates;
};

enum class CommonTutorialButtonStates { None = 0, Next = 1, Done = 2 };

class DailyChallengeTutorialPopupButton final
    : public DailyChallengeMultiTranslateButtonBase<CommonTutorialButtonStates> {
public:
    static void DescribeCopy(Engine::CopyDescription<DailyChallengeTutorialPopupButton>& d) {
        d.Base<DailyChallengeMultiTranslateButtonBase<CommonTutorialButtonStates>>();
    }
};

} // namespace Corvane::Tallyrun::DailyChallenge

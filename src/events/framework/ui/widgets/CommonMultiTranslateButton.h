#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <map>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// A button whose label follows a state: each state has its own text, set
// up by the popup; a state without one leaves the label as it is.
template <typename T> class CommonMultiTranslateButtonBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonMultiTranslateButtonBase>& d) {
        d.template Base<Engine::Behaviour>()
            .Reference(&CommonMultiTranslateButtonBase::_button)
            .Reference(&CommonMultiTranslateButtonBase::_text)
            .Field(&CommonMultiTranslateButtonBase::State)
            .Field(&CommonMultiTranslateButtonBase::Translates);
    }

    Engine::Button* Button() const { return _button.Get(); }
    void Setup(std::map<T, std::string> translates) { Translates = std::move(translates); }
    void Set(T state) {
        if (state == State) {
            return;
        }
        State = state;
        const auto found = Translates.find(state);
        if (found != Translates.end() && _text) {
            _text->SetText(found->second);
        }
    }

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::TextGraphic> _text;
    T State{};
    std::map<T, std::string> Translates;
};

enum class CommonTutorialButtonStates : std::uint8_t { None = 0, Next = 1, Done = 2 };
enum class CommonRewardButtonStates : std::uint8_t { None = 0, Next = 1, Done = 2 };

// The tutorial popup's next-or-done button.
class CommonTutorialPopupButton final : public CommonMultiTranslateButtonBase<CommonTutorialButtonStates> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonTutorialPopupButton>& d) {
        d.Base<CommonMultiTranslateButtonBase<CommonTutorialButtonStates>>();
    }
};

// The reward popup's next-or-done button.
class CommonRewardPopupButton final : public CommonMultiTranslateButtonBase<CommonRewardButtonStates> {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonRewardPopupButton>& d) {
        d.Base<CommonMultiTranslateButtonBase<CommonRewardButtonStates>>();
    }
};

} // namespace Corvane::Tallyrun::Events::Core

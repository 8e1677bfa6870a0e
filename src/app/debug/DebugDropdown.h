#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun {

// A plain developer drop-down: its button shows the chosen option and
// opens the list below it; choosing an option closes the list and calls
// the change action with the option's index.
class DebugDropdown final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<DebugDropdown>& d);

    // The caption, and the list's parent, which starts hidden.
    void SetParts(Engine::TextComponent* caption, Engine::GameObject* list);
    // Replaces the options (one button each, named "Option[i]"); the first is chosen.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    void SetOnValueChanged(std::function<void(int)> action) { _onValueChanged = std::move(action); }

    void Toggle();
    void Choose(int index);

private:
    Engine::TextComponent* _caption = nullptr;
    Engine::GameObject* _list = nullptr;
    std::vector<std::string> _options;
    int _value = 0;
    std::function<void(int)> _onValueChanged;
};

} // namespace Corvane::Tallyrun

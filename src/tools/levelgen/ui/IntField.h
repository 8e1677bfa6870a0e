#pragma once

#include "base/Subscription.h"
#include "tools/levelgen/ui/ValueField.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class Button;
class InputField;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// An integer field with a reduce and an increase button and a text input.
// Typed text that is not an integer changes nothing (it stays in the input);
// an integer is clamped to [MinValue, MaxValue], and a clamped one is set
// with notification even when it equals the value, so the input shows the
// clamp and the model hears it. Steps are computed in 64 bits.
class IntField final : public ValueField<std::int32_t> {
public:
    // Wires the parts (each may be null); call once, after the range.
    void Setup(Engine::Button* reduce, Engine::Button* increase, Engine::InputField* input,
               Engine::TextComponent* label);
    void SetRange(std::int32_t minValue, std::int32_t maxValue);
    void SetIncrement(std::uint32_t increment) { _increment = increment; }
    std::int32_t MinValue() const { return _minValue; }
    std::int32_t MaxValue() const { return _maxValue; }
    std::uint32_t Increment() const { return _increment; }
    Engine::InputField* Input() const { return _input; }
    Engine::TextComponent* Label() const { return _label; }

    void OnEndEdit(const std::string& text);
    void OnIncreaseClick();
    void OnReduceClick();

protected:
    bool IsEqual(const std::int32_t& a, const std::int32_t& b) const override { return a == b; }
    void UpdateValuePresentation(const std::int32_t& value) override;
    void OnInteractableChanged(bool interactable) override;
    void OnDestroy() override;

private:
    Engine::Button* _reduce = nullptr;
    Engine::Button* _increase = nullptr;
    Engine::InputField* _input = nullptr;
    Engine::TextComponent* _label = nullptr;
    std::int32_t _minValue = 0;
    std::int32_t _maxValue = 1;
    std::uint32_t _increment = 1;
    Base::Subscription _reduceClicked;
    Base::Subscription _increaseClicked;
    Base::Subscription _endEdit;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen

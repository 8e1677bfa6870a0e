#pragma once

#include "base/Subscription.h"
#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/ui/ComponentViewBase.h"

#include <string>

namespace Corvane::Engine {
class Button;
class ScrollRect;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// The log panel: one line of rich text per entry since the last clear (no
// limit), scrolled to its bottom-left end one frame after each new entry; a
// clear button and a copy button (the entries' plain text to the clipboard).
class GeneratorLogsPanelView final : public ComponentView<GeneratorLogger> {
public:
    void Setup(Engine::ScrollRect* scroll, Engine::TextComponent* label, Engine::Button* clear,
               Engine::Button* copy);
    // What the label shows.
    const std::string& Text() const { return _text; }

protected:
    void OnBind(GeneratorLogger& logger) override;
    void OnUnbind() override;

private:
    void Append(const GeneratorLogger::LogEntry& entry);
    void ClearText();

    Engine::ScrollRect* _scroll = nullptr;
    Engine::TextComponent* _label = nullptr;
    Engine::Button* _clear = nullptr;
    Engine::Button* _copy = nullptr;
    std::string _text;
    Base::Subscription _newEntry;
    Base::Subscription _cleared;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen

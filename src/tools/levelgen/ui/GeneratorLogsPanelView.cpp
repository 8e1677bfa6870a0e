/*
 * Mirrors the logger's entries as one growing rich text in a label. OnBind first replays the
 * entries the logger already holds and then follows its events: a new entry is appended and
 * scrolled to, a clear empties the text. The text is kept in a string of the view, and the label
 * is set from it after each change.
 */
#include "tools/levelgen/ui/GeneratorLogsPanelView.h"

#include "engine/Clipboard.h"
#include "engine/ScrollRect.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

namespace {
// In the next frame, once its layout has sized the label to the new text.
Engine::Routine ScrollToEndNextFrame(Engine::ScrollRect* scroll) {
    // Both waits are needed: scrolling at once would use the label's old height and stop short of
    // the new line.
    co_yield Engine::WaitForFrames{1};
    co_yield Engine::WaitForEndOfFrame{};
    scroll->SetNormalizedPosition({0, 0});
}
} // namespace

void GeneratorLogsPanelView::Setup(Engine::ScrollRect* scroll, Engine::TextComponent* label,
                                   Engine::Button* clear, Engine::Button* copy) {
    _scroll = scroll;
    _label = label;
    _clear = clear;
    _copy = copy;
}

void GeneratorLogsPanelView::OnBind(GeneratorLogger& logger) {
    // Appends to the text without emptying it first, which relies on OnUnbind having left it
    // empty.
    for (const GeneratorLogger::LogEntry& entry : logger.Entries()) {
        _text += entry.RichText();
        _text += '\n';
    }
    if (_label) {
        _label->SetText(_text);
    }
    if (_clear) {
        // The button only clears the logger; the view's own text is emptied by the OnClear
        // subscription below.
        _clear->onClick().Subscribe([&logger] { logger.Clear(); }).Detach();
    }
    if (_copy) {
        // Copies from the logger and not from the label's text, which holds the rich text form.
        _copy->onClick()
            .Subscribe([&logger] { Engine::Clipboard::SetText(logger.PlainTextOfAll()); })
            .Detach();
    }
    _newEntry =
        logger.OnNewEntry.Subscribe([this](const GeneratorLogger::LogEntry& entry) { Append(entry); });
    _cleared = logger.OnClear.Subscribe([this] { ClearText(); });
}

void GeneratorLogsPanelView::OnUnbind() {
    // Empties the view only. The logger keeps its entries, so binding to it again brings them
    // back.
    ClearText();
    if (_clear) {
        _clear->onClick().Clear();
    }
    if (_copy) {
        _copy->onClick().Clear();
    }
    _newEntry.Reset();
    _cleared.Reset();
}

void GeneratorLogsPanelView::Append(const GeneratorLogger::LogEntry& entry) {
    _text += entry.RichText();
    _text += '\n';
    if (_label) {
        _label->SetText(_text);
    }
    // A panel that is inactive or disabled still takes the text, but starts no coroutine and so
    // does not scroll.
    if (_scroll && isActiveAndEnabled()) {
        StartCoroutine(ScrollToEndNextFrame(_scroll));
    }
}

void GeneratorLogsPanelView::ClearText() {
    _text.clear();
    if (_label) {
        _label->SetText(_text);
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen

/*
 * Shows a number on a chip and resizes the chip to fit it. Show activates the root, writes the
 * text and then measures it, so the width follows the new digits; Hide deactivates the root and
 * leaves the text alone. The display methods check each handle first and skip what is not wired.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextComponent.h"

#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersBannerDicesCounter::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersBannerDicesCounter>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersBannerDicesCounter::_root)
        .Reference(&SnakesAndLaddersBannerDicesCounter::_content)
        .Field(&SnakesAndLaddersBannerDicesCounter::_constSize)
        .Mapped(&SnakesAndLaddersBannerDicesCounter::_text,
                [](Core::CommonTextTextFontPair& pair, const Engine::CloneMap& map) {
                    // Both handles sit inside one value, so they are remapped one by one; copied
                    // plainly they would go on pointing at the source's text and font.
                    pair.Text = Engine::Handle<Engine::TextComponent>(map.Map(pair.Text.Get()));
                    pair.Font = Engine::Handle<Localization::LocalizedTextFont>(map.Map(pair.Font.Get()));
                });
}

void SnakesAndLaddersBannerDicesCounter::Show(std::uint32_t count) {
    if (Engine::RectTransform* root = _root.Get()) {
        root->gameObject()->SetActive(true);
    }
    SetText(count);
    ConfigureLayout();
}

void SnakesAndLaddersBannerDicesCounter::SetText(std::uint32_t count) {
    if (Localization::LocalizedTextFont* font = _text.Font.Get()) {
        font->StartUp();
    }
    if (Engine::TextComponent* text = _text.Text.Get()) {
        text->SetText(std::to_string(count));
    }
}

void SnakesAndLaddersBannerDicesCounter::ConfigureLayout() {
    Engine::RectTransform* content = _content.Get();
    Engine::TextComponent* text = _text.Text.Get();
    if (!content || !text) {
        return;
    }
    // A text 18 wide with the default 25 gives a chip 43 wide. The width is that of the text set
    // at this moment, so a new count needs SetText before this.
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                       text->preferredWidth() + _constSize);
}

void SnakesAndLaddersBannerDicesCounter::Hide() {
    if (Engine::RectTransform* root = _root.Get()) {
        root->gameObject()->SetActive(false);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

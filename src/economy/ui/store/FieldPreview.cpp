/*
 * Paints a miniature board from the colours of a board style, skipping every part that is not set.
 */
#include "economy/ui/store/FieldPreview.h"

#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/style/IBoardStyle.h"

namespace Corvane::Tallyrun::Economy {

void FieldPreview::DescribeCopy(Engine::CopyDescription<FieldPreview>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&FieldPreview::Background)
        .Reference(&FieldPreview::Border)
        .Reference(&FieldPreview::CellBackgrounds)
        .Reference(&FieldPreview::CellDigits);
}

void FieldPreview::ApplyStyle(const GameUi::IBoardStyle& style) {
    using K = GameUi::BoardStyleColorKey;
    if (Border) {
        Border->SetColor(style.GetColor(K::BordersColor));
    }
    if (Background) {
        Background->SetColor(style.GetColor(K::GridColor));
    }
    for (std::size_t i = 0; i < CellBackgrounds.size(); ++i) {
        // Indices count from zero, so a list of three cells shows one selected cell and a list of
        // two shows none.
        const bool selected = i == 2 || i == 3;
        if (CellBackgrounds[i]) {
            CellBackgrounds[i]->SetColor(
                style.GetColor(selected ? K::SelectedBackgroundColor : K::DefaultBackgroundColor));
        }
    }
    // Digits are walked by their own list, whose length need not match the backgrounds; digits on
    // selected cells take the default text colour too.
    for (const auto& digit : CellDigits) {
        if (digit) {
            digit->SetColor(style.GetColor(K::DefaultTextColor));
        }
    }
}

} // namespace Corvane::Tallyrun::Economy

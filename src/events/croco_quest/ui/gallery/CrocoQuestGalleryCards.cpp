/*
 * Builds a column of four sample result-screen cards on a filled background and returns the root
 * object, so a caller can show or hide them all at once. One helper places a standard card and
 * writes its countdown and button. The progress and promo builders then put their own content
 * inside that card's inner rectangle. Wording comes through a key-to-text callback, while the
 * countdowns are fixed strings that do not run.
 */
#include "events/croco_quest/ui/gallery/CrocoQuestGalleryCards.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/gallery/PageParts.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetButton.h"
#include "ui/windows/widgets/VaneWidgetTimer.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery {

namespace {

using namespace Corvane::Engine;
using VaneUI::Widgets::VaneBaseWidgetController;
using State = CrocoQuestWinScreenWidgetState;

constexpr float CardHeight = 136;
constexpr float Gap = 8;

// Accepts a null text and does nothing, so callers can pass a card's optional labels unchecked.
void Write(TextComponent* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// A standard card at the `row`-th place, its countdown and button written.
using Texts = std::function<std::string(const char*)>;

VaneBaseWidgetController* Card(Transform* parent, int row, const char* countdown, bool button,
                               const Texts& text, bool arabic) {
    VaneBaseWidgetController* card = VaneUI::Widgets::WidgetTemplates::StandardCard(parent, arabic);
    // Each row takes 144 units, the height plus one gap, after a leading gap. Row 3 gives 8 + 3 *
    // 144 = 440, so its vertical offsets run from -576 to -440. Two cards given the same row would
    // overlap.
    const float top = Gap + static_cast<float>(row) * (CardHeight + Gap);
    card->RootRect->SetOffsetMin({-167.5f, -top - CardHeight});
    card->RootRect->SetOffsetMax({167.5f, -top});
    if (VaneUI::Widgets::VaneWidgetTimer* timer = card->Timer.Get()) {
        Write(timer->_text.Get(), countdown);
    }
    if (VaneUI::Widgets::VaneWidgetButton* shown = card->Button.Get()) {
        Engine::TextComponent* label = shown->Text.Get();
        Write(label, text("gallery_croco_to_race"));
        // Sized to its one line as the card's data would size it.
        if (label && shown->ButtonRect) {
            // Measured only after the label has its text, since the preferred width follows the
            // text. The button adds padding on both sides and never goes below its minimum width;
            // the label keeps the bare text width.
            const float width = label->preferredWidth();
            shown->ButtonRect->SetSizeWithCurrentAnchors(
                Engine::RectTransform::Axis::Horizontal,
                std::max(shown->MinWidth, width + 2 * shown->Paddings));
            label->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
        }
        // Set either way, so a card without a button hides it whatever state the template left it
        // in.
        shown->gameObject()->SetActive(button);
    }
    return card;
}

// Only the Active state shows the button. If the body can't be made, the card stays in place with
// its countdown but without progress content.
void ProgressCard(Transform* parent, int row, State state, const char* countdown, const Texts& text,
                  bool arabic) {
    VaneBaseWidgetController* card = Card(parent, row, countdown, state == State::Active, text, arabic);
    GameObject* made = Instantiate(CrocoQuestWinScreenWidgetContent::TemplateName,
                                   card->InternalContentParentRect.Get(), {});
    auto* body = made ? made->GetComponent<CrocoQuestWinScreenWidgetContent>() : nullptr;
    if (!body) {
        return;
    }
    // Matched to the body's texts by index, so the order here matters. The loop stops at the
    // shorter of the two lists.
    const char* titles[] = {"gallery_croco_card_title", "gallery_croco_card_pause",
                            "gallery_croco_card_completed"};
    for (std::size_t i = 0; i < body->_texts.size() && i < std::size(titles); ++i) {
        if (Core::CommonEventsLocalizedTextText* label = body->_texts[i].Get()) {
            Write(label->_textField.Get(), text(titles[i]));
            // Only Arabic changes the alignment; other languages keep the template's own.
            if (arabic && label->_textField) {
                label->_textField->SetAlignment(TextAlignmentOptions::Right);
            }
        }
    }
    body->ShowSample(state, 3, 7, text("gallery_croco_card_levels"));
}

void PromoCard(Transform* parent, int row, const Texts& text, bool arabic) {
    VaneBaseWidgetController* card = Card(parent, row, "2d 05h", true, text, arabic);
    VaneUI::Widgets::VanePromoWidgetContent* promo =
        VaneUI::Widgets::WidgetTemplates::PromoContent(card->InternalContentParentRect.Get(), arabic);
    Write(promo->Title.Get(), text("gallery_croco_card_title"));
    Write(promo->Text.Get(), text("gallery_croco_promo_text"));
}

} // namespace

// The template is registered first because the progress cards instantiate their body by its name.
// The callback is used only while building and is not kept by the functions here.
GameObject* BuildSampleCards(Transform* parent, const Texts& text, bool arabic) {
    CrocoQuestWinScreenWidgetContent::RegisterTemplate();
    RectTransform* root = Corvane::Gallery::Stretched("Cards", parent);
    Corvane::Gallery::Fill(root, Color::FromBytes(0x10, 0x1C, 0x33));
    ProgressCard(root, 0, State::Active, "2d 05h", text, arabic);
    ProgressCard(root, 1, State::Pause, "13m 59s", text, arabic);
    ProgressCard(root, 2, State::Completed, "2d 05h", text, arabic);
    PromoCard(root, 3, text, arabic);
    return root->gameObject();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery

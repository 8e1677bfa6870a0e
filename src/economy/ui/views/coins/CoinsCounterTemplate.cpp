/*
 * Assembles the counter as a pill with a coin at its left and a label stretched beside it, then
 * adds the CoinsCounter component and wires it to both. The sprites are optional, flat colours
 * standing in for them, and the Arabic mode is settled before the component is added.
 */
#include "economy/ui/views/coins/CoinsCounterTemplate.h"

#include "economy/ui/views/coins/CoinsCounter.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicFixers.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Coins {

namespace {

using UI::TemplateParts::Fill;
using UI::TemplateParts::Label;
using UI::TemplateParts::MirroredBack;
using UI::TemplateParts::Node;

const Engine::Color Pill = Engine::Color::FromBytes(0xFF, 0xFF, 0xFF);
const Engine::Color Ink = Engine::Color::FromBytes(0x34, 0x48, 0x61);
const Engine::Color Gold = Engine::Color::FromBytes(0xF2, 0xB5, 0x2C);

} // namespace

CoinsCounter* BuildCoinsCounter(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& coin,
                                const std::shared_ptr<Engine::Sprite>& panel, CounterInArabic arabic) {
    Engine::GameObject* root = Node("CoinsCounter", parent, {1, 1}, {1, 1}, {104, 36});
    root->rectTransform()->SetPivot({1, 1});
    Engine::Image* background = Fill(root, Pill);
    if (panel) {
        background->SetSprite(panel);
        background->SetType(Engine::Image::Type::Sliced);
    }
    Engine::GameObject* icon = Node("Coin", root->transform(), {0, 0.5f}, {0, 0.5f}, {26, 26}, {19, 0});
    Engine::Image* disc = Fill(icon, Gold);
    if (coin) {
        disc->SetSprite(coin);
        disc->SetPreserveAspect(true);
    }
    // Stretched over the pill less 44 and shifted right by 16: of the 104 units the text gets 60,
    // from 38 to 98 when measured about its centre, which clears the coin's right edge at 32.
    Engine::GameObject* count = Node("Count", root->transform(), {0, 0}, {1, 1}, {-44, 0}, {16, 0});
    Engine::TextComponent* text = Label(count, 18, Ink, Engine::TextAlignmentOptions::Center);
    if (arabic == CounterInArabic::MirroredWithWindow) {
        MirroredBack(text);
    } else if (arabic == CounterInArabic::MirroredBack) {
        // Turned about its centre, the pill stays where its window's mirror
        // puts it.
        root->rectTransform()->SetPivot({0.5f, 1});
        // Half the width of 104: with the pivot in the middle, -52 puts the right edge back on the
        // parent's. A caller that moves this counter has to reckon from its centre.
        root->rectTransform()->SetAnchoredPosition({-52, 0});
        root->AddComponent<Localization::TransformArabicFixer>();
    }
    auto* counter = root->AddComponent<CoinsCounter>();
    // Without a canvas, SetUiOrderAbove and SetUiOrderBelow do nothing on this counter.
    counter->Setup(text, icon->rectTransform(), nullptr);
    return counter;
}

} // namespace Corvane::Tallyrun::Coins

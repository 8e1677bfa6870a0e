// What recording a frame costs when little or nothing changed, drawn in
// software on a phone-sized screen: a grid of cards (a sliced image with a
// number on it, as the game's screens are made) of 100 to 1,000 cards, all
// on the screen, on a frame where nothing changed, where one card's colour
// changed, and where one card's number changed.

#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Text.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Corvane::Engine;

namespace {

const DeviceProfile Phone = DeviceProfile::ForWindow(750, 1334, 320);

std::shared_ptr<Sprite> CardSprite() {
    auto t = Texture2D::Create(16, 16, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool edge = x < 3 || y < 3 || x > 12 || y > 12;
            t->SetPixel(x, y, edge ? Color(0.2f, 0.3f, 0.6f, 1) : Color::white());
        }
    }
    t->Apply();
    return Sprite::Create(t, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

struct Cards {
    std::vector<Image*> images;
    std::vector<Text*> labels;
};

// `count` cards in rows filling the screen.
Cards BuildCards(int count) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 750.0 / 1334.0)));
    const int rows = (count + columns - 1) / columns;
    const float w = 750.0f / static_cast<float>(columns), h = 1334.0f / static_cast<float>(rows);
    const std::shared_ptr<Sprite> sprite = CardSprite();
    Cards cards;
    for (int i = 0; i < count; ++i) {
        RectTransform* card = GameObject::Create("Card", canvas->transform())->rectTransform();
        card->SetAnchorMin({0, 0});
        card->SetAnchorMax({0, 0});
        card->SetPivot({0, 0});
        card->SetSizeDelta({w - 2, h - 2});
        card->SetAnchoredPosition({static_cast<float>(i % columns) * w, static_cast<float>(i / columns) * h});
        Image* image = card->gameObject()->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
        cards.images.push_back(image);
        RectTransform* label = GameObject::Create("Label", card)->rectTransform();
        label->Stretch();
        Text* text = label->gameObject()->AddComponent<Text>();
        text->SetFont(DefaultFonts::Sans());
        text->SetFontSize(std::max(8, static_cast<int>(h / 3)));
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(Color::black());
        text->SetText(std::to_string(i));
        cards.labels.push_back(text);
    }
    return cards;
}

// `state.range(1)`: 0 nothing changes, 1 a card's colour, 2 a card's number.
void CardFrames(benchmark::State& state) {
    HeadlessHarness h(Phone);
    const int count = static_cast<int>(state.range(0));
    const Cards cards = BuildCards(count);
    h.Step(2);
    int frame = 0;
    for (auto _ : state) {
        const auto at = static_cast<std::size_t>(frame++ % count);
        if (state.range(1) == 1) {
            cards.images[at]->SetColor(frame % 2 != 0 ? Color(1, 0.9f, 0.8f, 1) : Color::white());
        } else if (state.range(1) == 2) {
            cards.labels[at]->SetText(std::to_string(frame));
        }
        h.Step();
    }
    state.counters["cards"] = count;
    state.SetLabel(state.range(1) == 0   ? "nothing changed"
                   : state.range(1) == 1 ? "one colour"
                                         : "one number");
}

} // namespace

BENCHMARK(CardFrames)
    ->ArgNames({"cards", "change"})
    ->ArgsProduct({{100, 300, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

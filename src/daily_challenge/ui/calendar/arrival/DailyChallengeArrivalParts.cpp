/*
 * Builds a star and a cover with a movable hole, and fits the cover's four strips around that
 * hole. Code that animates the hole changes only MaskImageRect; LateUpdate then passes its place
 * and size through MaskStrips and applies the result to the images. The strips are matched by
 * index, so MaskStrips and BuildMask must keep the same order. Both builders return their piece
 * with its canvas disabled, and the caller enables it to show anything.
 */
#include "daily_challenge/ui/calendar/arrival/DailyChallengeArrivalParts.h"

#include "daily_challenge/ui/components/DailyChallengeShapes.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

// Names each handle of the type; a new handle needs its own Reference entry.
void DailyChallengeAnimationBehaviour::DescribeCopy(
    Engine::CopyDescription<DailyChallengeAnimationBehaviour>& d) {
    using B = DailyChallengeAnimationBehaviour;
    d.Base<Engine::Behaviour>().Reference(&B::Rect).Reference(&B::Canvas).Reference(&B::Image);
}

void DailyChallengeAnimationInvertedMask::DescribeCopy(
    Engine::CopyDescription<DailyChallengeAnimationInvertedMask>& d) {
    using M = DailyChallengeAnimationInvertedMask;
    d.Base<Engine::Behaviour>()
        .Reference(&M::MaskImageRect)
        .Reference(&M::MaskImage)
        .Reference(&M::Canvas)
        .Reference(&M::CanvasGroup);
}

// The left and right strips take the full height, the top and bottom ones fill only the hole's
// width, so none overlap. For a 100 by 200 cover and a 40 by 40 hole at (10, 20), the hole spans x
// -10 to 30 and y 0 to 40. Left is 40 by 200 at (-30, 0), right 20 by 200 at (40, 0), top 40 by 60
// at (10, 70), bottom 40 by 100 at (10, -50).
std::array<MaskStrip, 4> MaskStrips(Engine::Vector2 size, Engine::Vector2 centre, Engine::Vector2 holeSize) {
    const float left = -size.x / 2;
    const float right = size.x / 2;
    const float bottom = -size.y / 2;
    const float top = size.y / 2;
    // The hole, cut to the cover.
    const float holeLeft = std::clamp(centre.x - holeSize.x / 2, left, right);
    // A hole wholly past a side collapses onto that edge. On a cover 100 wide, a 40 wide hole at x
    // 100 has both edges at 50, so the left strip covers everything and the others get zero width.
    const float holeRight = std::clamp(centre.x + holeSize.x / 2, left, right);
    const float holeBottom = std::clamp(centre.y - holeSize.y / 2, bottom, top);
    const float holeTop = std::clamp(centre.y + holeSize.y / 2, bottom, top);
    const auto strip = [](float x0, float y0, float x1, float y1) {
        // A negative hole size would swap the edges; the limit keeps a strip's size from going
        // below zero.
        return MaskStrip{{(x0 + x1) / 2, (y0 + y1) / 2}, {std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)}};
    };
    return {strip(left, bottom, holeLeft, top), strip(holeRight, bottom, right, top),
            strip(holeLeft, holeTop, holeRight, top), strip(holeLeft, bottom, holeRight, holeBottom)};
}

// Reads anchoredPosition as the offset from the cover's centre and sizeDelta as the real size.
// Both hold only while the hole is anchored to a single point at the centre, as BuildMask sets it
// up.
void DailyChallengeAnimationInvertedMask::LayOut() {
    const Engine::RectTransform* hole = MaskImageRect.Get();
    if (!hole)
        return;
    const Engine::Rect cover = gameObject()->rectTransform()->rect();
    const auto strips = MaskStrips({cover.width, cover.height}, hole->anchoredPosition(), hole->sizeDelta());
    // Bounded by both lists, so a mask with fewer images than strips is still laid out as far as
    // it goes.
    for (std::size_t i = 0; i < strips.size() && i < MaskImage.size(); ++i) {
        if (Engine::Image* image = MaskImage[i].Get()) {
            image->rectTransform()->SetAnchoredPosition(strips[i].Centre);
            image->rectTransform()->SetSizeDelta(strips[i].Size);
        }
    }
}

// Recomputes without checking for a change. LayOut keeps no state, so an extra call by hand does
// no harm.
void DailyChallengeAnimationInvertedMask::LateUpdate() {
    LayOut();
}

namespace DailyChallengeArrivalTemplates {

using Engine::GameObject;
using UI::TemplateParts::Node;
namespace Palette = UI::TemplateParts::Palette;

DailyChallengeAnimationBehaviour* BuildStar(Engine::Transform* parent) {
    GameObject* root = Node("FlyingStar", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {34, 34});
    auto* star = root->AddComponent<DailyChallengeAnimationBehaviour>();
    star->Rect = root->rectTransform();
    star->Canvas = root->AddComponent<Engine::Canvas>();
    // The completed day's badge, as the day cell draws it.
    star->Image = DailyChallengeShapes::Picture(root, DailyChallengeShapes::Disc(96),
                                                DailyChallengeShapes::Themed("cup_unlocked", Palette::Gold));
    // Anchored to all four corners of the root, so the glyph's box grows with the star.
    GameObject* glyph = Node("Star", root->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* text = UI::TemplateParts::Label(glyph, 20, Engine::Color::white(),
                                                           Engine::TextAlignmentOptions::Center, "\u2605");
    // Auto sizing with a high upper limit lets the glyph grow along with its box instead of
    // staying at size 20.
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMax(400);
    star->Canvas.Get()->SetEnabled(false);
    return star;
}

DailyChallengeAnimationInvertedMask* BuildMask(Engine::Transform* parent) {
    GameObject* root = Node("InvertedMask", parent, {0, 0}, {1, 1});
    auto* mask = root->AddComponent<DailyChallengeAnimationInvertedMask>();
    mask->Canvas = root->AddComponent<Engine::Canvas>();
    mask->CanvasGroup = root->AddComponent<Engine::CanvasGroup>();
    // The hole has no image of its own. It is just a rectangle for LayOut to read, and its size is
    // left to the caller.
    GameObject* hole = Node("Hole", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    mask->MaskImageRect = hole->rectTransform();
    const Engine::Color cover = DailyChallengeShapes::Themed("back_calendar_month", Palette::Paper);
    // Same order as the array MaskStrips returns; swapping names here would only mislabel the
    // objects, since LayOut goes by index.
    for (const char* name : {"Left", "Right", "Top", "Bottom"}) {
        // The cover keeps touches off the calendar while it shows.
        mask->MaskImage.emplace_back(
            UI::TemplateParts::Fill(Node(name, root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}), cover, true));
    }
    mask->Canvas.Get()->SetEnabled(false);
    return mask;
}

} // namespace DailyChallengeArrivalTemplates

} // namespace Corvane::Tallyrun::DailyChallenge

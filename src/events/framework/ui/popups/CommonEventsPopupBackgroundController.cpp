/*
 * Paints a popup's background onto RootRt and redoes it from nothing on each Initialize. The
 * number of points picks the way: a tinted image, an image with a gradient on the same object, or
 * a column of child segments. Whatever gets made is recorded in _painted, so the next Initialize
 * can destroy just that and leave RootRt's own object and its other children alone. The painting
 * methods read _settings and _themes, so Initialize sets both before calling them.
 */
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/framework/ui/themes/IFastThemesAccess.h"
#include "ui/elements/UIGradient.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsPopupBackgroundController::Initialize(
    std::shared_ptr<const CommonBackgroundSettings> settings, const IFastThemesAccess* themes) {
    // A popup paints on every opening: what an earlier one painted goes first.
    for (const auto& painted : _painted)
        if (auto* object = painted.Get())
            Engine::Object::DestroyImmediate(object);
    _painted.clear();
    _settings = std::move(settings);
    _themes = themes;
    // The old background is already gone by now, so null settings leave the popup with none. An
    // empty list of points ends the same way, as no branch below takes it.
    if (!_settings || !RootRt.Get())
        return;
    const auto& points = _settings->Points;
    if (points.size() == 1)
        DoSolidColor(points[0].ColorKey);
    else if (points.size() == 2)
        DoSimpleGradient(points[0].ColorKey, points[1].ColorKey);
    else if (points.size() >= 3)
        DoComplicatedGradient(points);
}

Engine::Image* CommonEventsPopupBackgroundController::AddRoundImage() {
    auto* image = RootRt->gameObject()->AddComponent<Engine::Image>();
    // The handle is to the component and not to its object: the image sits on RootRt itself, which
    // has to outlive a repaint.
    _painted.emplace_back(image);
    image->SetSprite(_settings->FullCircle);
    image->SetType(Engine::Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(_settings->Ppu);
    return image;
}

void CommonEventsPopupBackgroundController::DoSolidColor(const std::string& key) {
    auto* image = AddRoundImage();
    if (_themes)
        if (auto color = _themes->GetColor(key))
            image->SetColor(*color);
}

void CommonEventsPopupBackgroundController::DoSimpleGradient(const std::string& key1,
                                                             const std::string& key2) {
    AddRoundImage();
    auto* gradient = RootRt->gameObject()->AddComponent<UiElements::UIGradient>();
    _painted.emplace_back(gradient);
    if (!_themes)
        return;
    const auto first = _themes->GetColor(key1);
    const auto second = _themes->GetColor(key2);
    // Both colours or neither: with one key missing from the theme, the gradient keeps both of its
    // own.
    if (first && second)
        gradient->SetColors(*first, *second);
}

// Needs at least three points. Points at 0, 0.3, 0.7 and 1 give a lower half from 0 to 0.3, a
// plain strip from 0.3 to 0.7 and an upper half from 0.7 to 1; with three points the loop makes no
// strip. The outer edges are fixed at 0 and 1, so the Position of the first and the last point is
// not read.
void CommonEventsPopupBackgroundController::DoComplicatedGradient(const std::vector<GradientPoint>& points) {
    const std::size_t n = points.size();
    CreateGradientSegment(0, points[1].Position, points[0].ColorKey, points[1].ColorKey,
                          _settings->HalfCircle, true, _settings->Ppu);
    for (std::size_t i = 1; i + 2 < n; ++i)
        CreateGradientSegment(points[i].Position, points[i + 1].Position, points[i].ColorKey,
                              points[i + 1].ColorKey, _settings->PixelSprite, false, 0);
    CreateGradientSegment(points[n - 2].Position, 1, points[n - 2].ColorKey, points[n - 1].ColorKey,
                          _settings->HalfCircle, false, _settings->Ppu);
}

void CommonEventsPopupBackgroundController::CreateGradientSegment(float start, float end,
                                                                  const std::string& keyStart,
                                                                  const std::string& keyEnd,
                                                                  std::shared_ptr<Engine::Sprite> sprite,
                                                                  bool mirror, float ppu) {
    auto* segment = Engine::GameObject::Create("Segment", RootRt.Get());
    // Here the whole child object is recorded, and its image and gradient go with it.
    _painted.emplace_back(segment);
    auto* rect = segment->rectTransform();
    // The anchors are shares of RootRt's height, and with a zero size delta the segment fills
    // exactly the band from `start` to `end`, also after the popup's height changes.
    rect->SetAnchorMin({0, start});
    rect->SetAnchorMax({1, end});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // One half-circle sprite serves both ends: a negative vertical scale turns it over for the
    // lower one.
    rect->SetLocalScale({1, mirror ? -1.0f : 1.0f, 1});
    auto* image = segment->AddComponent<Engine::Image>();
    image->SetSprite(std::move(sprite));
    // Zero stands for "not sliced": the strips between the ends keep the image's default type.
    if (ppu != 0) {
        image->SetType(Engine::Image::Type::Sliced);
        image->SetPixelsPerUnitMultiplier(ppu);
    }
    auto* gradient = segment->AddComponent<UiElements::UIGradient>();
    if (!_themes)
        return;
    const auto from = _themes->GetColor(keyStart);
    const auto to = _themes->GetColor(keyEnd);
    // The flip turns the gradient over together with the sprite, so a mirrored segment takes its
    // colours in the opposite order. Without the swap the colours would not meet at the edge it
    // shares with the next segment.
    if (from && to) {
        if (mirror)
            gradient->SetColors(*from, *to);
        else
            gradient->SetColors(*to, *from);
    }
}

} // namespace Corvane::Tallyrun::Events::Core

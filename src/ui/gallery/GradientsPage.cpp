/*
 * Builds two gallery pages, each on a canvas of its own: a grid of gradient samples and a grid of
 * emoji elements that start again whenever they have hidden themselves. Both put a background and
 * a title bar on the canvas through Page, add their cells to that background, and switch the
 * canvas on as the last step. Gradient settings come from the assets folder, and one that fails to
 * load reaches its effect as null, so the rest of the page is still built.
 */
#include "ui/gallery/GradientsPage.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/emojis/EmojiCatalogue.h"
#include "ui/elements/emojis/VaneEmojiElementBase.h"
#include "ui/elements/gradients/UIGradientImageEffect.h"
#include "ui/elements/gradients/VaneBaseGradientMeshEffect.h"
#include "ui/elements/gradients/VaneBaseRadialGradientMeshEffect.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"
#include "ui/elements/gradients/VaneThemedLinearGradientSoBased.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"

#include <string>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::UiElements;

// Returns the background, which is the parent for the rest of the page. The title bar takes the
// top 64, so content has to start below that.
RectTransform* Page(GameObject* canvasObject, const std::string& title) {
    RectTransform* background = Box("Background", canvasObject->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(background, {0.96f, 0.95f, 0.92f});
    RectTransform* header = Box("Header", background, {0, 1}, {1, 1}, {0, -64}, {0, 0});
    Fill(header, {0.18f, 0.2f, 0.26f});
    Label(Stretched("Title", header), title, 24, Color::white());
    return background;
}

template <typename Asset>
std::shared_ptr<const Asset> Read(const std::filesystem::path& folder, const char* name) {
    auto asset = LoadGradientAsset<Asset>(folder, name);
    // The reason for a failed load is dropped here; the caller sees only a null pointer.
    return asset ? std::shared_ptr<const Asset>(*asset) : nullptr;
}

} // namespace

GameObject* BuildGradientsPage(const Localization::LocalizationControllerBase& localization,
                               const std::filesystem::path& assets) {
    GameObject* canvasObject = PageCanvas("GradientsPage");
    RectTransform* background = Page(canvasObject, PageText(localization, "gallery_gradients_title"));
    const char* columns[] = {"gallery_gradient_plain", "gallery_gradient_themed"};
    for (int c = 0; c < 2; ++c) {
        // Column 0 spans the anchors 0 to 0.5 and column 1 spans 0.5 to 1. With 12 taken off on
        // each side, 24 stay free between the columns.
        const float x = static_cast<float>(c) * 0.5f;
        RectTransform* heading = Box("Heading", background, {x, 1}, {x + 0.5f, 1}, {12, -96}, {-12, -70});
        Label(heading, PageText(localization, columns[c]), 16, {0.2f, 0.2f, 0.25f});
    }
    // Rows from the top: axis, angled (on the sliced rounded panel, whose
    // triangles it cuts), radial, four colours.
    auto panel = [&](int row, int column, bool rounded) {
        const float x = static_cast<float>(column) * 0.5f;
        // Panels are 122 high and start 134 apart, which leaves 12 between rows: row 0 covers 104
        // to 226 below the top, row 3 covers 506 to 628.
        const float top = -104.0f - 134.0f * static_cast<float>(row);
        RectTransform* rect = Box("Gradient", background, {x, 1}, {x + 0.5f, 1}, {12, top - 122}, {-12, top});
        Fill(rect, Color::white(), rounded);
        return rect->gameObject();
    };
    const std::filesystem::path folder = assets / "settings" / "gradients";
    panel(0, 0, false)->AddComponent<VaneGradientMeshEffect>(Read<VaneGradientScriptable>(folder, "sunrise"));
    panel(0, 1, false)
        ->AddComponent<VaneThemedGradientMeshEffect>(
            Read<VaneThemedGradientScriptable>(folder, "themed_band"));
    panel(1, 0, true)
        ->AddComponent<VaneLinearGradientSoBased>(Read<VaneLinearGradientDataSo>(folder, "promo_angled"));
    panel(1, 1, true)
        ->AddComponent<VaneThemedLinearGradientSoBased>(
            Read<VaneThemedLinearGradientDataSo>(folder, "themed_angled"));
    panel(2, 0, false)
        ->AddComponent<VaneRadialGradientMeshEffect>(Read<VaneRadialGradientScriptable>(folder, "glow"));
    panel(2, 1, false)
        ->AddComponent<VaneThemedRadialGradientMeshEffect>(
            Read<VaneThemesRadialGradientScriptable>(folder, "themed_glow"));
    for (int c = 0; c < 2; ++c) {
        GameObject* four = panel(3, c, false);
        // Counts on the Fill in `panel` having put a Graphic on the object.
        four->GetComponent<Graphic>()->SetMaterial(Material::Create(Material::FourColorGradientShader));
        auto* effect = four->AddComponent<UIGradientImageEffect>();
        // Only the second column sets its colours; the first shows the effect with the ones it
        // starts with.
        if (c == 1) {
            effect->SetImageColor1({0.35f, 0.34f, 0.84f});
            effect->SetImageColor2({1, 0.18f, 0.33f});
            effect->SetImageColor3({1, 0.8f, 0});
            effect->SetImageColor4({0.2f, 0.8f, 0.5f});
        }
    }
    // Comes last, so the effects are all in place when the canvas is switched on.
    canvasObject->SetActive(true);
    return canvasObject;
}

namespace {

// Plays its element again once the last reaction hid it.
class EmojiReplay final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<EmojiReplay>& d) {
        d.Base<Behaviour>().Reference(&EmojiReplay::Element);
    }
    // Null until BuildEmojiPage sets it right after adding the component; Update does nothing
    // until then.
    VaneEmojiElementBase* Element = nullptr;

protected:
    void Update() override {
        // activeSelf reads the element's own flag, so an element hidden only because its page is
        // off does not count as finished. The component sits on the cell, since on the element it
        // would get no more updates once that was hidden.
        if (Element && !Element->gameObject()->activeSelf()) {
            Element->PlayAnimation(nullptr);
        }
    }
};

} // namespace

GameObject* BuildEmojiPage(const Localization::LocalizationControllerBase& localization) {
    GameObject* canvasObject = PageCanvas("EmojiPage");
    RectTransform* background = Page(canvasObject, PageText(localization, "gallery_emoji_title"));
    const auto emojis = EmojiCatalogue::Default();
    for (int id = 1; id <= 11; ++id) {
        // Three to a row: id 5 gives row 1, column 1, with its centre at 187.5 across and 282
        // down. Ids 10 and 11 are alone in the last row.
        const int row = (id - 1) / 3, column = (id - 1) % 3;
        RectTransform* cell =
            Placed("Cell", background, {0, 1}, {0.5f, 0.5f},
                   {62.5f + 125.0f * static_cast<float>(column), -140.0f - 142.0f * static_cast<float>(row)},
                   {120, 136});
        VaneEmojiElementBase* element = emojis->BaseEmojiTemplate(cell);
        // Ids 4 and 8 get a count, "x4" and "x8"; the others get an empty one.
        element->Initialize(VaneEmojiData(id, std::to_string(id), id % 4 == 0 ? "x" + std::to_string(id) : "",
                                          Rect{0, 0, 96, 96}, false, true),
                            emojis);
        cell->gameObject()->AddComponent<EmojiReplay>()->Element = element;
    }
    canvasObject->SetActive(true);
    return canvasObject;
}

} // namespace Corvane::Gallery

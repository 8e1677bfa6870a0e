/*
 * Loads two sound sets, registers them with the playback controller and builds a canvas with a
 * button for each collected sound id. StartSounds comes first, because its id list decides which
 * buttons BuildSoundsPage makes and which ids the automatic run goes through. Taps and the
 * automatic run share Play, which requests a sound and then asks the controller whether it is
 * playing. Both report on stdout and flush at once, so a reader on a pipe sees the lines as they
 * happen.
 */
#include "ui/gallery/SoundsPage.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/sound/PlaybackController.h"
#include "l10n/sound/SoundSettingsAssets.h"

#include <cstdio>
#include <string>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
namespace Sound = Tallyrun::Sound;

// Whether the sound found a source to play on.
bool Play(const std::string& id) {
    // The answer is the controller's count for this id right after the request, so the two calls
    // have to stay in this order.
    Sound::PlaybackController::PlaySound(id);
    return Sound::PlaybackController::GetPlayingSounds(id) > 0;
}

// Plays each id once, `Gap` frames apart, and says how many were played
// (a sound that found a source to play on) once the last has been asked.
class PlayEveryId final : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<PlayEveryId>& d) { d.Base<Behaviour>(); }
    static constexpr int Gap = 6;
    std::vector<std::string> Ids;

protected:
    void Update() override {
        // Frame 0 plays the first id and frames 6 and 12 the next two, so three ids give their
        // total on frame 12. After that _next equals the size and the block is not entered again,
        // which keeps the total to one line. An empty list prints nothing.
        if (_frame % Gap == 0 && _next < Ids.size()) {
            if (Play(Ids[_next++])) {
                ++_played;
            }
            if (_next == Ids.size()) {
                std::printf("played %d of %zu sounds\n", _played, Ids.size());
                std::fflush(stdout);
            }
        }
        ++_frame;
    }

private:
    int _frame = 0;
    std::size_t _next = 0;
    int _played = 0;
};

// Places a strip below the parent's top edge, 12 units in from either side. Vertical offsets are
// measured from that edge and point down as negatives: top 60 with height 24 gives -84 and -60.
RectTransform* Row(Transform* parent, float top, float height) {
    GameObject* go = GameObject::Create("Row", parent);
    RectTransform* rect = go->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({12, -(top + height)});
    rect->SetOffsetMax({-12, -top});
    return rect;
}

TextComponent* SoundsLabel(Transform* parent, const std::string& text, float size, Color color) {
    GameObject* go = GameObject::Create("Label", parent);
    go->rectTransform()->Stretch();
    auto* label = go->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(TextAlignmentOptions::Center);
    label->SetColor(color);
    label->SetText(text);
    return label;
}

} // namespace

Base::Result<GallerySounds, GalleryFailure> StartSounds(const std::filesystem::path& assets) {
    // Without a sound device the page runs silently, as the game does.
    MixerAudioBackend::InstallWhereADeviceOpens();
    GallerySounds started;
    for (const char* file : {"game_sounds.json", "widget_sounds.json"}) {
        auto set = Sound::SoundSettingsAssets::Load(assets, assets / "settings" / "sounds" / file);
        if (!set) {
            return Base::Fail(GalleryFailure::Content,
                              "the sound set cannot be read: " + set.Error().message);
        }
        // Ids are gathered in file order and repeats are kept, so an id present in both files gets
        // two buttons.
        for (const auto& model : (*set)->SoundsModels()) {
            started.Ids.push_back(model.Id);
        }
        Sound::PlaybackController::AddSettings(*set);
        // Moves the pointer out of the result, so the ids have to be read and the set registered
        // before this.
        started.Sets.push_back(std::move(set).Value());
    }
    return started;
}

GameObject* BuildSoundsPage(const Localization::LocalizationControllerBase& localization,
                            const GallerySounds& sounds, bool playEvery) {
    GameObject* canvasObject = GameObject::Create("SoundsPage");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({375, 667});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    GameObject* background = GameObject::Create("Background", canvasObject->transform());
    background->rectTransform()->Stretch();
    background->AddComponent<Image>()->SetColor(Color::FromBytes(0xF4, 0xF1, 0xEA));

    RectTransform* header = Row(background->transform(), 0, 56);
    // Replaces Row's side insets so that the coloured bar reaches both edges.
    header->SetOffsetMin({0, -56});
    header->SetOffsetMax({0, 0});
    header->gameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(0x2F, 0x80, 0xED));
    SoundsLabel(header, PageText(localization, "gallery_sounds_title"), 24, Color::white());
    SoundsLabel(Row(background->transform(), 60, 24), PageText(localization, "gallery_sounds_hint"), 14,
                Color::FromBytes(0x4A, 0x50, 0x60));

    const float rowHeight = 34;
    // Integer division puts two neighbouring ids on one line. For i = 5 the top is 90 + 34 * 2 =
    // 158, and as 5 is odd the cell takes the right half, from 158 down to 188. The 4 units taken
    // off the row height are the gap to the next line.
    for (std::size_t i = 0; i < sounds.Ids.size(); ++i) {
        // Two columns of buttons.
        const float top = 90 + rowHeight * static_cast<float>(i / 2);
        RectTransform* cell = Row(background->transform(), top, rowHeight - 4);
        const bool left = i % 2 == 0;
        cell->SetAnchorMin({left ? 0.0f : 0.5f, 1});
        cell->SetAnchorMax({left ? 0.5f : 1.0f, 1});
        cell->SetOffsetMin({left ? 12.0f : 4.0f, -(top + rowHeight - 4)});
        cell->SetOffsetMax({left ? -4.0f : -12.0f, -top});
        auto* image = cell->gameObject()->AddComponent<Image>();
        image->SetColor(Color::FromBytes(0xFF, 0xFF, 0xFF));
        auto* button = cell->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(image);
        // The handler runs long after this loop, so it captures its own copy of the id and not a
        // reference into the caller's list.
        const std::string id = sounds.Ids[i];
        // A line per tap: offscreen, or on a muted machine, the only sign of it.
        button->onClick()
            .Subscribe([id] {
                std::printf("%s %s\n", Play(id) ? "played" : "could not play", id.c_str());
                std::fflush(stdout);
            })
            .Detach();
        SoundsLabel(cell, id, 11, Color::FromBytes(0x20, 0x24, 0x30));
    }
    if (playEvery) {
        // The component gets a copy of the ids, so the run does not depend on how long `sounds`
        // lives.
        canvasObject->AddComponent<PlayEveryId>()->Ids = sounds.Ids;
    }
    return canvasObject;
}

} // namespace Corvane::Gallery

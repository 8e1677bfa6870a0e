/*
 * Shows a trophy and, when its parameters name both a rank and a medal type, a crown over its
 * icon. SetData writes the texts and hides any earlier crown; AfterSetSprite reveals the parts and
 * hands the trophy's parameters to ProceedAdditionalParams. That method makes the crown from its
 * template once, then reuses it for later trophies through SetCrown.
 */
#include "awards/ui/rows/EventCellView.h"

#include "awards/Constants.h"
#include "awards/ui/rows/AwardsPalette.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <string>

namespace Corvane::Awards::UI {

// The value is matched before the cast, so a number without a medal type, such as 150, ends as
// nullopt and never as an unnamed enum value.
std::optional<MedalSubType> TryConvertToMedalSubType(std::uint32_t value) {
    switch (value) {
    case 0:
    case 100:
    case 200:
    case 300:
    case 400:
        return static_cast<MedalSubType>(value);
    default:
        return std::nullopt;
    }
}

void EventCellCrownView::DescribeCopy(Engine::CopyDescription<EventCellCrownView>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventCellCrownView::_rootGo)
        .Reference(&EventCellCrownView::_crownImage)
        .Reference(&EventCellCrownView::_fontUpdater)
        .Reference(&EventCellCrownView::_textRank);
}

void EventCellCrownView::Setup(Engine::GameObject* root, Engine::Image* crownImage,
                               Localization::LocalizedTextFont* fontUpdater,
                               Engine::TextComponent* textRank) {
    _rootGo = root;
    _crownImage = crownImage;
    _fontUpdater = fontUpdater;
    _textRank = textRank;
}

void EventCellCrownView::SetActive(bool state) {
    if (Engine::GameObject* root = _rootGo.Get()) {
        root->SetActive(state);
    }
}

// Safe to call again on the same crown: the sprite, number, font style and colour are all set anew
// for each rank.
void EventCellCrownView::SetCrown(const std::optional<CrownSettings>& settings, std::uint32_t place,
                                  IAwardCellServices& services) {
    if (!settings) {
        SetActive(false);
        return;
    }
    // The style is chosen before StartUp runs below, so the font starts with the one for this
    // rank: 99 still takes FootnoteMedium, 100 takes Caption2Bold.
    Localization::LocalizedTextFont* font = _fontUpdater.Get();
    if (font) {
        font->SetProjectFontStyle(place < 100 ? Localization::ProjectFontStyle::FootnoteMedium
                                              : Localization::ProjectFontStyle::Caption2Bold);
    }
    SetActive(true);
    if (Engine::Image* crown = _crownImage.Get()) {
        crown->SetSprite(services.NamedSprite(settings->CrownSprite));
    }
    if (font) {
        font->StartUp();
    }
    if (Engine::TextComponent* rank = _textRank.Get()) {
        rank->SetText(std::to_string(place));
        rank->SetColor(settings->RankColor);
    }
}

// `_crownView` is described along with its template, while `_services` is copied as a plain
// pointer that all copies share.
void EventCellView::DescribeCopy(Engine::CopyDescription<EventCellView>& d) {
    d.Base<AwardsCellAbstract>()
        .Field(&EventCellView::_services)
        .Reference(&EventCellView::_textTitle)
        .Reference(&EventCellView::_textTime)
        .Reference(&EventCellView::_fontUpdater)
        .Reference(&EventCellView::_crownViewTemplate)
        .Reference(&EventCellView::_crownView);
}

// `_crownView` is not set here; it stays empty until the first trophy that needs a crown.
void EventCellView::Setup(IAwardCellServices& services, SkeletonsCellController* skeletons,
                          Engine::Image* icon, Parts parts) {
    AwardsCellAbstract::Setup(services, skeletons, icon);
    _services = &services;
    _textTitle = parts.Title;
    _textTime = parts.Time;
    _fontUpdater = parts.FontUpdater;
    _crownViewTemplate = parts.CrownTemplate;
}

// Does nothing while no crown has been made for this cell.
void EventCellView::HideCrown() {
    if (EventCellCrownView* crown = _crownView.Get()) {
        crown->SetActive(false);
    }
}

// A null award skips the texts but still hides the crown and reaches the base class. The kind of
// award is not checked here; only the crown depends on it, and AfterSetSprite tests that.
void EventCellView::SetData(const IAwardPictures::Award& award) {
    if (_services && award) {
        if (SkeletonsCellController* skeletons = Skeletons()) {
            skeletons->Activate(_services->Palette());
        }
        if (Engine::TextComponent* title = _textTitle.Get()) {
            title->SetText(_services->AwardTitle(award));
        }
        if (Engine::TextComponent* time = _textTime.Get()) {
            time->SetText(_services->CollectedDateText(award->ReceivedTimestamp()));
        }
    }
    // The previous trophy's crown stays hidden until the new picture shows.
    HideCrown();
    AwardsCellAbstract::SetData(award);
}

// Needs the services from Setup for its palette. The texts' colours are read anew on each call, so
// a reused cell follows the palette as it is now.
void EventCellView::AfterSetSprite() {
    if (Localization::LocalizedTextFont* font = _fontUpdater.Get()) {
        font->StartUp();
    }
    const AwardsPalette& palette = _services->Palette();
    if (Engine::TextComponent* title = _textTitle.Get()) {
        title->SetColor(palette.Get(PaletteKey::Label));
        title->gameObject()->SetActive(true);
    }
    if (Engine::TextComponent* time = _textTime.Get()) {
        time->SetColor(palette.Get(PaletteKey::Label2));
        time->gameObject()->SetActive(true);
    }
    if (Engine::Image* icon = Icon()) {
        icon->SetColor(Engine::Color::white());
        icon->rectTransform()->SetSizeDelta(SizeMedal);
        icon->gameObject()->SetActive(true);
    }
    // An award of another kind keeps the title, date and picture and simply gets no crown.
    if (const auto* trophy = dynamic_cast<const DataModels::AwardEventModel*>(Award().get())) {
        ProceedAdditionalParams(trophy->AdditionalParams);
    }
}

// Can be called repeatedly: each call either shows the crown with the new rank or hides the one
// left by earlier parameters.
void EventCellView::ProceedAdditionalParams(const DataModels::AdditionalParamsMap& params) {
    using namespace Constants::AdditionalParams;
    const std::uint32_t* type = params.Find(CrownTypeKey);
    const std::uint32_t* rank = params.Find(RankKey);
    const std::optional<MedalSubType> medal = type ? TryConvertToMedalSubType(*type) : std::nullopt;
    std::optional<CrownSettings> settings;
    // `medal` has a value only when `type` was found, so `*type` is valid here. The services may
    // still answer with no settings, which hides the crown like a missing rank does.
    if (rank && medal && *medal != MedalSubType::None && _services) {
        settings = _services->Crown(*type);
    }
    if (!settings) {
        HideCrown();
        return;
    }
    // Made on first need and kept, so a reused cell does not stack a second crown on its icon.
    // Without a template or an icon there is nothing to copy or to hang it from, and the trophy
    // goes without.
    if (!_crownView.Get()) {
        EventCellCrownView* crownTemplate = _crownViewTemplate.Get();
        Engine::Image* icon = Icon();
        if (!crownTemplate || !icon) {
            return;
        }
        Engine::GameObject* copy =
            Engine::Object::Instantiate(crownTemplate->gameObject(), icon->transform());
        _crownView = copy->GetComponent<EventCellCrownView>();
    }
    // `rank` cannot be null here, since `settings` is filled only when it was found.
    _crownView->SetCrown(settings, *rank, *_services);
}

// Leaves the crown's own state alone; the next SetData hides it before another trophy's picture is
// requested.
void EventCellView::Deactivate() {
    ReleaseGraphic();
    if (Engine::TextComponent* title = _textTitle.Get()) {
        title->gameObject()->SetActive(false);
    }
    if (Engine::TextComponent* time = _textTime.Get()) {
        time->gameObject()->SetActive(false);
    }
    AwardsCellAbstract::Deactivate();
}

} // namespace Corvane::Awards::UI

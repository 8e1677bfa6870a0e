/*
 * Hands a banner state's event to the widgets listed on it. The owning banner calls Configure
 * after making the state from its template; the state keeps a pointer to that banner, starts its
 * fonts, then initialises its texts from the banner's Localization and its themed lists from the
 * banner's Themes.
 */
#include "events/framework/ui/banners/CommonEventBannerStateBase.h"

#include "engine/RectTransform.h"
#include "events/framework/ui/banners/CommonEventMultipleStateUiBannerBase.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "l10n/LocalizedTextComponent.h"

namespace Corvane::Tallyrun::Events::Core {

// Covers the fields set up on the template; the banner pointer and the two ids are left out, as
// Configure sets them on the made state.
void CommonEventBannerStateBase::DescribeCopy(Engine::CopyDescription<CommonEventBannerStateBase>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&CommonEventBannerStateBase::_stateName)
        .Reference(&CommonEventBannerStateBase::_root)
        .Reference(&CommonEventBannerStateBase::_localizedFonts)
        .Reference(&CommonEventBannerStateBase::_localizedTexts)
        .Reference(&CommonEventBannerStateBase::_themedColors)
        .Reference(&CommonEventBannerStateBase::_themedSprites)
        .Reference(&CommonEventBannerStateBase::_themedStates);
}

void CommonEventBannerStateBase::Configure(CommonEventMultipleStateUiBannerBase& banner, std::uint32_t typeId,
                                           std::uint32_t eventId) {
    _bannerController = &banner;
    _typeId = typeId;
    _eventId = eventId;
    // Handles that give null are skipped, so a template may leave entries empty.
    for (const auto& font : _localizedFonts) {
        if (Localization::LocalizedTextFont* f = font.Get()) {
            f->StartUp();
        }
    }
    SubControllerLocalization* texts = banner.Localization;
    for (const auto& text : _localizedTexts) {
        if (CommonEventsLocalizedTextText* t = text.Get()) {
            t->Initialize(texts, typeId, eventId);
        }
    }
    // All three lists take the same themes and event, and a state without one of them simply goes
    // without that theming.
    if (CommonEventsThemedColorList* colors = _themedColors.Get()) {
        colors->Initialize(banner.Themes, typeId, eventId);
    }
    if (CommonEventsThemedSpriteList* sprites = _themedSprites.Get()) {
        sprites->Initialize(banner.Themes, typeId, eventId);
    }
    if (CommonEventsThemedStateList* states = _themedStates.Get()) {
        states->Initialize(banner.Themes, typeId, eventId);
    }
}

} // namespace Corvane::Tallyrun::Events::Core

#pragma once

#include "awards/AwardKinds.h"
#include "awards/manager/AwardsManagerSettings.h"
#include "awards/records/AwardEventModel.h"
#include "awards/ui/rows/AwardsCellAbstract.h"
#include "awards/ui/rows/IAwardCellServices.h"
#include "engine/Vector2.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextComponent.h"

#include <optional>

namespace Corvane::Awards::UI {

// The medal type of a trophy's crown parameter: 0, 100, 200, 300 and 400
// convert; any other value does not.
std::optional<MedalSubType> TryConvertToMedalSubType(std::uint32_t value);

// The crown of a ranked trophy with the rank drawn on it.
class EventCellCrownView final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventCellCrownView>& d);

    void Setup(Engine::GameObject* root, Engine::Image* crownImage,
               Localization::LocalizedTextFont* fontUpdater, Engine::TextComponent* textRank);
    // Hidden without settings. Ranks below 100 in FootnoteMedium, from 100
    // up in Caption2Bold, coloured the setting's RankColor.
    void SetCrown(const std::optional<CrownSettings>& settings, std::uint32_t place,
                  IAwardCellServices& services);
    void SetActive(bool state);

private:
    Engine::Handle<Engine::GameObject> _rootGo;
    Engine::Handle<Engine::Image> _crownImage;
    Engine::Handle<Localization::LocalizedTextFont> _fontUpdater;
    Engine::Handle<Engine::TextComponent> _textRank;
};

// An event or tournament trophy: its title, the date it was won, the medal
// and, for a ranked one, its crown.
class EventCellView final : public AwardsCellAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<EventCellView>& d);

    struct Parts {
        Engine::TextComponent* Title = nullptr;
        Engine::TextComponent* Time = nullptr;
        Localization::LocalizedTextFont* FontUpdater = nullptr;
        // Copied under the icon for the first ranked trophy; kept inactive.
        EventCellCrownView* CrownTemplate = nullptr;
    };
    static constexpr Engine::Vector2 SizeMedal{77, 100};

    // `services` must outlive the cell and its copies.
    void Setup(IAwardCellServices& services, SkeletonsCellController* skeletons, Engine::Image* icon,
               Parts parts);

    // Takes an AwardEventModel.
    void SetData(const IAwardPictures::Award& award) override;
    void Deactivate() override;
    void ProceedAdditionalParams(const DataModels::AdditionalParamsMap& params);
    // The crown made for this cell, or null.
    EventCellCrownView* Crown() const { return _crownView.Get(); }

protected:
    void AfterSetSprite() override;

private:
    void HideCrown();

    IAwardCellServices* _services = nullptr;
    Engine::Handle<Engine::TextComponent> _textTitle;
    Engine::Handle<Engine::TextComponent> _textTime;
    Engine::Handle<Localization::LocalizedTextFont> _fontUpdater;
    Engine::Handle<EventCellCrownView> _crownViewTemplate;
    Engine::Handle<EventCellCrownView> _crownView;
};

} // namespace Corvane::Awards::UI

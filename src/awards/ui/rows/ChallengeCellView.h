#pragma once

#include "awards/ui/rows/AwardsCellAbstract.h"
#include "awards/ui/rows/IAwardCellServices.h"
#include "awards/ui/rows/ProgressBar.h"
#include "base/Subscription.h"
#include "engine/Vector2.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

namespace Corvane::Awards::DataModels {
class AwardChallengeModel;
}

namespace Corvane::Awards::UI {

// A monthly cup: its month, its progress as a text and a bar, or the
// completed text and mark once every day is done. A tap opens the daily
// challenge's calendar at that month, once the picture shows.
class ChallengeCellView final : public AwardsCellAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<ChallengeCellView>& d);

    struct Parts {
        Engine::TextComponent* Title = nullptr;
        Engine::TextComponent* Progress = nullptr;
        ProgressBar* Bar = nullptr;
        Engine::GameObject* ProgressObject = nullptr;
        Engine::Image* CompletedIcon = nullptr;
        Engine::Image* CompletedMark = nullptr;
        Engine::Button* Button = nullptr;
    };
    // `services` must outlive the cell and its copies.
    void Setup(IAwardCellServices& services, SkeletonsCellController* skeletons, Engine::Image* icon,
               Parts parts);

    // Takes an AwardChallengeModel.
    void SetData(const IAwardPictures::Award& award) override;
    void Deactivate() override;
    // Nothing until the picture shows, nor when the calendar did not open.
    void OnAwardClick();
    const DataModels::AwardChallengeModel* AwardChallenge() const;

    static constexpr Engine::Vector2 AnchoredPosInProgress{0, -46};
    static constexpr Engine::Vector2 AnchoredPosDone{0, -24};

protected:
    void AfterSetSprite() override;

private:
    bool IsCompleted() const;

    IAwardCellServices* _services = nullptr;
    Engine::Handle<Engine::TextComponent> _textTitle;
    Engine::Handle<Engine::TextComponent> _textProgress;
    Engine::Handle<ProgressBar> _progressBar;
    Engine::Handle<Engine::GameObject> _progressGO;
    Engine::Handle<Engine::Image> _completedIcon;
    Engine::Handle<Engine::Image> _completedIconMark;
    Engine::Handle<Engine::Button> _button;
    Base::Subscription _click;
};

} // namespace Corvane::Awards::UI

#pragma once

#include "awards/ui/rows/IAwardPictures.h"
#include "awards/ui/rows/SkeletonsCellController.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/image/Image.h"

#include <memory>

namespace Corvane::Awards::UI {

// A cell of an award row: it borrows its award's thumbnail and shows the
// placeholders until it comes, or the no-connection icon when it cannot.
// A cell holds at most one lent picture and hands it back when its award
// changes, when it is deactivated and when it is destroyed; a picture that
// arrives for an award it no longer shows goes straight back.
class AwardsCellAbstract : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsCellAbstract>& d);

    // `pictures` must outlive the cell.
    void Setup(IAwardPictures& pictures, SkeletonsCellController* skeletons, Engine::Image* icon);

    const IAwardPictures::Award& Award() const { return _award; }
    bool IsSpriteSet() const { return _isSpriteSet; }

    virtual void SetData(const IAwardPictures::Award& award);
    // The cell reused for another award.
    virtual void SetNewData(const IAwardPictures::Award& award);
    virtual void Deactivate();
    void ReleaseGraphic();

protected:
    // The picture is shown.
    virtual void AfterSetSprite() {}
    void RequestSprite();
    Engine::Image* Icon() const { return _icon.Get(); }
    SkeletonsCellController* Skeletons() const { return _skeletons.Get(); }
    void SetSprite(const IAwardPictures::Award& award, const IAwardPictures::Picture& picture);
    void OnDestroy() override;

private:
    IAwardPictures* _pictures = nullptr;
    Engine::Handle<SkeletonsCellController> _skeletons;
    Engine::Handle<Engine::Image> _icon;
    IAwardPictures::Award _award;
    IAwardPictures::Picture _lent;
    bool _isSpriteSet = false;
    bool _destroyed = false;
};

} // namespace Corvane::Awards::UI

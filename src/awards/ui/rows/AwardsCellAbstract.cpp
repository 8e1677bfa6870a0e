/*
 * Takes a cell from loading to shown or failed around one lent picture. SetData stores the award
 * and asks for its thumbnail; the answer comes to SetSprite, which shows the picture or hands it
 * back if the cell has moved on. _isSpriteSet marks an open loan, and ReleaseGraphic ends it only
 * while _award is set, so it has to run before the award is cleared.
 */
#include "awards/ui/rows/AwardsCellAbstract.h"

#include "engine/GameObject.h"

namespace Corvane::Awards::UI {

void AwardsCellAbstract::DescribeCopy(Engine::CopyDescription<AwardsCellAbstract>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&AwardsCellAbstract::_skeletons)
        .Reference(&AwardsCellAbstract::_icon)
        .Field(&AwardsCellAbstract::_pictures);
}

void AwardsCellAbstract::Setup(IAwardPictures& pictures, SkeletonsCellController* skeletons,
                               Engine::Image* icon) {
    _pictures = &pictures;
    _skeletons = skeletons;
    _icon = icon;
}

void AwardsCellAbstract::SetData(const IAwardPictures::Award& award) {
    _award = award;
    gameObject()->SetActive(true);
    RequestSprite();
}

void AwardsCellAbstract::SetNewData(const IAwardPictures::Award& award) {
    ReleaseGraphic();
    SetData(award);
}

void AwardsCellAbstract::Deactivate() {
    ReleaseGraphic();
    _award = nullptr;
    if (SkeletonsCellController* skeletons = _skeletons.Get()) {
        skeletons->SetState(StubCellState::None);
    }
}

void AwardsCellAbstract::RequestSprite() {
    if (Engine::Image* icon = _icon.Get()) {
        icon->gameObject()->SetActive(false);
    }
    if (SkeletonsCellController* skeletons = _skeletons.Get()) {
        skeletons->SetState(StubCellState::Loading);
    }
    // Without Setup or an award no request goes out, and the placeholders stay on Loading.
    if (!_pictures || !_award) {
        return;
    }
    // The cell may be gone when the picture comes: then it goes back at once.
    Engine::Handle<AwardsCellAbstract> self(this);
    // Captured apart from the cell, whose own field can't be read once the cell is gone.
    IAwardPictures* pictures = _pictures;
    _pictures->GetThumbnail(
        _award, [self, pictures](const IAwardPictures::Award& award, const IAwardPictures::Picture& picture) {
            if (AwardsCellAbstract* cell = self.Get()) {
                cell->SetSprite(award, picture);
            } else if (picture) {
                pictures->ReleaseSprite(picture);
            }
        });
}

void AwardsCellAbstract::SetSprite(const IAwardPictures::Award& award,
                                   const IAwardPictures::Picture& picture) {
    // After Deactivate _award is null, so a late answer for a real award fails this test too.
    if (award != _award || _destroyed) {
        if (picture) {
            _pictures->ReleaseSprite(picture);
        }
        return;
    }
    SkeletonsCellController* skeletons = _skeletons.Get();
    if (!picture) {
        if (skeletons) {
            skeletons->SetState(StubCellState::NoWifi);
        }
        return;
    }
    // A second answer for the same award finds a picture already shown; that one goes back first.
    ReleaseGraphic();
    if (skeletons) {
        skeletons->SetState(StubCellState::Off);
    }
    _lent = picture;
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(picture);
        icon->SetType(Engine::Image::Type::Simple);
        icon->SetPreserveAspect(true);
        icon->gameObject()->SetActive(true);
    }
    _isSpriteSet = true;
    AfterSetSprite();
}

void AwardsCellAbstract::ReleaseGraphic() {
    if (!_award || !_isSpriteSet) {
        return;
    }
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(nullptr);
    }
    // The exchange empties _lent before the call, so the cell keeps no hold on a returned picture.
    _pictures->ReleaseSprite(std::exchange(_lent, nullptr));
    _isSpriteSet = false;
}

void AwardsCellAbstract::OnDestroy() {
    // An answer that still reaches the cell after this is handed back by SetSprite.
    _destroyed = true;
    ReleaseGraphic();
}

} // namespace Corvane::Awards::UI

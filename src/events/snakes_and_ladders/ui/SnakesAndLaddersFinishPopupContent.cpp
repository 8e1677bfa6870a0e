/*
 * Builds and fills the contents of the finish popup: a plain one, one for a lost race with the
 * player's cell and the last cell, and one for a win with the award's picture.
 * RegisterFinishPopupContents hands the builders to the template registry, and each builder of the
 * last two stores a source function in its component. On showing, the content asks that source
 * with its EventId, so one template serves different events. The win content also borrows a
 * picture from the awards controller and must give it back once, when it is replaced or when the
 * content is destroyed.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFinishPopupContent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoWifiSprite.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersRacerColors.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// The result card's colour of the player's cell.
constexpr Engine::Color PlayerCell = Engine::Color::FromBytes(0xFF, 0xE3, 0xA3);

// A key the theme lacks draws nothing rather than a guessed colour.
Engine::Color ThemeColor(const std::string& key) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(Engine::Color{0, 0, 0, 0});
}

Engine::GameObject* BuildPlainContent(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("SnlFinishContent", parent);
    auto* content = root->AddComponent<SnakesAndLaddersFinishPopupContent>();
    // The root's height comes from the same _height that the content holds as its own, so the two
    // agree from the start.
    content->_rt = root->rectTransform();
    root->rectTransform()->SetSizeDelta({279, content->_height});
    return root;
}

// The player's piece on its cell, then the way on to the last cell.
Engine::GameObject* BuildLoseContent(Engine::Transform* parent,
                                     const SnakesAndLaddersFinishAwardSource& source,
                                     const std::shared_ptr<Engine::Sprite>& picture) {
    using namespace UI::TemplateParts;
    Engine::GameObject* root = Engine::GameObject::Create("SnlFinishContentLose", parent);
    auto* content = root->AddComponent<SnakesAndLaddersFinishPopupContentLose>();
    content->_rt = root->rectTransform();
    // The source is kept, not asked: at this point no event is known, and the numbers are read
    // when the content is shown.
    content->_source = source;
    root->rectTransform()->SetSizeDelta({279, content->_height});
    // The pieces are laid out around the centre. The cell is 76 wide at -60, so it ends at -22,
    // just where the 44 wide way begins; the way ends at 22 and the 64 wide finish at 60 begins at
    // 28.
    Engine::GameObject* cell =
        Node("Cell", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {76, 76}, {-60, -6});
    Fill(cell, PlayerCell);
    // The player's piece as the board draws it, standing on the cell's top.
    constexpr Engine::Vector2 PieceSize{30, 44};
    Engine::GameObject* piece = Node("Piece", cell->transform(), {0.5f, 1}, {0.5f, 1}, PieceSize, {0, -16});
    // With the pivot at the bottom centre, the position is that of the piece's foot. It stands 16
    // below the cell's top edge, and the 44 high piece rises 28 above it.
    piece->rectTransform()->SetPivot({0.5f, 0});
    Fill(piece, SnakesAndLaddersRacerColors::User);
    SnakesAndLaddersScreenTemplateLook::DrawPiece(piece, PieceSize, picture);
    // The label stretches over the whole cell and is moved down by 8 to make room for the piece.
    content->_cell = Label(Node("Text", cell->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -8}), 30, Palette::Ink,
                           Engine::TextAlignmentOptions::Center);
    Fill(Node("Way", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 6}, {0, -6}), Palette::Muted);
    Engine::GameObject* finish =
        Node("Finish", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {60, -6});
    Fill(finish, Palette::Ink);
    content->_finish = Label(Node("Text", finish->transform(), {0, 0}, {1, 1}), 22, Engine::Color::white(),
                             Engine::TextAlignmentOptions::Center);
    return root;
}

Engine::GameObject* BuildWinContent(Engine::Transform* parent,
                                    const SnakesAndLaddersFinishAwardSource& awards,
                                    const std::shared_ptr<Engine::Sprite>& unavailable) {
    Engine::GameObject* root = Engine::GameObject::Create("SnlFinishContentWin", parent);
    auto* content = root->AddComponent<SnakesAndLaddersFinishPopupContentWin>();
    content->_rt = root->rectTransform();
    content->_awardSource = awards;
    root->rectTransform()->SetSizeDelta({279, content->_height});
    Engine::GameObject* award = Engine::GameObject::Create("Award", root->transform());
    award->rectTransform()->SetSizeDelta(content->_awardSize);
    // Picture and spinner sit on one object, so waiting, award and placeholder are three looks of
    // a single image and replace one another.
    content->_awardImage = award->AddComponent<Engine::Image>();
    content->_spinner = award->AddComponent<Core::CommonEventsSpinner>();
    // The spinner stays off until an award is really requested; a content whose source has no
    // answer must not turn for ever.
    content->_spinner->SetEnabled(false);
    content->_noWifiSprite = unavailable ? unavailable : DrawNoWifiSprite();
    return root;
}

} // namespace

void SnakesAndLaddersFinishPopupContent::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersFinishPopupContent>& d) {
    d.Base<Core::CommonFinishPopupContent>().Field(&SnakesAndLaddersFinishPopupContent::_height);
}

void SnakesAndLaddersFinishPopupContentLose::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersFinishPopupContentLose>& d) {
    // The labels are listed as references to components and the source as a plain value. A new
    // member that the builder sets and the shown content needs has to be added here as well.
    d.Base<Core::CommonFinishPopupContent>()
        .Reference(&SnakesAndLaddersFinishPopupContentLose::_cell)
        .Reference(&SnakesAndLaddersFinishPopupContentLose::_finish)
        .Field(&SnakesAndLaddersFinishPopupContentLose::_height)
        .Field(&SnakesAndLaddersFinishPopupContentLose::_source);
}

float SnakesAndLaddersFinishPopupContentLose::ShowAndGetHeight() {
    const std::optional<SnakesAndLaddersFinishAward> where = _source ? _source(EventId) : std::nullopt;
    // An unknown event leaves both labels blank instead of showing a 0. A player on cell 37 of a
    // board of 100 gets "37" and "100".
    const auto number = [&where](std::uint32_t value) {
        return where ? std::to_string(value) : std::string();
    };
    if (Engine::TextComponent* cell = _cell.Get()) {
        // The argument is evaluated before the function can test anything, so the empty case has
        // to be handled here too.
        cell->SetText(number(where ? where->Cell : 0));
    }
    if (Engine::TextComponent* finish = _finish.Get()) {
        finish->SetText(number(where ? where->BoardSize : 0));
    }
    return _height;
}

void SnakesAndLaddersFinishPopupContentWin::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersFinishPopupContentWin>& d) {
    // The picture in _award, the _awards handle and the state flags are not listed: they belong to
    // one shown content, which has to return its own picture.
    d.Base<Core::CommonFinishPopupContent>()
        .Reference(&SnakesAndLaddersFinishPopupContentWin::_awardImage)
        .Reference(&SnakesAndLaddersFinishPopupContentWin::_spinner)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_awardSize)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_noWifiSize)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_spinnerSize)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_noWifiSprite)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_spinnerSprite)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_colorKeySpinner)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_colorKeyNoWifi)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_height)
        .Field(&SnakesAndLaddersFinishPopupContentWin::_awardSource);
}

float SnakesAndLaddersFinishPopupContentWin::ShowAndGetHeight() {
    // The height is returned without waiting for the picture, which may arrive later and does not
    // change it.
    TryShowAward();
    return _height;
}

void SnakesAndLaddersFinishPopupContentWin::TryShowAward() {
    // No source, no event or an awards controller that is gone all end in an early return, with
    // the image untouched and the spinner still off.
    const std::optional<SnakesAndLaddersFinishAward> award =
        _awardSource ? _awardSource(EventId) : std::nullopt;
    const std::shared_ptr<Core::SubControllerAwards> awards = award ? award->Awards.lock() : nullptr;
    if (!awards) {
        return;
    }
    // Remembered so that HideAward can return the picture to the controller it came from.
    _awards = award->Awards;
    // The spinner must be shown before the request. If the callback ran at once, a later
    // ShowSpinner would cover the finished picture.
    ShowSpinner();
    // The popup may close before the picture comes: the handle then finds
    // nothing, and the use the picture carries goes back at once.
    Engine::Handle<SnakesAndLaddersFinishPopupContentWin> self(this);
    // The callback needs its own handle to the controller, because _awards cannot be reached once
    // the content is gone. It is weak, so a pending request does not keep the controller alive.
    std::weak_ptr<Core::SubControllerAwards> door = award->Awards;
    awards->GetAwardSprite(award->AwardId,
                           [self, door](bool success, std::shared_ptr<Engine::Sprite> sprite) {
                               SnakesAndLaddersFinishPopupContentWin* alive = self.Get();
                               if (!alive) {
                                   if (const auto owner = door.lock(); owner && sprite) {
                                       owner->ReleaseSprite(sprite);
                                   }
                                   return;
                               }
                               // A success without a picture is treated like a failure.
                               if (success && sprite) {
                                   alive->ShowAward(std::move(sprite));
                               } else {
                                   alive->ShowPlaceholder();
                               }
                           });
}

void SnakesAndLaddersFinishPopupContentWin::ShowLook(Engine::Vector2 size,
                                                     std::shared_ptr<Engine::Sprite> sprite,
                                                     Engine::Color color) {
    Engine::Image* image = _awardImage.Get();
    if (!image) {
        return;
    }
    // Size, sprite and colour are set together, as the image still has those of the previous look;
    // an award would otherwise keep the spinner's tint.
    image->rectTransform()->SetSizeDelta(size);
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

void SnakesAndLaddersFinishPopupContentWin::ShowSpinner() {
    _isShowSkeleton = true;
    ShowLook(_spinnerSize, _spinnerSprite, ThemeColor(_colorKeySpinner));
    if (Core::CommonEventsSpinner* spinner = _spinner.Get()) {
        spinner->SetEnabled(true);
    }
}

void SnakesAndLaddersFinishPopupContentWin::ShowAward(std::shared_ptr<Engine::Sprite> sprite) {
    // The previous picture goes back before _award is overwritten, or its use could no longer be
    // returned. HideAward also clears _isShowAward, so the flag is set after it.
    HideAward();
    // This copy is the one to be released later; the image gets the other one.
    _award = sprite;
    _isShowAward = true;
    _isShowSkeleton = false;
    _isShowPlaceholder = false;
    if (Core::CommonEventsSpinner* spinner = _spinner.Get()) {
        spinner->SetEnabled(false);
    }
    ShowLook(_awardSize, std::move(sprite), Engine::Color::white());
}

void SnakesAndLaddersFinishPopupContentWin::ShowPlaceholder() {
    // The placeholder's sprite belongs to the content and not to the awards controller, so it is
    // not put into _award and never released there.
    _isShowPlaceholder = true;
    _isShowSkeleton = false;
    if (Core::CommonEventsSpinner* spinner = _spinner.Get()) {
        spinner->SetEnabled(false);
    }
    ShowLook(_noWifiSize, _noWifiSprite, ThemeColor(_colorKeyNoWifi));
}

void SnakesAndLaddersFinishPopupContentWin::HideAward() {
    _isShowAward = false;
    if (!_award) {
        return;
    }
    // If the controller is gone there is nobody to return the picture to, and it is just dropped.
    if (const auto awards = _awards.lock()) {
        awards->ReleaseSprite(_award);
    }
    // Clearing it makes a second call do nothing, so one picture is released once even when a
    // replacement is followed by OnDestroy.
    _award = nullptr;
    if (Engine::Image* image = _awardImage.Get()) {
        image->SetSprite(nullptr);
    }
}

void SnakesAndLaddersFinishPopupContentWin::OnDestroy() {
    // Closing the popup is the last chance to return the picture, so it is done before the base
    // class tears down.
    HideAward();
    Core::CommonFinishPopupContent::OnDestroy();
}

SnakesAndLaddersFinishAwardSource FinishAwardSourceOf(std::weak_ptr<SnakesAndLaddersController> controller) {
    // The source holds the controller weakly, since the registered templates keep the source and
    // would otherwise keep the controller too. Once it is gone, the answer is nullopt.
    return [controller](std::uint32_t eventId) -> std::optional<SnakesAndLaddersFinishAward> {
        const std::shared_ptr<SnakesAndLaddersController> root = controller.lock();
        const auto ev = root ? root->Processor().GetEvent(eventId) : nullptr;
        const auto* race = dynamic_cast<const SnakesAndLaddersEvent*>(ev.get());
        if (!race) {
            return std::nullopt;
        }
        const SnakesAndLaddersEventData* data = race->EventData();
        // Place, cell and board size are read on each call, so the popup shows the race as it
        // stands then. With no board data the size is 0.
        return SnakesAndLaddersFinishAward{
            race->AwardIdForPlace(race->MetaData().FinishPosition), root->AwardsHandle(),
            race->CellPosition(),
            data && data->Board ? static_cast<std::uint32_t>(data->Board->BoardSize) : 0u};
    };
}

void RegisterFinishPopupContents(SnakesAndLaddersFinishAwardSource awards,
                                 std::shared_ptr<Engine::Sprite> unavailable,
                                 std::shared_ptr<Engine::Sprite> piece) {
    Engine::TemplateRegistry::Register<SnakesAndLaddersFinishPopupContent>(
        SnakesAndLaddersFinishPopupContent::TemplateComplete, &BuildPlainContent);
    Engine::TemplateRegistry::Register<SnakesAndLaddersFinishPopupContentLose>(
        SnakesAndLaddersFinishPopupContentLose::TemplateLose,
        [awards, piece = std::move(piece)](Engine::Transform* parent) {
            return BuildLoseContent(parent, awards, piece);
        });
    Engine::TemplateRegistry::Register<SnakesAndLaddersFinishPopupContentWin>(
        SnakesAndLaddersFinishPopupContentWin::TemplateWin,
        [awards = std::move(awards), unavailable = std::move(unavailable)](Engine::Transform* parent) {
            return BuildWinContent(parent, awards, unavailable);
        });
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

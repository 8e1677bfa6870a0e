/*
 * Fills one page of the book for its state: a locked notice, the picture with pieces, progress bar
 * and level chain while it is being played, or the picture with its story once finished. SetData
 * is the way in; it sets what the states share and then branches to the method for the state.
 * Pictures, stories and the progress format come from `_texts`, while levels and stages come from
 * the page data. The same object serves one page after another, so each state also undoes what
 * another may have left behind.
 */
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"

#include "base/Format.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/book_story/ui/screen/EventsBookStoryScrollArea.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using State = EventsBookStoryPageState;

// Marker looks: locked, in progress, finished.
constexpr Engine::Color LockedMarker = Engine::Color::FromBytes(0xC9, 0xBE, 0xD6);
constexpr Engine::Color InProgressMarker = Engine::Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Engine::Color FinishedMarker = Engine::Color::FromBytes(0x5E, 0xB5, 0x5A);
// Fills the picture's place when the page has no sprite.
constexpr Engine::Color PlainPicture = Engine::Color::FromBytes(0x7F, 0xB7, 0xD9);

// A handle that finds nothing is passed over, here and in SetText, so a template may lack a part.
void Show(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(active);
    }
}

void SetText(const Engine::Handle<Engine::TextComponent>& text, const std::string& value) {
    if (Engine::TextComponent* found = text.Get()) {
        found->SetText(value);
    }
}

} // namespace

// Names the handles and lists of handles to the page's parts; the shown page and state and
// `_texts` are not among them.
void EventsBookStoryPageContent::DescribeCopy(Engine::CopyDescription<EventsBookStoryPageContent>& d) {
    using P = EventsBookStoryPageContent;
    d.Base<Engine::Behaviour>()
        .Reference(&P::_pageCounterText)
        .Reference(&P::_main)
        .Reference(&P::_locked)
        .Reference(&P::_picture)
        .Reference(&P::_pictureImage)
        .Reference(&P::_openingPicture)
        .Reference(&P::_pictureName)
        .Reference(&P::_pieces)
        .Reference(&P::_pieceTexts)
        .Reference(&P::_progressBar)
        .Reference(&P::_progressLine)
        .Reference(&P::_progressText)
        .Reference(&P::_separators)
        .Reference(&P::_levelsContainer)
        .Reference(&P::_markers)
        .Reference(&P::_markerTexts)
        .Reference(&P::_markerDone)
        .Reference(&P::_markerRings)
        .Reference(&P::_firstSegment)
        .Reference(&P::_lastSegment)
        .Reference(&P::_textContainer)
        .Reference(&P::_storyText)
        .Reference(&P::_storyScroll)
        .Reference(&P::_flareClip)
        .Reference(&P::_flare)
        .Reference(&P::_storyArea);
}

// Gives the first problem found as a short key, or nothing when the page is usable. Only the
// number of pieces is checked, not whether each handle finds its object.
std::optional<std::string> EventsBookStoryPageContent::IsDataValid() const {
    if (!_picture.Get()) {
        return "picture_null";
    }
    if (_pieces.empty()) {
        return "picture_pieces_null";
    }
    if (_pieces.size() != 5) {
        return "wrong_picture_pieces_count";
    }
    return std::nullopt;
}

// The two levels and the progress are used only while the page is in progress. Counter and picture
// are set for a locked page too.
void EventsBookStoryPageContent::SetData(State state, const EventsBookStoryPageData& page,
                                         std::int32_t pagesCount, std::int32_t pictureLevel,
                                         std::int32_t chainLevel, float chainProgress) {
    _shownPage = page.Index;
    _shownState = state;
    // A replay stopped mid-sweep leaves no light behind.
    HideFlare();
    // Pages count from 0 in the data and from 1 on screen: index 0 of 8 reads "1/8".
    SetText(_pageCounterText, Base::Format("{0}/{1}", page.Index + 1, pagesCount));
    ShowPicture(page);
    switch (state) {
    case State::Finished:
        SetFinishedState(page);
        break;
    case State::InProgress:
        SetInProgressState(page, pictureLevel, chainLevel, chainProgress);
        break;
    case State::Locked:
        Show(_locked, true);
        Show(_main, false);
        break;
    }
}

// Shows again what SetFinishedState hides, and hides the story.
void EventsBookStoryPageContent::SetInProgressState(const EventsBookStoryPageData& page,
                                                    std::int32_t pictureLevel, std::int32_t chainLevel,
                                                    float chainProgress) {
    Show(_locked, false);
    Show(_main, true);
    SetPictureHeight(InProgressPictureHeight);
    Show(_progressBar, true);
    ConfigurePieces(page, pictureLevel);
    ConfigureBar(page, pictureLevel);
    if (Engine::CanvasGroup* text = _textContainer.Get()) {
        text->gameObject()->SetActive(false);
    }
    Show(_levelsContainer, true);
    if (Engine::GameObject* chain = _levelsContainer.Get()) {
        // The last chapter's end shrank the chain away on this same page.
        chain->transform()->SetLocalScale({1, 1, 1});
    }
    ConfigureChain(chainLevel, chainProgress, static_cast<std::int32_t>(page.Levels.size()));
}

// The pieces are all taken off whatever their levels say, so the whole picture is seen.
void EventsBookStoryPageContent::SetFinishedState(const EventsBookStoryPageData& page) {
    Show(_locked, false);
    Show(_main, true);
    SetPictureHeight(FinishedPictureHeight);
    Show(_progressBar, false);
    for (const auto& piece : _pieces) {
        Show(piece, false);
    }
    if (Engine::CanvasGroup* text = _textContainer.Get()) {
        text->gameObject()->SetActive(true);
        // Being active is not enough for the text to be seen: the group's alpha is set as well,
        // whatever value it held before.
        text->SetAlpha(1);
    }
    SetText(_storyText, StoryOf(page.Index));
    if (Engine::TextComponent* text = _storyText.Get(); text && _texts.RightToLeft) {
        // Shaped right to left, a wrapped paragraph would start on its last
        // line: each paragraph's lines are cut again to read top to bottom,
        // the paragraphs keeping their order.
        Localization::TextComponentExt::FixArabicLines(*text, true);
    }
    // Measures the text, so it has to come after the text is set and its lines are cut.
    FitStory();
    Show(_levelsContainer, false);
}

// The story's text fills its view, and grows downwards past it as far as
// its lines need; the view then starts at the top.
void EventsBookStoryPageContent::FitStory() {
    Engine::TextComponent* text = _storyText.Get();
    if (!text || !_storyScroll.Get()) {
        return;
    }
    Engine::RectTransform* content = text->rectTransform();
    // Clears the growth left by an earlier story, which would otherwise count as part of the
    // view's height.
    content->SetSizeDelta({0, 0});
    const float shown = content->rect().height;
    const float needed = Engine::LayoutUtility::GetPreferredHeight(content);
    // A view of 300 with a text of 420 grows by 120; a text of 200 leaves it at 0, so the content
    // does not get shorter than the view.
    content->SetSizeDelta({0, std::max(0.0f, needed - shown)});
    SetScrollPosition(1);
}

// Looks from the last piece backwards for one that is switched off, which is how ConfigurePieces
// marks a won piece. Returns false, with the clip hidden, when no piece has been won.
bool EventsBookStoryPageContent::PlaceFlare() {
    Engine::GameObject* clip = _flareClip.Get();
    if (!clip) {
        return false;
    }
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
        Engine::GameObject* found = piece->Get();
        // Asks for the piece's own flag, so a hidden parent does not make a piece look won.
        if (found && !found->activeSelf()) {
            clip->transform()->SetSiblingIndex(found->transform()->GetSiblingIndex() + 1);
            clip->SetActive(true);
            return true;
        }
    }
    clip->SetActive(false);
    return false;
}

void EventsBookStoryPageContent::HideFlare() {
    if (Engine::GameObject* clip = _flareClip.Get()) {
        clip->SetActive(false);
    }
}

// Without a scroll view the answer is 1, the top, the same value FitStory starts from.
float EventsBookStoryPageContent::GetScrollPosition() const {
    const Engine::ScrollRect* scroll = _storyScroll.Get();
    return scroll ? scroll->verticalNormalizedPosition() : 1;
}

void EventsBookStoryPageContent::SetScrollPosition(float value) {
    if (Engine::ScrollRect* scroll = _storyScroll.Get()) {
        // Stops any leftover motion first, which would otherwise carry the view away from the new
        // position.
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0, value});
    }
}

void EventsBookStoryPageContent::SetPictureHeight(float height) {
    if (Engine::RectTransform* picture = _picture.Get()) {
        picture->SetSizeDelta({picture->sizeDelta().x, height});
    }
}

// Hides the pieces of stages before the current level's stage and numbers the rest with the level
// that opens them. With stages 1, 1, 2, 2, 3 and level 2 the current stage is 2: piece 0 is
// hidden, and if the last two levels open their pieces, those read "4" and "5". A page without
// levels is left as it is.
void EventsBookStoryPageContent::ConfigurePieces(const EventsBookStoryPageData& page, std::int32_t level) {
    if (page.Levels.empty()) {
        return;
    }
    // Kept inside the list so that the lookup below holds even for a level past the end. Such a
    // level gets stage 6, above all five pieces; an empty entry gets 0, which hides none.
    const std::size_t at = static_cast<std::size_t>(
        std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(page.Levels.size()) - 1));
    // Won past the page's last level, every piece is open.
    const std::uint32_t stage = level >= static_cast<std::int32_t>(page.Levels.size()) ? 6U
                                : page.Levels[at] ? page.Levels[at]->Stage
                                                  : 0U;
    int number = 1;
    for (const auto& balance : page.Levels) {
        // Stages count from 1 and pieces from 0. An empty entry is given an index past the end and
        // so skipped.
        const std::size_t piece = balance ? balance->Stage - 1 : _pieces.size();
        if (piece < _pieces.size()) {
            if (balance->Stage < stage) {
                Show(_pieces[piece], false);
            } else if (balance->OpenPiece) {
                Show(_pieces[piece], true);
                if (piece < _pieceTexts.size()) {
                    SetText(_pieceTexts[piece], std::to_string(number));
                }
            }
        }
        // Counted for empty entries too, so the number stays the level's position on the page.
        ++number;
    }
}

// Uses the same step from stage to piece as ConfigurePieces. Null means the level is out of range,
// its entry is empty or its stage has no piece.
Engine::GameObject* EventsBookStoryPageContent::PieceOfLevel(const EventsBookStoryPageData& page,
                                                             std::int32_t level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= page.Levels.size() || !page.Levels[level]) {
        return nullptr;
    }
    const std::size_t piece = page.Levels[static_cast<std::size_t>(level)]->Stage - 1;
    return piece < _pieces.size() ? _pieces[piece].Get() : nullptr;
}

void EventsBookStoryPageContent::ConfigureBar(const EventsBookStoryPageData& page, std::int32_t level) {
    const auto stops = BookScreenModel::BarStops(page.Levels);
    float sum = 0;
    for (std::size_t i = 0; i < _separators.size(); ++i) {
        Engine::RectTransform* separator = _separators[i].Get();
        if (!separator) {
            continue;
        }
        // The template has a fixed number of separators; those beyond the page's stops are
        // switched off.
        separator->gameObject()->SetActive(i < stops.size());
        if (i < stops.size()) {
            // Each percentage counts from the stop before it, so they are added up: 20 and 30 put
            // separators at 0.2 and 0.5.
            sum += stops[i].Percent * 0.01f;
            separator->SetAnchorMin({sum, 0.5f});
            separator->SetAnchorMax({sum, 0.5f});
            // The gift stays until its piece is won.
            separator->gameObject()->SetActive(level < stops[i].Levels);
        }
    }
    const auto count = static_cast<std::int32_t>(page.Levels.size());
    SetCounter(level, count);
    // Level 3 of 12 fills 0.25 of the bar. A page without levels gets 0 rather than a division by
    // zero.
    SetBarValue(count > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(count), 0.f, 1.f)
                          : 0.f);
}

void EventsBookStoryPageContent::SetCounter(std::int32_t levels, std::int32_t count) {
    SetText(_progressText, Base::Format(_texts.ProgressFormat, levels, count));
}

void EventsBookStoryPageContent::SetBarValue(float value) {
    Engine::RectTransform* line = _progressLine.Get();
    if (!line) {
        return;
    }
    // Clamped here as well, so the line cannot run past the bar whatever value is passed.
    const float shown = std::clamp(value, 0.f, 1.f);
    // At 0 the line is switched off, not left with no width. Otherwise its right anchor sets the
    // length, so no size of the bar is needed.
    line->gameObject()->SetActive(shown > 0);
    line->SetAnchorMax({shown, 1});
}

// ChainFor picks which levels the markers stand for, given how many markers the template has.
// `level` and `marker.Level` count from 0.
void EventsBookStoryPageContent::ConfigureChain(std::int32_t level, float progress, std::int32_t count) {
    const auto chain = BookScreenModel::ChainFor(level, count, static_cast<std::int32_t>(_markers.size()));
    Show(_firstSegment, chain.FirstSegment);
    Show(_lastSegment, chain.LastSegment);
    for (std::size_t i = 0; i < chain.Markers.size() && i < _markers.size(); ++i) {
        const auto& marker = chain.Markers[i];
        // A marker without its image is skipped whole, including its number, badge and ring.
        Engine::Image* image = _markers[i].Get();
        if (!image) {
            continue;
        }
        using Look = BookScreenModel::MarkerLook;
        const bool won = marker.Look == Look::Finished;
        // A won level's marker is its drawn badge alone; a template without
        // the badge keeps the plain mark.
        Engine::Image* done = i < _markerDone.size() ? _markerDone[i].Get() : nullptr;
        if (done) {
            // Tinted on each call, also while hidden, so the badge has its colour when it appears.
            done->SetColor(FinishedMarker);
            done->gameObject()->SetActive(won);
        }
        // Where there is a badge, the marker's own image stays active but fully transparent
        // beneath it.
        image->SetColor(won ? (done ? Engine::Color(0, 0, 0, 0) : FinishedMarker)
                        : marker.Look == Look::InProgress ? InProgressMarker
                                                          : LockedMarker);
        // Level 4 reads "5"; a won level's text is emptied, which also clears the number of an
        // earlier chain.
        const std::string text = won ? "" : std::to_string(marker.Level + 1);
        if (i < _markerTexts.size()) {
            SetText(_markerTexts[i], text);
        }
        if (Engine::Image* ring = i < _markerRings.size() ? _markerRings[i].Get() : nullptr) {
            // No value can mean two things: the level is not in progress, or RingValue has nothing
            // to show for it. Both switch the ring off and set its fill to 0.
            const auto value =
                marker.Look == Look::InProgress ? BookScreenModel::RingValue(progress) : std::nullopt;
            ring->gameObject()->SetActive(value.has_value());
            ring->SetFillAmount(value.value_or(0));
        }
    }
}

// Null for an index without a picture, which ShowPicture takes as its cue for the plain look.
std::shared_ptr<Engine::Sprite> EventsBookStoryPageContent::PictureOf(std::int32_t pageIndex) const {
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= _texts.Pictures.size()) {
        return nullptr;
    }
    return _texts.Pictures[static_cast<std::size_t>(pageIndex)];
}

// Gives the page's picture and the opening picture the same sprite and tint, so the two match.
void EventsBookStoryPageContent::ShowPicture(const EventsBookStoryPageData& page) {
    const std::shared_ptr<Engine::Sprite> picture = PictureOf(page.Index);
    if (Engine::Image* image = _pictureImage.Get()) {
        image->SetSprite(picture);
        // White leaves the sprite's own colours unchanged. It has to be set each time, as a page
        // without a picture may have left the plain colour here.
        image->SetColor(picture ? Engine::Color::white() : PlainPicture);
    }
    if (Engine::Image* image = _openingPicture.Get()) {
        image->SetSprite(picture);
        image->SetColor(picture ? Engine::Color::white() : PlainPicture);
    }
    // The sprite's name stands in only when there is no sprite; otherwise the text is emptied.
    SetText(_pictureName, picture ? std::string() : page.PictureSprite);
}

// An index without a story gives an empty text, so SetFinishedState still clears the story shown
// before.
std::string EventsBookStoryPageContent::StoryOf(std::int32_t pageIndex) const {
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= _texts.Stories.size()) {
        return {};
    }
    return _texts.Stories[static_cast<std::size_t>(pageIndex)];
}

} // namespace Corvane::Tallyrun::Events::BookStory

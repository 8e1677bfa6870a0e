#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "events/book_story/ui/screen/BookPagesData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::BookStory {

class EventsBookStoryScrollArea;

// One page of the book: its counter, the chapter's picture under five
// numbered pieces, the bar of levels won with a gift at each piece, the
// chain of level markers, or, once the chapter is finished, its story text;
// a locked page shows only its lock. The screen has two: the page at rest
// and the sheet that turns. Main thread.
class EventsBookStoryPageContent final : public Engine::Behaviour {
public:
    static constexpr float InProgressPictureHeight = 213;
    static constexpr float FinishedPictureHeight = 173;

    static void DescribeCopy(Engine::CopyDescription<EventsBookStoryPageContent>& d);

    // What a page shows apart from its data: the story texts by page number
    // (from 1) and whether they read right to left.
    struct Texts {
        std::vector<std::string> Stories;
        bool RightToLeft = false;
        std::string ProgressFormat = "{0}/{1}";
        // The chapters' pictures by page index; null: a plain panel with the
        // chapter's name.
        std::vector<std::shared_ptr<Engine::Sprite>> Pictures = {};
    };

    Engine::Handle<Engine::TextComponent> _pageCounterText;
    Engine::Handle<Engine::GameObject> _main;
    Engine::Handle<Engine::GameObject> _locked;
    Engine::Handle<Engine::RectTransform> _picture;
    Engine::Handle<Engine::Image> _pictureImage;
    // The picture seen through a piece as it opens.
    Engine::Handle<Engine::Image> _openingPicture;
    Engine::Handle<Engine::TextComponent> _pictureName;
    std::vector<Engine::Handle<Engine::GameObject>> _pieces;
    // A light that sweeps over the picture after a replay opened pieces:
    // its clip goes just above the last piece opened, the flare moves in it.
    Engine::Handle<Engine::GameObject> _flareClip;
    Engine::Handle<Engine::RectTransform> _flare;
    std::vector<Engine::Handle<Engine::TextComponent>> _pieceTexts;
    Engine::Handle<Engine::GameObject> _progressBar;
    Engine::Handle<Engine::RectTransform> _progressLine;
    Engine::Handle<Engine::TextComponent> _progressText;
    std::vector<Engine::Handle<Engine::RectTransform>> _separators;
    Engine::Handle<Engine::GameObject> _levelsContainer;
    std::vector<Engine::Handle<Engine::Image>> _markers;
    std::vector<Engine::Handle<Engine::TextComponent>> _markerTexts;
    // One per marker; the drawn done badge, shown on a won level's marker.
    std::vector<Engine::Handle<Engine::Image>> _markerDone;
    // One per marker; shown round the level in progress, filled by its progress.
    std::vector<Engine::Handle<Engine::Image>> _markerRings;
    Engine::Handle<Engine::GameObject> _firstSegment;
    Engine::Handle<Engine::GameObject> _lastSegment;
    Engine::Handle<Engine::CanvasGroup> _textContainer;
    Engine::Handle<Engine::TextComponent> _storyText;
    // The story's scroll view; a story taller than it scrolls from its top.
    Engine::Handle<Engine::ScrollRect> _storyScroll;
    Engine::Handle<EventsBookStoryScrollArea> _storyArea;

    // "picture_null", "picture_pieces_null" or "wrong_picture_pieces_count"
    // (a picture has five pieces); none when the page can show a chapter.
    std::optional<std::string> IsDataValid() const;
    void SetTexts(Texts texts) { _texts = std::move(texts); }
    // `pictureLevel` places the pieces and `chainLevel` the chain and bar,
    // so that a replay shows the pieces as they were while the chain moves on.
    void SetData(EventsBookStoryPageState state, const EventsBookStoryPageData& page, std::int32_t pagesCount,
                 std::int32_t pictureLevel, std::int32_t chainLevel, float chainProgress);
    void SetData(const EventsBookStoryPageData& page, std::int32_t pagesCount, std::int32_t level,
                 float progress) {
        SetData(page.State, page, pagesCount, level, level, progress);
    }
    void SetBarValue(float value);
    void SetCounter(std::int32_t levels, std::int32_t count);
    // The piece at `position` of the chapter's levels, or null.
    Engine::GameObject* PieceOfLevel(const EventsBookStoryPageData& page, std::int32_t level) const;
    // The story text of a finished page.
    std::string StoryOf(std::int32_t pageIndex) const;
    // The chapter's picture of a page, or null.
    std::shared_ptr<Engine::Sprite> PictureOf(std::int32_t pageIndex) const;
    void SetPictureHeight(float height);
    // Shows the flare over the last piece opened; false, with it hidden,
    // when no piece is open.
    bool PlaceFlare();
    void HideFlare();
    // The story view's vertical position, 1 at the top.
    float GetScrollPosition() const;
    void SetScrollPosition(float value);
    std::int32_t ShownPage() const { return _shownPage; }
    EventsBookStoryPageState ShownState() const { return _shownState; }

private:
    void SetInProgressState(const EventsBookStoryPageData& page, std::int32_t pictureLevel,
                            std::int32_t chainLevel, float chainProgress);
    void SetFinishedState(const EventsBookStoryPageData& page);
    void ConfigurePieces(const EventsBookStoryPageData& page, std::int32_t level);
    void ConfigureBar(const EventsBookStoryPageData& page, std::int32_t level);
    void ConfigureChain(std::int32_t level, float progress, std::int32_t count);
    void FitStory();
    void ShowPicture(const EventsBookStoryPageData& page);

    Texts _texts;
    std::int32_t _shownPage = -1;
    EventsBookStoryPageState _shownState = EventsBookStoryPageState::Locked;
};

} // namespace Corvane::Tallyrun::Events::BookStory

// The book screen's page turns and the replay of won levels, as tween
// sequences on the window's own timeline.
#include "core/log/CDebug.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/screen/EventsBookStoryBookAnimation.h"
#include "events/book_story/ui/screen/EventsBookStoryPageContent.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using State = EventsBookStoryPageState;
using Engine::Tweens::NewSequence;

void SetButtonActive(const Engine::Handle<Engine::Button>& button, bool active) {
    if (Engine::Button* found = button.Get()) {
        found->gameObject()->SetActive(active);
    }
}

// Unlike SetButtonActive, this leaves the button on screen and only stops it from responding. The
// replay uses it for the main and info buttons, while the page arrows are hidden outright.
void SetButtonInteractable(const Engine::Handle<Engine::Button>& button, bool interactable) {
    if (Engine::Button* found = button.Get()) {
        found->SetInteractable(interactable);
    }
}

} // namespace

// Also puts away the tutorial hand. The flip sound started here is stopped by the closing callback
// of CreateFlip. Without a Ui nothing happens, the hand included.
void EventsBookStoryScreenController::PlayTurnSounds() {
    if (!_settings.Ui) {
        return;
    }
    _settings.Ui->PlayClickSound();
    StopTutorialHand();
    if (EventsBookStoryController* module = _settings.Ui->Controller()) {
        module->Sounds().PlayFlipAnimationSound();
    }
}

// Builds one page turn and returns it for the caller to append; toRight means going on to the next
// page. With checkBusy it serves a button and claims _isFlipping at once; without it the turn is a
// step queued in a replay. A busy book or one without a width yields an empty sequence, so
// callbacks the caller appends after it still run.
Engine::Sequence EventsBookStoryScreenController::CreateFlip(bool toRight, bool checkBusy) {
    Engine::Sequence sequence = NewSequence();
    if (checkBusy && _isFlipping) {
        return sequence;
    }
    EventsBookStoryBookAnimation* curl = _bookAnimation.Get();
    if (curl) {
        curl->Setup();
    }
    // The arc depends on the panel's current size, so it is worked out for each turn, after Setup.
    // No arc means no turn, and the warning is logged once per screen object.
    const auto arc = curl ? BookScreenModel::FlipArc::ForPanel(curl->Width(), curl->Height()) : std::nullopt;
    if (!arc) {
        // Laid out with no width, the book has nothing to turn over.
        if (!std::exchange(_reportedNoWidth, true)) {
            Log::CDebug::LogWarning("book screen: the book has no width, so no page turns");
        }
        return sequence;
    }
    const Engine::Handle<EventsBookStoryBookAnimation> handle = _bookAnimation;
    // The two directions run over the same arc, mirrored in x. With Xl at 300, a turn to the right
    // moves x from 300 to -300 and a turn to the left from -300 to 300.
    const float from = toRight ? arc->Xl : -arc->Xl;
    const auto start = [handle, toRight, from, arc = *arc] {
        if (EventsBookStoryBookAnimation* found = handle.Get()) {
            if (toRight) {
                found->DragRightPageToPoint({from, arc.Y(from)});
            } else {
                found->DragLeftPageToPoint({from, arc.Y(from)});
            }
        }
    };
    // Both branches begin the drag ahead of the first update from the tween below. Starting it
    // while the replay is still being built would lift the sheet before the earlier steps had
    // played.
    if (checkBusy) {
        // A turn asked for by a button starts at once; one inside the
        // replay starts when the replay reaches it.
        _isFlipping = true;
        start();
    } else {
        sequence.AppendCallback(start);
    }
    // Only x is tweened; y comes from the arc at each x, so the page corner follows the curve. The
    // handle is looked up on every update, and the update is skipped when the book is gone.
    sequence.Append(Engine::Tweens::Value(from, -from, FlipDuration, [handle, arc = *arc, toRight](float x) {
                        EventsBookStoryBookAnimation* found = handle.Get();
                        if (!found) {
                            return;
                        }
                        if (toRight) {
                            found->UpdateBookRtlToPoint({x, arc.Y(x)});
                        } else {
                            found->UpdateBookLtrToPoint({x, arc.Y(x)});
                        }
                    }).SetEase(Engine::Ease::Linear));
    // The page is released in the mode matching its drag, and only then is the book free for
    // another turn. StopAllAnimations clears _isFlipping itself, because killing the sequence
    // early skips this callback.
    sequence.AppendCallback([this, handle, toRight] {
        if (EventsBookStoryBookAnimation* found = handle.Get()) {
            found->ReleasePageWithoutAnimation(toRight ? FlipMode::RightToLeft : FlipMode::LeftToRight);
        }
        _isFlipping = false;
        if (_settings.Ui && _settings.Ui->Controller()) {
            _settings.Ui->Controller()->Sounds().StopFlipAnimationSound();
        }
    });
    return sequence;
}

// Expects the caller to have set OpenPageIndex and filled the sheet already. The buttons stay
// unsubscribed until the closing callback, which also refreshes the main button and the page
// arrows for the new index.
void EventsBookStoryScreenController::PlayTurn(bool toRight) {
    if (_isFlipping) {
        return;
    }
    UnsubscribeButtons(true);
    Engine::Sequence sequence = NewSequence();
    sequence.Append(CreateFlip(toRight, true));
    sequence.AppendCallback([this, toRight] {
        // Going back, the sheet brings in the earlier page, so the page at rest has to keep the
        // old one until the sheet covers it. Going forward, the caller has already put the new
        // page under the sheet.
        if (!toRight) {
            SetPage(_staticPageContent.Get(), _pagesData.OpenPageIndex);
        }
        UpdateMainButton();
        // Arrow moves left from an earlier turn are finished first, so that two sequences do not
        // drive the same buttons.
        _pageButtons.Kill(true);
        _pageButtons = CreateUpdatePageButtons(_pagesData.OpenPageIndex);
        _pageButtons.SetLink(gameObject());
        // The flag is read when the turn ends, not when it starts, so buttons unsubscribed for
        // good in the meantime are not hooked up again.
        if (_subscribed) {
            SubscribeButtons();
        }
    });
    sequence.SetLink(gameObject());
    _currentSequence = sequence;
}

// Does nothing on page 0 or during a turn. The sheet gets the earlier page; the page at rest
// changes when PlayTurn ends.
void EventsBookStoryScreenController::FlipToLeft() {
    if (_isFlipping || _pagesData.OpenPageIndex <= 0) {
        return;
    }
    --_pagesData.OpenPageIndex;
    SetPage(_animatedPageContent.Get(), _pagesData.OpenPageIndex);
    PlayTurn(false);
    _pageJustFinished = false;
}

// The sheet takes the page being left and the page at rest takes the one being uncovered, both
// before the turn starts.
void EventsBookStoryScreenController::FlipToRight() {
    if (_isFlipping) {
        return;
    }
    // The index is not advanced here. If page 2 was just finished, OpenPageIndex is already 3, so
    // the sheet gets 2 and the page at rest gets 3. Advancing as in the other branch would skip a
    // chapter.
    if (_pageJustFinished) {
        // The open page already names the next chapter.
        SetPage(_animatedPageContent.Get(), _pagesData.OpenPageIndex - 1);
        SetPage(_staticPageContent.Get(), _pagesData.OpenPageIndex);
    } else {
        if (_pagesData.HasReachedUpBorder(_pagesData.OpenPageIndex)) {
            return;
        }
        SetPage(_animatedPageContent.Get(), _pagesData.OpenPageIndex);
        ++_pagesData.OpenPageIndex;
        SetPage(_staticPageContent.Get(), _pagesData.OpenPageIndex);
    }
    _pageJustFinished = false;
    PlayTurn(true);
}

// Reaches the page in progress in a single turn, however far away it is: from page 5 to page 2 the
// pages between are not shown. A negative index means there is no such page, and nothing happens.
void EventsBookStoryScreenController::FlipToCurrentPage() {
    const std::int32_t inProgress = _pagesData.GetPageInProgressIndex();
    if (_isFlipping || inProgress < 0 || inProgress == _pagesData.OpenPageIndex) {
        return;
    }
    if (inProgress < _pagesData.OpenPageIndex) {
        _pagesData.OpenPageIndex = inProgress;
        SetPage(_animatedPageContent.Get(), inProgress);
        PlayTurn(false);
        return;
    }
    SetPage(_animatedPageContent.Get(), _pagesData.OpenPageIndex);
    _pagesData.OpenPageIndex = inProgress;
    SetPage(_staticPageContent.Get(), inProgress);
    PlayTurn(true);
}

// Leaves the book still and ready for another turn. The sequence goes first, so that it no longer
// drives the sheet when the sheet is laid back. The piece opening is hidden here because its own
// closing callback was dropped with the sequence.
void EventsBookStoryScreenController::StopAllAnimations() {
    // An interrupted replay's end, and its popups, do not come.
    _currentSequence.Kill(false);
    // The page buttons end where their moves go.
    _pressAnimation.Kill(true);
    _pageButtons.Kill(true);
    if (EventsBookStoryBookAnimation* curl = _bookAnimation.Get()) {
        curl->StopAllAnimations();
        // A turn cut short lays its pages back as they were.
        if (curl->IsDragging()) {
            curl->ReleasePageWithoutAnimation(curl->Mode());
        }
    }
    _isFlipping = false;
    if (Engine::CanvasGroup* opening = _pieceOpening.Get()) {
        opening->gameObject()->SetActive(false);
    }
}

// Builds the whole replay as one sequence from the plan PlanReplay makes out of the last seen page
// and level. Page contents are set in callbacks, so each page is filled when its step is reached.
// Input stays off until the sequence completes.
void EventsBookStoryScreenController::PlayProgressAnimation(bool completed, bool fast) {
    SetButtonActive(_prevPageButton, false);
    SetButtonActive(_nextPageButton, false);
    SetButtonInteractable(_mainButton, false);
    SetButtonInteractable(_infoButton, false);
    UnsubscribeButtons(true);
    const auto plan = BookScreenModel::PlanReplay(_pagesData, _prevCurrentPageIndex,
                                                  _prevCurrentLevelIndexOnPage, completed);
    Engine::Sequence sequence = NewSequence();
    sequence.AppendInterval(0.3f);
    const std::int32_t count = _pagesData.PagesCount();
    for (const auto& step : plan.Pages) {
        const std::int32_t index = step.PageIndex;
        // The pieces start at step.Prev, as the player last saw them, while the chain already
        // stands at step.Current. The bar and the openings that follow bring the picture up to
        // date.
        sequence.AppendCallback([this, step, count] {
            if (EventsBookStoryPageContent* content = _staticPageContent.Get()) {
                content->SetData(State::InProgress,
                                 _pagesData.Pages[static_cast<std::size_t>(step.PageIndex)], count, step.Prev,
                                 step.Current, step.Progress);
            }
        });
        if (step.TurnBefore) {
            // The sheet is dressed as the preceding page at its last level with full progress,
            // since that is the page being turned away. A step with TurnBefore therefore needs an
            // index of at least 1.
            sequence.AppendCallback([this, index] {
                if (EventsBookStoryPageContent* sheet = _animatedPageContent.Get()) {
                    const auto& before = _pagesData.Pages[static_cast<std::size_t>(index - 1)];
                    sheet->SetData(before.State, before, _pagesData.PagesCount(),
                                   static_cast<std::int32_t>(before.Levels.size()) - 1,
                                   static_cast<std::int32_t>(before.Levels.size()) - 1, 1);
                }
            });
            sequence.Append(CreateFlip(true, false));
        }
        if (!fast) {
            sequence.AppendInterval(0.2f);
        }
        // Levels in Pieces count from 0, while the bar counts levels won, hence the + 1. With Prev
        // 2, Pieces 3 and 6 and Current 8, the bar runs 2 to 4, piece 3 opens, it runs 4 to 7,
        // piece 6 opens, and it ends with 7 to 8.
        std::int32_t last = step.Prev;
        for (const std::int32_t level : step.Pieces) {
            AppendBar(sequence, index, last, level + 1, fast);
            AppendPieceOpening(sequence, index, level, fast);
            last = level + 1;
        }
        if (last < step.Current) {
            AppendBar(sequence, index, last, step.Current, fast);
        }
        if (step.Finishes) {
            AppendChapterEnd(sequence, index, fast);
        } else {
            sequence.Append(CreateFlare());
        }
    }
    // Set while the replay is being built, not when it ends, because UpdateMainButton and the
    // arrow states below are worked out right away. FlipToRight relies on it later.
    _pageJustFinished = plan.PageJustFinished;
    UpdateMainButton();
    const bool low = _pagesData.HasReachedLowBorder(_pagesData.OpenPageIndex);
    const bool up = _pagesData.HasReachedUpBorder(_pagesData.OpenPageIndex);
    // After a chapter is finished with more to come, the back arrow stays hidden, so that the way
    // on is forward.
    const bool onlyNext = _pageJustFinished && !_pagesData.HasFinishedAllPages();
    sequence.AppendCallback([this, low, up, onlyNext] {
        SetButtonActive(_prevPageButton, !onlyNext && !low);
        SetButtonActive(_nextPageButton, !up);
    });
    sequence.OnComplete([this] {
        SetButtonInteractable(_mainButton, true);
        SetButtonInteractable(_infoButton, true);
        if (_subscribed) {
            SubscribeButtons();
        }
        AfterReplay();
    });
    sequence.SetLink(gameObject());
    _currentSequence = sequence;
}

// At most one popup opens: the avatar reward is tried only when the win popup did not open.
void EventsBookStoryScreenController::AfterReplay() {
    BookStoryEvent* event = Event();
    if (event && !TryOpenWinPopup()) {
        _settings.Ui->Popups().TryOpenRewardAvatarPopup(*event, "ge_screen", true);
    }
}

// Queues the bar's run from one count of levels won to another. The counter jumps to the new count
// before the bar moves. A page without levels is skipped, which also keeps the division below from
// dividing by zero.
void EventsBookStoryScreenController::AppendBar(Engine::Sequence& sequence, std::int32_t pageIndex,
                                                std::int32_t from, std::int32_t to, bool fast) {
    const auto content = _staticPageContent;
    const auto& page = _pagesData.Pages[static_cast<std::size_t>(pageIndex)];
    const auto levels = static_cast<std::int32_t>(page.Levels.size());
    if (levels == 0) {
        return;
    }
    sequence.AppendCallback([content, to, levels] {
        if (EventsBookStoryPageContent* found = content.Get()) {
            found->SetCounter(to, levels);
        }
    });
    // The bar's value is a fraction of the chapter: with 10 levels, going from 2 to 4 moves it
    // from 0.2 to 0.4.
    const float share = 1.f / static_cast<float>(levels);
    sequence.Append(Engine::Tweens::Value(static_cast<float>(from) * share, static_cast<float>(to) * share,
                                          0.3f, [content](float value) {
                                              if (EventsBookStoryPageContent* found = content.Get()) {
                                                  found->SetBarValue(value);
                                              }
                                          }));
    // The gift of a piece reached pops and goes.
    sequence.AppendCallback([content, pageIndex, from, to, fast, this] {
        EventsBookStoryPageContent* found = content.Get();
        if (!found) {
            return;
        }
        const auto& stops =
            BookScreenModel::BarStops(_pagesData.Pages[static_cast<std::size_t>(pageIndex)].Levels);
        for (std::size_t i = 0; i < stops.size() && i < found->_separators.size(); ++i) {
            Engine::RectTransform* gift = found->_separators[i].Get();
            // The range leaves out its start and includes its end, so a gift at 4 pops on the run
            // from 2 to 4 and not again on the run from 4 to 7. The loop stops at the first match,
            // so one run pops one gift.
            if (gift && stops[i].Levels > from && stops[i].Levels <= to) {
                Engine::Sequence bounce = NewSequence();
                bounce.Append(Engine::Tweens::LocalScale(gift, 1.5f, fast ? 0.3f : 0.4f));
                bounce.Append(Engine::Tweens::LocalScale(gift, 0.f, fast ? 0.2f : 0.3f));
                bounce.AppendCallback([gift] {
                    gift->gameObject()->SetActive(false);
                    // The scale is restored once the gift is hidden, so that it has its full size
                    // when it is next shown.
                    gift->SetLocalScale({1, 1, 1});
                });
                break;
            }
        }
    });
    // The gift's bounce is a sequence of its own that the replay does not wait for. This pause of
    // 0.7 s matches its 0.4 s growth and 0.3 s shrinking; the fast replay moves on without it.
    if (!fast) {
        sequence.AppendInterval(0.7f);
    }
}

// Queues the opening of the piece at a level: a cut-out of the picture shrinks onto the piece
// while growing opaque, then both are hidden and the page's own picture shows there. A level with
// no piece adds nothing.
void EventsBookStoryScreenController::AppendPieceOpening(Engine::Sequence& sequence, std::int32_t pageIndex,
                                                         std::int32_t level, bool fast) {
    EventsBookStoryPageContent* content = _staticPageContent.Get();
    Engine::CanvasGroup* opening = _pieceOpening.Get();
    Engine::GameObject* piece =
        content ? content->PieceOfLevel(_pagesData.Pages[static_cast<std::size_t>(pageIndex)], level)
                : nullptr;
    if (!piece || !opening) {
        return;
    }
    const float duration = fast ? 0.3f : 0.7f;
    Engine::Sequence open = NewSequence();
    open.AppendInterval(fast ? 0.f : 0.5f);
    // The cut-out of the picture starts large and faint over its piece.
    Engine::Image* picture = _pieceOpeningPicture.Get();
    // One opening object serves all the pieces, so it is placed when its turn comes; placed while
    // building, it would end up at the last piece. It takes the piece's parent first, since the
    // anchors and position copied after that are relative to the parent.
    open.AppendCallback([piece, opening, picture] {
        Engine::RectTransform* target = piece->rectTransform();
        Engine::RectTransform* mask = opening->rectTransform();
        mask->SetParent(target->parent(), false);
        mask->SetAnchorMin(target->anchorMin());
        mask->SetAnchorMax(target->anchorMax());
        mask->SetPivot(target->pivot());
        mask->SetSizeDelta(target->sizeDelta());
        mask->SetAnchoredPosition(target->anchoredPosition());
        mask->SetLocalScale({2, 2, 1});
        // The picture behind the shape lies where the page's picture does.
        auto* parent = dynamic_cast<Engine::RectTransform*>(target->parent());
        if (picture && parent) {
            const Engine::Rect area = parent->rect();
            Engine::RectTransform* shown = picture->rectTransform();
            shown->SetSizeDelta({area.width, area.height});
            // The pivot becomes the piece's place as a fraction of the picture, so that at
            // position 0 and full scale the cut-out lines up with the page. In a 400 by 200 area
            // with a central pivot, a piece at (100, -50) gives (0.75, 0.25). An empty area would
            // divide by zero.
            if (area.width > 0 && area.height > 0) {
                const Engine::Vector3 at = target->localPosition();
                shown->SetPivot(
                    {at.x / area.width + parent->pivot().x, at.y / area.height + parent->pivot().y});
            }
            shown->SetLocalPosition({0, 0, 0});
        }
        opening->SetAlpha(0.3f);
        opening->gameObject()->SetActive(true);
    });
    open.Append(Engine::Tweens::LocalScale(opening->rectTransform(), 1.f, duration));
    open.Join(Engine::Tweens::Alpha(opening, 1.f, duration));
    open.AppendCallback([piece, opening] {
        piece->SetActive(false);
        opening->gameObject()->SetActive(false);
    });
    // The fast replay runs the opening alongside the step before it instead of queuing it behind.
    if (fast) {
        sequence.Join(open);
    } else {
        sequence.Append(open);
    }
}

// The flare sweeps from the picture's left into its middle over 0.5 s, then
// goes out.
Engine::Sequence EventsBookStoryScreenController::CreateFlare() {
    Engine::Sequence flare = Engine::Tweens::NewSequence();
    const auto handle = _staticPageContent;
    // The flare is placed when it plays, because it belongs over the last piece opened and the
    // replay opens pieces before it.
    flare.AppendCallback([handle] {
        if (EventsBookStoryPageContent* found = handle.Get()) {
            found->PlaceFlare();
        }
    });
    flare.Append(Engine::Tweens::Value(-407.f, 0.f, 0.5f, [handle](float x) {
        EventsBookStoryPageContent* found = handle.Get();
        if (Engine::RectTransform* light = found ? found->_flare.Get() : nullptr) {
            light->SetAnchoredPosition({x, light->anchoredPosition().y});
        }
    }));
    flare.AppendCallback([handle] {
        if (EventsBookStoryPageContent* found = handle.Get()) {
            found->HideFlare();
        }
    });
    return flare;
}

// Turns the page at rest from its level chain to its story: the picture shrinks while the chain
// scales away and the flare sweeps, then the finished page is set and its text fades in.
void EventsBookStoryScreenController::AppendChapterEnd(Engine::Sequence& sequence, std::int32_t pageIndex,
                                                       bool fast) {
    EventsBookStoryPageContent* content = _staticPageContent.Get();
    if (!content) {
        return;
    }
    const auto handle = _staticPageContent;
    sequence.Append(Engine::Tweens::Value(EventsBookStoryPageContent::InProgressPictureHeight,
                                          EventsBookStoryPageContent::FinishedPictureHeight, 0.5f,
                                          [handle](float height) {
                                              if (EventsBookStoryPageContent* found = handle.Get()) {
                                                  found->SetPictureHeight(height);
                                              }
                                          }));
    if (Engine::GameObject* chain = content->_levelsContainer.Get()) {
        sequence.Join(Engine::Tweens::LocalScale(chain->transform(), 0.f, fast ? 0.2f : 0.3f));
    }
    sequence.Join(CreateFlare());
    // The story fades in over the chain's place.
    sequence.AppendCallback([this, handle, pageIndex] {
        if (EventsBookStoryPageContent* found = handle.Get()) {
            found->SetData(State::Finished, _pagesData.Pages[static_cast<std::size_t>(pageIndex)],
                           _pagesData.PagesCount(), 0, 0, 1);
            // Cleared in the same callback that shows the finished page, or the story would appear
            // in full before its fade begins.
            if (Engine::CanvasGroup* text = found->_textContainer.Get()) {
                text->SetAlpha(0);
            }
        }
    });
    if (Engine::CanvasGroup* text = content->_textContainer.Get()) {
        sequence.Append(Engine::Tweens::Alpha(text, 1.f, fast ? 0.4f : 0.3f));
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory

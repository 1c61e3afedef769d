/*
 * Builds a scrolling gallery with one room per list entry, opens exhibits by the number of stars
 * found and remembers which ones the player has seen. Win_Gallery::Show has the controller build
 * the rooms before it asks for the curtains, and the second curtain callback scrolls to the first
 * room with something new. Whether an exhibit is new travels up as the return value of Setup, from
 * exhibit to room to controller. When the pager settles on a page, that room's exhibits record
 * themselves as shown in GalleryStorage, which the next build reads.
 */
#include "game/menus/Gallery.h"

#include "engine/core/Log.h"
using engine::Log;

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/IRoomController.h"
#include "game/level/IChaptersSettings.h"
#include "game/menus/GalleryStorage.h"
#include "game/menus/MenuTools.h"
#include "game/menus/ScrollController.h"
#include "game/menus/UIX.h"

void Exhibit::describeRecord(engine::RecordSchema<Exhibit>& s) {
    s.field("exhibitType", &Exhibit::exhibitType).field("sprite", &Exhibit::sprite).field("stars", &Exhibit::stars);
}

void ExhibitRoom::describeRecord(engine::RecordSchema<ExhibitRoom>& s) {
    s.field("exhibitL", &ExhibitRoom::exhibitL).field("exhibitR", &ExhibitRoom::exhibitR);
}

void GalleryList::describe(engine::Schema& s) { s.field("exhibitRooms", &GalleryList::exhibitRooms); }
ENGINE_REGISTER(GalleryList)

namespace {
// Can be null, so the callers here test it before asking for a service.
IGameManager* Services() { return GameManager::Existing(); }
GalleryStorage* Store() {
    IGameManager* gm = Services();
    return gm ? gm->GalleryStorage() : nullptr;
}
void TurnBack(bool on) {
    IGameManager* gm = Services();
    if (IRoomController* rooms = gm ? gm->RoomController() : nullptr) rooms->TurnBackButton(on);
}
// Accepts null, so a child that Find does not deliver is skipped.
void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

// ---- button --------------------------------------------------------------------------------

void GalleryButton::describe(engine::Schema& s) { s.method("GoToGallery", &GalleryButton::GoToGallery); }
ENGINE_REGISTER(GalleryButton)

void GalleryButton::GoToGallery() {
    IGameManager* gm = Services();
    if (::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr) tools->LoadGallery();
}

// ---- exhibit -------------------------------------------------------------------------------

void GalleryExhibit::describe(engine::Schema& s) {
    s.field("lampRoot", &GalleryExhibit::lampRoot)
        .field("picRoot", &GalleryExhibit::picRoot)
        .field("statueRoot", &GalleryExhibit::statueRoot)
        .field("newLabel", &GalleryExhibit::newLabel)
        .field("exhibit", &GalleryExhibit::exhibit);
}
ENGINE_REGISTER(GalleryExhibit)

bool GalleryExhibit::Setup(const Exhibit& e, bool isOpened) {
    // Both members must be set before UpdateExhibit, which draws from them.
    exhibit = e;
    opened = isOpened;
    UpdateExhibit();
    return showNew;
}

// Shows either the picture or the statue root, and inside it either "Opened" with the sprite or
// "Closed" with the star price. The children are found by name, so renaming them in the prefab
// breaks the link without an error.
void GalleryExhibit::UpdateExhibit() {
    if (engine::Transform* lamps = MenuTools::TransformOf(lampRoot)) {
        SetActive(lamps->Find("lampOn"), opened);
        SetActive(lamps->Find("lampOff"), !opened);
    }
    const bool picture = exhibit.exhibitType == ExhibitType::picture;
    SetActive(MenuTools::TransformOf(picRoot), picture);
    SetActive(MenuTools::TransformOf(statueRoot), !picture);
    engine::Transform* visible = MenuTools::TransformOf(picture ? picRoot : statueRoot);
    if (visible) {
        engine::Transform* shown = visible->Find("Opened");
        engine::Transform* closed = visible->Find("Closed");
        if (opened) {
            if (auto* image = shown ? shown->gameObject()->GetComponent<engine::Image>() : nullptr) image->SetSprite(exhibit.sprite);
        } else {
            // The number sits one level deeper for pictures than for statues.
            engine::Transform* label = visible->Find(picture ? "Closed/StarPanel/StarsNum" : "Closed/StarsNum");
            if (auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr)
                text->text = std::to_string(exhibit.stars);
            UIX::UpdateLayout(visible);
        }
        SetActive(shown, opened);
        SetActive(closed, !opened);
    }
    // A closed exhibit never reaches the storage test, so it is not compared with the seen state.
    if (!opened) return;
    GalleryStorage* store = Store();
    // The star count is the key of the stored state, so exhibits with equal counts share one.
    // Without a storage an opened exhibit counts as new.
    showNew = !store || store->GetExhibitState(exhibit.stars) != GalleryStorage::ExhibitStates::shown;
    if (engine::GameObject* label = newLabel.get()) label->SetActive(showNew);
}

// Records the state only. showNew and the label stay as they are, so the mark remains visible
// until the exhibit is set up again.
void GalleryExhibit::ExhibitIsShown() {
    if (!showNew) return;
    if (GalleryStorage* store = Store()) store->SetExhbitState(exhibit.stars, GalleryStorage::ExhibitStates::shown);
}

// ---- room ----------------------------------------------------------------------------------

void GalleryRoom::describe(engine::Schema& s) {
    s.field("galleryExhibits", &GalleryRoom::galleryExhibits)
        .field("leftSpace", &GalleryRoom::leftSpace)
        .field("rightSpace", &GalleryRoom::rightSpace);
}
ENGINE_REGISTER(GalleryRoom)

bool GalleryRoom::Setup(const ExhibitRoom& room, RoomPlace place, int found) {
    // Must be set before the loop, since SetupExhibit compares against it.
    allFoundStars = found;
    bool anyNew = false;
    // Slot 0 takes the left exhibit and slot 1 the right, so the order of galleryExhibits in the
    // prefab matters.
    const Exhibit* exhibits[2] = {&room.exhibitL, &room.exhibitR};
    for (size_t i = 0; i < 2; ++i) {
        GalleryExhibit* slot = i < galleryExhibits.size() ? galleryExhibits[i].get() : nullptr;
        if (!slot) {
            Log::Error("GalleryRoom on {0}: no exhibit slot {1}", gameObject()->name(), i);
            continue;
        }
        // The call stands left of the || so that it runs even when the first exhibit was new;
        // swapped, the second slot would then stay unfilled.
        anyNew = SetupExhibit(*exhibits[i], slot) || anyNew;
    }
    // Each end room shows the space on its own side, and a middle room shows neither.
    if (engine::GameObject* left = leftSpace.get()) left->SetActive(place == RoomPlace::leftSide);
    if (engine::GameObject* right = rightSpace.get()) right->SetActive(place == RoomPlace::rightSide);
    return anyNew;
}

bool GalleryRoom::SetupExhibit(const Exhibit& e, GalleryExhibit* slot) {
    // The threshold is inclusive: an exhibit for 10 stars opens at 10 and stays closed at 9.
    return slot->Setup(e, allFoundStars >= e.stars);
}

// ---- controller ----------------------------------------------------------------------------

void GalleryController::describe(engine::Schema& s) {
    s.field("galleryList", &GalleryController::galleryList)
        .field("scrollController", &GalleryController::scrollController)
        .field("roomPrefab", &GalleryController::roomPrefab)
        .field("starCountText", &GalleryController::starCountText)
        .method("OnOpenCurtains", &GalleryController::OnOpenCurtains);
}
ENGINE_REGISTER(GalleryController)

void GalleryController::OnDestroy() {
    // Ends the subscription made in Setup, so the pager does not call a destroyed controller.
    if (ScrollController* pager = scrollController.get()) pager->onChangePageEnd.remove(this, &GalleryController::OnChangePageEnd);
}

// Stores the found stars for the rooms and shows them against the total, for example "12/90". A
// missing service counts as 0.
void GalleryController::SetupAllStarsCounter() {
    IGameManager* gm = Services();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    IChaptersSettings* chapters = gm ? gm->ChaptersSettings() : nullptr;
    allFoundStars = tools ? tools->GetAllFoundStars() : 0;
    if (engine::Text* counter = starCountText.get())
        counter->text = std::to_string(allFoundStars) + "/" + std::to_string(chapters ? chapters->GetAllStars() : 0);
}

void GalleryController::Setup() {
    // Comes first because the rooms below are opened by the allFoundStars it stores.
    SetupAllStarsCounter();
    ScrollController* pager = scrollController.get();
    engine::ScrollRect* view = pager ? pager->GetScroll() : nullptr;
    engine::Transform* content = view ? MenuTools::TransformOf(view->content) : nullptr;
    GalleryList* list = galleryList.get();
    // The list set on the component wins; the resource is loaded only when there is none.
    if (!list) list = engine::Resources::Load<GalleryList>("Gallery/GalleryList");
    if (!pager || !content || !list || !roomPrefab) {
        Log::Error("GalleryController on {0}: a pager with content, a room template and the gallery list are needed",
                   gameObject()->name());
        return;
    }
    // The window may be shown again from its pool: the rooms of the last showing go first.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Engine::current().DestroyImmediate(content->GetChild(i)->gameObject());
    // -1 means that no room has a new exhibit. It is reset here so that a result from the last
    // showing cannot steer the scroll.
    pageWithFirstNewExhibit = -1;
    const int rooms = int(list->exhibitRooms.size());
    for (int i = 0; i < rooms; ++i) {
        engine::GameObject* copy = engine::Instantiate(roomPrefab.get(), content, false);
        // The copy takes over the template's active state, which may be off.
        copy->SetActive(true);
        auto* room = copy->GetComponent<GalleryRoom>();
        // The copy stays in the content even without a GalleryRoom, so page numbers still match
        // positions in the list.
        if (!room) continue;
        // Three rooms become left, middle and right. The test for the last room comes first, so a
        // single room is the right side.
        const auto place = i == rooms - 1 ? GalleryRoom::RoomPlace::rightSide
                         : i > 0          ? GalleryRoom::RoomPlace::middle
                                          : GalleryRoom::RoomPlace::leftSide;
        // Setup stands before the && so that every room is filled; after it, rooms behind the
        // first new one would stay unset. Only the first new room is kept.
        if (room->Setup(list->exhibitRooms[size_t(i)], place, allFoundStars) && pageWithFirstNewExhibit < 0) {
            Log::Info("Есть комната с новым экспонатом:{0}", i);
            pageWithFirstNewExhibit = i;
        }
    }
    // Setup runs at each showing, and the flag keeps the handler from being added again.
    if (!subscribed_) {
        pager->onChangePageEnd.add(this, &GalleryController::OnChangePageEnd);
        subscribed_ = true;
    }
    // Called after the loop, when the content holds all the rooms.
    pager->SetupComplete();
}

void GalleryController::OnOpenCurtains() {
    if (pageWithFirstNewExhibit < 0) return;
    Log::Info("Скроллим...");
    // Uses the page found by Setup, so it has to run after it.
    if (ScrollController* pager = scrollController.get()) pager->GoToPage(pageWithFirstNewExhibit);
}

// Pages and children of the content share one index, because Setup adds the rooms in list order.
void GalleryController::OnChangePageEnd(int page) {
    ScrollController* pager = scrollController.get();
    engine::ScrollRect* view = pager ? pager->GetScroll() : nullptr;
    engine::Transform* content = view ? MenuTools::TransformOf(view->content) : nullptr;
    if (!content || page < 0 || page >= content->childCount()) {
        Log::Error("GalleryController: no room on page {0}", page);
        return;
    }
    for (GalleryExhibit* e : content->GetChild(page)->gameObject()->GetComponentsInChildren<GalleryExhibit>(true)) e->ExhibitIsShown();
}

// ---- window --------------------------------------------------------------------------------

void Win_Gallery::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("galleryController", &Win_Gallery::galleryController)
        .field("root", &Win_Gallery::root)
        .method("CloseButton", &Win_Gallery::CloseButton);
}
ENGINE_REGISTER(Win_Gallery)

void Win_Gallery::Show(WindowsSystem::Action onComplete) {
    TurnBack(false);
    onWindowMotorShown().invoke();
    gameObject()->SetActive(true);
    // The content stays hidden while the rooms are built, until the first curtain callback or,
    // without a loader, the branch below shows it.
    if (engine::GameObject* content = root.get()) content->SetActive(false);
    if (GalleryController* gallery = galleryController.get()) gallery->Setup();
    IGameManager* gm = Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    // The callbacks may run after the window is gone, so they hold a reference they can test
    // instead of `this`.
    engine::Ref<Win_Gallery> self(this);
    if (loader) {
        loader->ShowCurtains(
            [self] {
                if (Win_Gallery* win = self.get())
                    if (engine::GameObject* content = win->root.get()) content->SetActive(true);
            },
            [self] {
                if (Win_Gallery* win = self.get())
                    if (GalleryController* gallery = win->galleryController.get()) gallery->OnOpenCurtains();
            });
    } else if (engine::GameObject* content = root.get()) {
        content->SetActive(true);
    }
    // Runs as soon as ShowCurtains has returned and does not wait for its callbacks.
    if (onComplete) onComplete();
}

void Win_Gallery::Hide(WindowsSystem::Action onComplete) {
    TurnBack(false);
    IGameManager* gm = Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    engine::Ref<Win_Gallery> self(this);
    // onComplete is moved into the closure and must not be used below this point. It still runs
    // when the window no longer exists; only the hidden event is skipped.
    auto closed = [self, onComplete = std::move(onComplete)] {
        if (Win_Gallery* win = self.get()) win->onWindowMotorHidden().invoke();
        if (onComplete) onComplete();
    };
    // With a loader the closing work is handed over as the first curtain callback; without one it
    // runs at once, so onComplete is not lost.
    if (loader) loader->ShowCurtains(closed, {});
    else closed();
}

void Win_Gallery::CloseButton() {
    TurnBack(false);
    Win_Basic::CloseButton();
}

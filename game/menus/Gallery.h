#pragma once
// The gallery: rooms of two exhibits each on the pager, every exhibit opened by the player's total
// of found stars and marked "new" until its room has been seen. The rooms come from the resource
// "Gallery/GalleryList"; the exhibits' states live in GalleryStorage.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Schema.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class ScrollController;

ENGINE_ENUM(ExhibitType, "", picture = 0, statue = 1)

struct Exhibit {
    ExhibitType exhibitType = ExhibitType::picture;
    std::shared_ptr<engine::Sprite> sprite;
    /// Stars found that open it; also its key in the store.
    int stars = 0;
    static void describeRecord(engine::RecordSchema<Exhibit>& s);
};

struct ExhibitRoom {
    Exhibit exhibitL;
    Exhibit exhibitR;
    /// Left, then right.
    std::vector<const Exhibit*> GetExhibits() const { return {&exhibitL, &exhibitR}; }
    static void describeRecord(engine::RecordSchema<ExhibitRoom>& s);
};

/// The resource "Gallery/GalleryList": the rooms in gallery order.
class GalleryList : public engine::Behaviour {
    ENGINE_COMPONENT(GalleryList)
public:
    std::vector<ExhibitRoom> exhibitRooms;
};

class GalleryButton : public engine::Behaviour {
    ENGINE_COMPONENT(GalleryButton)
public:
    void GoToGallery();
};

class GalleryExhibit : public engine::Behaviour {
    ENGINE_COMPONENT(GalleryExhibit)
public:
    engine::Ref<engine::RectTransform> lampRoot;
    engine::Ref<engine::RectTransform> picRoot;
    engine::Ref<engine::RectTransform> statueRoot;
    engine::Ref<engine::GameObject> newLabel;
    Exhibit exhibit;
    bool opened = false;
    bool showNew = false;

    bool Setup(const Exhibit& exhibit, bool opened);
    void UpdateExhibit();
    /// Records a "new" exhibit as shown; its label stays until the gallery opens again.
    void ExhibitIsShown();
};

class GalleryRoom : public engine::Behaviour {
    ENGINE_COMPONENT(GalleryRoom)
public:
    enum class RoomPlace { leftSide = 0, middle = 1, rightSide = 2 };
    /// Left, then right.
    std::vector<engine::Ref<GalleryExhibit>> galleryExhibits;
    engine::Ref<engine::GameObject> leftSpace;
    engine::Ref<engine::GameObject> rightSpace;
    int allFoundStars = 0;

    /// Sets up both exhibits; answers whether either shows "new".
    bool Setup(const ExhibitRoom& exhibitRoom, RoomPlace roomPlace, int allFoundStars);
    bool SetupExhibit(const Exhibit& exhibit, GalleryExhibit* galleryExhibit);
};

class GalleryController : public engine::Behaviour {
    ENGINE_COMPONENT(GalleryController)
public:
    engine::Ref<GalleryList> galleryList;
    engine::Ref<ScrollController> scrollController;
    engine::Ref<engine::GameObject> roomPrefab;
    engine::Ref<engine::Text> starCountText;
    int allFoundStars = 0;
    int pageWithFirstNewExhibit = -1;

    void OnDestroy() override;
    /// Writes the counter and builds one room per entry of the list under the pager's content.
    void Setup();
    void SetupAllStarsCounter();
    void OnOpenCurtains();
    /// Every exhibit of the room on that page reports itself seen.
    void OnChangePageEnd(int page);

private:
    bool subscribed_ = false;
};

class Win_Gallery : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_Gallery)
public:
    engine::Ref<GalleryController> galleryController;
    /// The content, hidden until the curtains have closed.
    engine::Ref<engine::GameObject> root;

    Win_Gallery() { scaleFactor = 1.1f; }
    /// Builds the gallery behind the curtains; `onComplete` at once.
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
    void CloseButton() override;
};

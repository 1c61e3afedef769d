/*
 * Tests how gallery exhibits open as stars are found, first through the storage alone and then
 * through the shipped window. The storage keys each exhibit by its star threshold and keeps its
 * state in the preferences, while the window reads those states to mark new exhibits and moves
 * them on to shown. The loader only records the request for curtains, so a test must close and
 * open them itself before the window goes on.
 */
#include "MenusFixtures.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/ScrollController.h"
#include "engine/ui/Text.h"
#include "game/menus/Gallery.h"

namespace menustest {
namespace {

/// Room 0 holds the thresholds 5 and 10, room 1 holds 15 and 20 (and room 2 a free picture).
class Gallery : public MenusTest {
protected:
    Gallery() {
        // Registered under the path of the gallery list, so the tests work with four known
        // thresholds.
        engine::Resources::Register("Gallery/GalleryList", [](engine::GameObject& root) {
            auto* list = root.AddComponent<GalleryList>();
            auto ex = [](ExhibitType t, int stars) {
                Exhibit e;
                e.exhibitType = t;
                e.stars = stars;
                return e;
            };
            list->exhibitRooms = {{ex(ExhibitType::picture, 5), ex(ExhibitType::statue, 10)},
                                  {ex(ExhibitType::picture, 15), ex(ExhibitType::picture, 20)}};
        });
    }
    // Unloads the resources so that the list registered here does not reach a later test.
    ~Gallery() override { engine::Resources::UnloadAll(); }
    /// 12 stars over four levels.
    void FindTwelveStars() {
        // Four levels at three stars give 12, which passes the thresholds 5 and 10 but not 15.
        for (int l = 1; l <= 4; ++l) Complete({1, l}, 3);
    }
};

TEST_F(Gallery, EachQuestionRecordsOneReachedExhibitAndStopsAtTheFirstUnreached) {
    FindTwelveStars();
    EXPECT_TRUE(galleryStore->IsNewUnlocked());
    // The key is the threshold and the value 1 is the opened state. One call records one exhibit,
    // so 10 has to wait for the next call.
    EXPECT_EQ(engine::Prefs::GetString("Gallery"), R"({"items":[{"key":"5","value":"1"}]})");
    EXPECT_TRUE(galleryStore->IsNewUnlocked());
    EXPECT_EQ(engine::Prefs::GetString("Gallery"), R"({"items":[{"key":"5","value":"1"},{"key":"10","value":"1"}]})");
    // The next threshold is 15 and only 12 stars are found, so nothing more is recorded.
    EXPECT_FALSE(galleryStore->IsNewUnlocked());
    EXPECT_EQ(galleryStore->GetExhibitState(15), GalleryStorage::ExhibitStates::none);
}

TEST_F(Gallery, AFreeExhibitIsNeverRecordedAndAStoredStateOutOfRangeReadsNone) {
    // The list registered by the fixture is dropped first, so that the one below takes its place.
    engine::Resources::UnloadAll();
    engine::Resources::Register("Gallery/GalleryList", [](engine::GameObject& root) {
        auto* list = root.AddComponent<GalleryList>();
        ExhibitRoom room;
        // No level is completed in this test, so the left exhibit is free and the right one is out
        // of reach; neither may leave a record.
        room.exhibitL.stars = 0;
        room.exhibitR.stars = 30;
        list->exhibitRooms = {room};
    });
    EXPECT_FALSE(galleryStore->IsNewUnlocked());
    EXPECT_EQ(engine::Prefs::GetString("Gallery"), "");
    // The storage accepts any number on writing. The range is checked on reading, where 9 gives
    // none and an error in the log.
    galleryStore->SetValue("7", 9);
    EXPECT_EQ(galleryStore->GetExhibitState(7), GalleryStorage::ExhibitStates::none);
    EXPECT_TRUE(log.containsError("not a state"));
}

/// The shipped gallery window, built in a canvas, with the curtains driven by hand.
class GalleryWindow : public Gallery {
protected:
    Win_Gallery* Open() {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The panel goes under a canvas, as its interface parts need one, and is shown only after
        // it has been instantiated.
        engine::GameObject* panel = engine::Instantiate(engine::Resources::Load("Windows/Wins/galleryPanel"), canvas->transform());
        auto* win = panel->GetComponent<Win_Gallery>();
        win->Show(nullptr);
        frames(1);
        return win;
    }
    /// The exhibits of the rooms on the pager, room by room.
    std::vector<GalleryExhibit*> Exhibits(Win_Gallery* win) {
        auto* content = win->galleryController->scrollController->GetScroll()->content.get();
        // The search starts at the content of the pager and includes inactive objects, so exhibits
        // in rooms out of view are found too.
        return content->gameObject()->GetComponentsInChildren<GalleryExhibit>(true);
    }
};

TEST_F(GalleryWindow, OpensBehindTheCurtainsScrollsToTheFirstNewRoomAndMarksItSeen) {
    FindTwelveStars();
    Win_Gallery* win = Open();
    EXPECT_TRUE(log.contains("Есть комната с новым экспонатом:0"));
    ASSERT_EQ(loader.asked, std::vector<std::string>{"show curtains"});
    // The root stays hidden until the curtains have closed, so the player never sees the window
    // being filled. The scroll starts only once they open again.
    EXPECT_FALSE(win->root->activeSelf());
    loader.closeCurtains();
    EXPECT_TRUE(win->root->activeSelf());
    loader.openCurtains();
    EXPECT_TRUE(log.contains("Скроллим..."));
    // Two seconds at 60 frames a second leave time for the scroll to end; the exhibits become
    // shown after it, not when the window opens.
    frames(120);
    EXPECT_EQ(galleryStore->GetExhibitState(5), GalleryStorage::ExhibitStates::shown);
    EXPECT_EQ(galleryStore->GetExhibitState(10), GalleryStorage::ExhibitStates::shown);
    EXPECT_EQ(galleryStore->GetExhibitState(15), GalleryStorage::ExhibitStates::none);

    auto exhibits = Exhibits(win);
    // Two rooms of two exhibits: indexes 0 and 1 belong to the first room, 2 and 3 to the second.
    ASSERT_EQ(exhibits.size(), 4u);
    EXPECT_TRUE(exhibits[0]->opened && exhibits[0]->showNew);
    EXPECT_FALSE(exhibits[2]->opened);
    auto label = [](GalleryExhibit* e, const char* path) {
        engine::Transform* t = e->transform()->Find(path);
        // A wrong path gives a text that matches no number, so the comparison fails instead of a
        // null pointer being followed.
        return t ? t->gameObject()->GetComponent<engine::Text>()->text : std::string("<none>");
    };
    EXPECT_EQ(label(exhibits[2], "Picture/Closed/StarPanel/StarsNum"), "15");
    EXPECT_EQ(label(exhibits[3], "Picture/Closed/StarPanel/StarsNum"), "20");
    engine::Text* counter = win->galleryController->starCountText.get();
    EXPECT_EQ(counter->text, "12/180");
}

TEST_F(GalleryWindow, AfterAProgressResetEveryReachedExhibitIsNewAgain) {
    FindTwelveStars();
    galleryStore->SetExhbitState(5, GalleryStorage::ExhibitStates::shown);
    // Only the gallery records are cleared. The 12 stars remain, so the exhibit at 5 is still
    // reached and counts as new.
    galleryStore->Clear();
    EXPECT_FALSE(engine::Prefs::HasKey("Gallery"));
    EXPECT_EQ(galleryStore->GetExhibitState(5), GalleryStorage::ExhibitStates::none);
    Win_Gallery* win = Open();
    auto exhibits = Exhibits(win);
    ASSERT_GE(exhibits.size(), 1u);
    EXPECT_TRUE(exhibits[0]->showNew);
    // Nothing that was cleared comes back with the next write.
    galleryStore->SetExhbitState(10, GalleryStorage::ExhibitStates::opened);
    // The curtains were not driven in this test, so the window has recorded nothing, and key 10
    // stands alone.
    EXPECT_EQ(engine::Prefs::GetString("Gallery"), R"({"items":[{"key":"10","value":"1"}]})");
}

}  // namespace
}  // namespace menustest

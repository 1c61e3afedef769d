#pragma once
// The scene "ComicBook": reads which level the comic belongs to from "ComicsLevel", loads the
// chapter's intro or outro book and drops its pages one by one; at the end, or on Skip, it goes on
// to the chapter's first level (after an intro) or to the chapter pager (after an outro).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "game/level/ILevelDataStorage.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

/// A comic book resource under "ComicBooks/".
class ComicBook : public engine::Behaviour {
    ENGINE_COMPONENT(ComicBook)
public:
    /// enumName answers "intro" for any value but outro.
    ENGINE_MEMBER_ENUM(ComicsType, "intro", intro = 0, outro = 1)
    struct ComicsSheet {
        std::shared_ptr<engine::Sprite> sprite;
        static void describeRecord(engine::RecordSchema<ComicsSheet>& s);
    };
    ComicsType comicsType = ComicsType::intro;
    std::string id;
    std::vector<ComicsSheet> comicsSheets;
};

class ComicsController : public engine::Behaviour {
    ENGINE_COMPONENT(ComicsController)
public:
    /// The preference text of the level the comic belongs to: {"chapterNum":2,"levelNum":1}.
    static constexpr const char* COMICS_LEVEL = "ComicsLevel";

    engine::Ref<ComicBook> comicBook;
    /// An image with a canvas group.
    engine::Ref<engine::GameObject> slidePrefab;
    engine::Ref<engine::RectTransform> slidesRoot;
    /// Seconds of game time between two pages.
    float timeBetweenSlides = 1;
    std::optional<ILevelDataStorage::Level> nextLevel;
    int currentSlide = 0;

    /// "ComicBooks/Site/IntroSite" for chapter 1's intro; the chapter word is empty past chapter 4.
    static std::string ComicBookPath(int chapterNum, bool intro);

    void Start() override;
    void SetupComicsBook();
    void ShowSlide();
    void DropSlide(const ComicBook::ComicsSheet& slide);
    void AnimateSlide(engine::GameObject* slideObject, const ComicBook::ComicsSheet& slide);
    /// Leaves the comic once; a second call (the comic's own end after a skip) is ignored.
    void SkipButton();

private:
    void Later(float seconds, std::function<void()> fn);
    std::vector<engine::Tween> pending_;
    bool leaving_ = false;
};

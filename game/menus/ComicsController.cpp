/*
 * Plays a comic as a chain of delayed calls. Start reads the level record, loads the matching book
 * and schedules the first ShowSlide; a ShowSlide drops one page and schedules the next call, or
 * schedules SkipButton once the pages have run out. nextLevel decides both which book is loaded
 * and which scene follows, and currentSlide counts the pages dropped so far. SkipButton sets
 * leaving_ and kills the calls still waiting, so no page drops after it.
 */
#include "game/menus/ComicsController.h"

#include "engine/core/Log.h"
using engine::Log;

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/core/Proxy.h"
#include "game/core/TempVariables.h"
#include "game/level/IChaptersSettings.h"
#include "game/menus/MenuTools.h"

void ComicBook::ComicsSheet::describeRecord(engine::RecordSchema<ComicsSheet>& s) { s.field("sprite", &ComicsSheet::sprite); }

void ComicBook::describe(engine::Schema& s) {
    s.field("comicsType", &ComicBook::comicsType).field("id", &ComicBook::id).field("comicsSheets", &ComicBook::comicsSheets);
}
ENGINE_REGISTER(ComicBook)

void ComicsController::describe(engine::Schema& s) {
    s.field("slidePrefab", &ComicsController::slidePrefab)
        .field("slidesRoot", &ComicsController::slidesRoot)
        .field("timeBetweenSlides", &ComicsController::timeBetweenSlides)
        .method("SkipButton", &ComicsController::SkipButton);
}
ENGINE_REGISTER(ComicsController)

std::string ComicsController::ComicBookPath(int chapterNum, bool intro) {
    static const char* kWords[] = {"Site", "Forest", "Egypt", "Space"};
    // The range is checked before the table is read, so chapter 0 or 5 gives an empty word and not
    // a read outside the table. Chapter 3 with `intro` false gives "ComicBooks/Egypt/OutroEgypt".
    const std::string word = chapterNum >= 1 && chapterNum <= 4 ? kWords[chapterNum - 1] : "";
    return "ComicBooks/" + word + "/" + (intro ? "Intro" : "Outro") + word;
}

// Keeps the tween in pending_, where SkipButton can kill it; a delay started in another way would
// survive the skip.
void ComicsController::Later(float seconds, std::function<void()> fn) {
    pending_.push_back(engine::Tweens::DelayedCall(this, seconds, std::move(fn)));
}

void ComicsController::Start() {
    engine::Time::setTimeScale(1);
    // Has to come before the music is chosen, which looks at comicBook; with no book the intro
    // music plays.
    SetupComicsBook();
    engine::Ref<ComicsController> self(this);
    Later(1, [self] {
        ComicsController* c = self.get();
        if (!c) return;
        MenuTools::PlaySound("PagesTurnOver");
        c->ShowSlide();
    });
    const bool outro = comicBook && comicBook->comicsType == ComicBook::ComicsType::outro;
    IGameManager* gm = MenuTools::Services();
    if (::Proxy* proxy = gm ? gm->Proxy() : nullptr)
        proxy->PlayMusic(outro ? MusicClipName::comicsOutro : MusicClipName::comicsIntro, 1, false, true);
}

void ComicsController::SetupComicsBook() {
    const std::string text = engine::Prefs::GetString(COMICS_LEVEL);
    nextLevel.reset();
    comicBook.reset();
    // Broken JSON, a missing key and a non-integer number such as "levelNum":"1" all end in the
    // one catch. nextLevel is then empty, and SkipButton goes to "ChapterSelect".
    try {
        auto j = nlohmann::json::parse(text);
        if (!j.is_object() || !j.contains("chapterNum") || !j.contains("levelNum") || !j["chapterNum"].is_number_integer() ||
            !j["levelNum"].is_number_integer())
            throw std::runtime_error("not a level record");
        nextLevel = ILevelDataStorage::Level(j["chapterNum"].get<int>(), j["levelNum"].get<int>());
    } catch (const std::exception&) {
        Log::Error("ComicsController: \"{0}\" holds no level (\"{1}\"); the comic goes on to the chapter pager", COMICS_LEVEL, text);
        return;
    }
    // Level 1 means the chapter's intro, any other number its outro.
    const std::string path = ComicBookPath(nextLevel->chapterNum, nextLevel->levelNum == 1);
    // nextLevel stays set when the book is missing: no page is shown, but an intro still leads on
    // to its level.
    if (!engine::Resources::Exists(path)) {
        Log::Error("ComicsController: no comic book \"{0}\"", path);
        return;
    }
    comicBook.reset(engine::Resources::Load<ComicBook>(path));
    if (!comicBook) Log::Error("ComicsController: \"{0}\" is not a comic book", path);
}

void ComicsController::ShowSlide() {
    if (leaving_) return;
    const int pages = comicBook ? int(comicBook->comicsSheets.size()) : 0;
    engine::Ref<ComicsController> self(this);
    // No book counts as 0 pages. With 3 pages and 1 s between them, pages drop 1, 2 and 3 s after
    // Start, the call at 4 s finds none left, and SkipButton runs at 5 s.
    if (currentSlide >= pages) {
        Later(1, [self] {
            if (ComicsController* c = self.get()) c->SkipButton();
        });
        return;
    }
    DropSlide(comicBook->comicsSheets[size_t(currentSlide)]);
    Later(timeBetweenSlides, [self] {
        if (ComicsController* c = self.get()) c->ShowSlide();
    });
    // Raised only after DropSlide, because AnimateSlide takes currentSlide as the index of the
    // page being dropped.
    ++currentSlide;
}

void ComicsController::DropSlide(const ComicBook::ComicsSheet& slide) {
    engine::Transform* root = MenuTools::TransformOf(slidesRoot);
    if (!slidePrefab || !root) {
        Log::Error("ComicsController on {0}: no page template or no page root", gameObject()->name());
        return;
    }
    engine::GameObject* page = engine::Instantiate(slidePrefab.get(), root, false);
    if (auto* image = page->GetComponentInChildren<engine::Image>(true)) image->SetSprite(slide.sprite);
    page->SetActive(true);
    AnimateSlide(page, slide);
}

void ComicsController::AnimateSlide(engine::GameObject* slideObject, const ComicBook::ComicsSheet&) {
    engine::Transform& t = *slideObject->transform();
    // The page starts a little too large and up to 50 units off centre on each axis, then settles
    // within 1 s. Its random tilt of up to 5 degrees either way remains, so the pages lie unevenly
    // on each other.
    t.setLocalScale({1.1f, 1.1f, 1.1f});
    engine::DOScale(t, engine::Vec3{1, 1, 1}, 1).SetLink(slideObject);
    t.setLocalPosition({engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-50.0f, 50.0f), 0});
    engine::DOLocalMove(t, engine::Vec3{0, 0, 0}, 1).SetLink(slideObject);
    engine::DOLocalRotate(t, engine::Vec3{0, 0, engine::Random::Range(-5.0f, 5.0f)}, 1).SetLink(slideObject);
    if (auto* group = slideObject->GetComponent<engine::CanvasGroup>()) engine::DOFade(*group, 1, 0.5f).SetLink(slideObject);
    engine::Transform* root = MenuTools::TransformOf(slidesRoot);
    // Page n is taken to be child n of the root, so the root must hold no other children before
    // the first page. At currentSlide 2, child 1 is darkened to half; the first page has nothing
    // below it.
    if (currentSlide > 0 && root && currentSlide - 1 < root->childCount())
        if (auto* below = root->GetChild(currentSlide - 1)->gameObject()->GetComponentInChildren<engine::Image>(true))
            engine::DOColor(*below, engine::Color{0.5f, 0.5f, 0.5f, 1}, 0.5f).SetLink(below);
}

void ComicsController::SkipButton() {
    if (leaving_) {
        Log::Info("ComicsController: the comic is already leaving");
        return;
    }
    leaving_ = true;
    for (engine::Tween& t : pending_) t.Kill();
    pending_.clear();
    IGameManager* gm = MenuTools::Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    if (!loader) return;
    // An empty nextLevel takes the same way as an outro, to the chapter pager.
    if (nextLevel && nextLevel->levelNum == 1) {
        IChaptersSettings* chapters = gm->ChaptersSettings();
        // Set before the load is requested, so the flag is already there when the level scene
        // starts.
        if (::TempVariables* temp = gm->TempVariables()) temp->showIntro = true;
        loader->LoadSceneWithBlackScreen(chapters ? chapters->GetLevelSceneName(*nextLevel) : std::string(), RoomType::level, 1, 1,
                                         nullptr);
    } else {
        loader->LoadSceneWithBlackScreen("ChapterSelect", RoomType::chapterSelect, 1, 1, nullptr);
    }
    if (::Proxy* proxy = gm->Proxy()) proxy->PlayMusic(MusicClipName::none, 1, false, false);
}

#pragma once
// The scene loader. Covered changes show a cover window (the black screen or the curtains),
// clean the windows once the screen is covered, load the scene in the background with its
// activation held until it is ready, and take the cover away once the new scene is active.
//
// Events of a covered change, in order: OnStartNewLoadingProcess(room), OnCurtainsClosed,
// OnSceneChanged(room), OnCurtainsOpened. A plain change raises OnSceneChanged only.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ILoader.h"
#include "game/core/windows/CanvasWins.h"

namespace WindowsSystem {
class WindowContainer;
}

class Loader : public engine::Behaviour, public ILoader {
    ENGINE_COMPONENT(Loader)
public:
    /// The container of the current cover window.
    engine::Ref<WindowsSystem::WindowContainer> loadingWin;
    /// The room of the scene change under way.
    RoomType loadedRoom = RoomType::none;
    bool curtainsIsActive = false;

    engine::Event<RoomType>& OnStartNewLoadingProcess() override { return onStartNewLoadingProcess_; }
    engine::Event<RoomType>& OnLoaded() override { return onLoaded_; }
    engine::Event<>& OnCurtainsOpened() override { return onCurtainsOpened_; }
    engine::Event<>& OnCurtainsClosed() override { return onCurtainsClosed_; }
    engine::Event<RoomType>& OnSceneChanged() override { return onSceneChanged_; }

    /// A scene change behind a black that fades in over `fadeInTime` and out over `fadeOutTime`
    /// (unscaled seconds); `onMaxBlack` runs when the screen is fully black.
    bool LoadSceneWithBlackScreen(const std::string& sceneName, RoomType newRoom, float fadeInTime, float fadeOutTime,
                                  std::function<void()> onMaxBlack) override;
    /// A scene change behind the curtains; the curtains count as active until they have opened.
    bool LoadSceneWithCurtains(const std::string& sceneName, RoomType newRoom) override;
    /// The curtains close, `onCurtainsClosed` runs, they open and `onEnd` runs. Raises no loader
    /// event; the curtains count as active until they start to open.
    void ShowCurtains(std::function<void()> onCurtainsClosed, std::function<void()> onEnd) override;
    /// A plain scene change at the end of this frame.
    bool LoadScene(const std::string& sceneName, RoomType room) override;
    bool IsCurtainsActive() override { return curtainsIsActive; }

    /// True from the start of a covered change or of ShowCurtains until its cover has gone.
    /// Covered changes and ShowCurtains asked for meanwhile wait for it, in order.
    bool IsBusy() const { return busy_; }

private:
    struct Change;
    void BeginCovered(std::shared_ptr<Change> change);
    void OnCovered(const std::shared_ptr<Change>& change);
    void OnUncovered(const std::shared_ptr<Change>& change);
    engine::Routine Loading(std::shared_ptr<Change> change);
    WindowsSystem::WindowContainer* OpenCover(WindowsSystem::CanvasWins kind);
    bool Wait(std::function<void()> request, const std::string& what);
    void EndBusy();
    bool CheckScene(const std::string& sceneName);

    bool busy_ = false;
    std::deque<std::function<void()>> waiting_;
    engine::Event<RoomType> onStartNewLoadingProcess_;
    engine::Event<RoomType> onLoaded_;
    engine::Event<> onCurtainsOpened_;
    engine::Event<> onCurtainsClosed_;
    engine::Event<RoomType> onSceneChanged_;
};

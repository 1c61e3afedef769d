#pragma once
// The scene loader: plain scene changes, changes behind the black screen or the curtains, and
// the curtains without a change.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/RoomType.h"

class ILoader {
public:
    virtual ~ILoader() = default;

    /// A covered scene change starts, with the room it leads to.
    virtual engine::Event<RoomType>& OnStartNewLoadingProcess() = 0;
    /// Declared for listeners; never raised.
    virtual engine::Event<RoomType>& OnLoaded() = 0;
    /// The cover of a covered scene change has gone.
    virtual engine::Event<>& OnCurtainsOpened() = 0;
    /// The cover of a covered scene change is complete; loading starts.
    virtual engine::Event<>& OnCurtainsClosed() = 0;
    /// The new scene of any loader scene change has become active.
    virtual engine::Event<RoomType>& OnSceneChanged() = 0;

    // The three scene changes answer false when they refuse the change (the scene does not exist;
    // logged at error level): nothing has started, and the caller's screen goes on as it was.
    // True once the change is under way or waits for the one under way.
    virtual bool LoadSceneWithBlackScreen(const std::string& sceneName, RoomType newRoom, float fadeInTime,
                                          float fadeOutTime, std::function<void()> onMaxBlack) = 0;
    virtual bool LoadSceneWithCurtains(const std::string& sceneName, RoomType newRoom) = 0;
    /// Closes the curtains, calls `onCurtainsClosed`, opens them again and calls `onEnd`.
    virtual void ShowCurtains(std::function<void()> onCurtainsClosed, std::function<void()> onEnd) = 0;
    virtual bool LoadScene(const std::string& sceneName, RoomType room) = 0;
    /// A curtains sequence is under way.
    virtual bool IsCurtainsActive() = 0;
};

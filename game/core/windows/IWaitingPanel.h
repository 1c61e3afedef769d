#pragma once
// The waiting spinner as the rest of the game reaches it.
#include <functional>

namespace WindowsSystem {

class IWaitingPanel {
public:
    virtual ~IWaitingPanel() = default;
    /// Shows (blocking every touch) or hides the spinner; a shown spinner hides itself after
    /// `timeOut` unscaled seconds and then calls `onTimeOut`.
    virtual void Turn(bool turn, float timeOut, std::function<void()> onTimeOut) = 0;
    /// The same; the spinner blocks touches only when `blockAll`.
    virtual void Turn(bool turn, bool blockAll, float timeOut, std::function<void()> onTimeOut) = 0;
};

}  // namespace WindowsSystem

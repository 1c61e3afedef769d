#pragma once
// The window that shows a won level's result; the win tells it what the run earned before it
// shows, so the window does not go back to the session to ask.
/// What a won run earned.
struct LevelResult {
    /// Stars found in the run, 0..3.
    int foundStars = 0;
    /// The run found more stars than the stored record held.
    bool newRecord = false;
};

class ILevelResultWindow {
public:
    virtual ~ILevelResultWindow() = default;
    /// Called once by the win, after the window is made and before it shows.
    virtual void SetResult(const LevelResult& result) = 0;
};

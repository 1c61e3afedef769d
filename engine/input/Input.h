#pragma once
// Touches and keys for the frame. Positions are screen pixels with the origin at the bottom left
// and y up. The mouse is finger 0 while no real touch is down.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;          ///< small integer, stable while the finger is down
    Vec2 position;             ///< screen pixels, origin bottom left
    Vec2 deltaPosition;        ///< movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Back, M, Space, Return };

class Input {
public:
    /// Touches of this frame in finger order; an ended touch is listed for the frame it ended in.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// The key went down this frame. Escape and the Android back key both read as Escape and as Back.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    /// The pointer position (last touch or mouse), screen pixels.
    static Vec2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);

    // Injection, for tests and replayed input files: applied at the next frame's input phase.
    static void InjectTouchDown(int fingerId, Vec2 position);
    static void InjectTouchMove(int fingerId, Vec2 position);
    static void InjectTouchUp(int fingerId, Vec2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
};

}  // namespace engine

#pragma once
// Canvases (the roots UI is drawn and hit-tested from), canvas groups and 2D rectangle masks.
//
// A root canvas sizes its RectTransform to the screen divided by its scale factor, so a child
// anchored to the corners covers the screen. An overlay canvas lives in screen space: world
// coordinates of its elements are screen pixels (origin bottom left). A camera canvas stands
// `planeDistance` in front of its camera and its elements have world coordinates in world units,
// so they can be compared with world objects and sort against world sprites.
//
// In scene data (enumerations by name or number; "imageType" is the image's kind):
//   {"name": "Menu", "components": [{"type": "Canvas", "sortingOrder": 100}],
//    "children": [{"name": "Play", "components": [
//      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
//       "sizeDelta": [300, 100], "anchoredPosition": [0, 200]},
//      {"type": "Image", "sprite": "ui/button", "imageType": "Sliced", "border": {"left": 20, "right": 20, "top": 20, "bottom": 20}},
//      {"type": "Button", "onClick": [{"target": {"ref": "menu"}, "component": "MainMenu", "method": "Play"}]}],
//     "children": [{"name": "Label", "components": [
//       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
//       {"type": "Text", "text": "Play", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]}]}]}
// A canvas gets a RectTransform when it has none. Layouts are rebuilt every frame before drawing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderQueue.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
bool enumFromName(std::string_view s, RenderMode& v);
bool enumFromName(std::string_view s, CanvasScaleMode& v);

class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a camera canvas; none means the main camera. Without any camera the
    /// canvas is placed and drawn as an overlay.
    Ref<Camera> worldCamera;
    /// Distance in world units in front of the camera (camera canvases).
    float planeDistance = 100;
    /// Overlay canvases: higher draws above. Camera canvases: order within the sorting layer.
    int sortingOrder = 0;
    /// Sorting layer of a camera canvas, shared with world sprites.
    std::string sortingLayerName = "Default";
    /// A canvas inside another one draws with its own sorting order only when this is set;
    /// otherwise it is part of its parent canvas.
    bool overrideSorting = false;

    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// The layout's design size in canvas units.
    Vec2 referenceResolution{720, 1280};
    /// 0 scales with the screen's width, 1 with its height, between blends them logarithmically.
    float matchWidthOrHeight = 0;
    /// Canvas-unit to pixel factor in constant-pixel-size mode.
    float constantScaleFactor = 1;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The outermost canvas above (or this one).
    Canvas* rootCanvas();
    bool isRootCanvas() const;
    /// This canvas draws and hit-tests as its own layer (a root, or a nested canvas overriding sorting).
    bool isSortingRoot() const;
    RectTransform* rectTransform() const;

    /// A point in the canvas's world space to screen pixels (root canvases).
    Vec2 WorldToScreen(Vec3 world) const;
    /// A screen point to the canvas plane in world space (root canvases).
    Vec3 ScreenToWorld(Vec2 screen) const;
    /// Screen pixels per world unit on the canvas plane.
    float pixelsPerWorldUnit() const;

    /// Sizes and places a root canvas for the current screen and camera.
    void UpdateRootGeometry();
    /// Brings every canvas's size and every layout up to date now.
    static void ForceUpdateCanvases();

    /// The screen size in pixels that canvases fit.
    static Vec2 screenSize();

    void Awake() override;
    void OnEnable() override;

    /// The camera a camera canvas follows (its own or the main one); null for overlays.
    Camera* camera() const;
    /// Where this canvas stands in the frame's drawing order.
    DrawKey drawKey() const;
};

/// Fades a subtree and switches its input: alpha multiplies down to every graphic below.
class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup)
public:
    /// 0..1, multiplied with the groups above unless ignoreParentGroups.
    float alpha = 1;
    /// Buttons below react to touches.
    bool interactable = true;
    /// Graphics below can be hit by touches.
    bool blocksRaycasts = true;
    /// The groups above do not affect this subtree.
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    /// The combined effect of the groups from `go` upward.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject* go);
};

/// Clips the graphics below to this rectangle (axis-aligned on screen); nested masks intersect.
class RectMask2D : public Behaviour {
    ENGINE_COMPONENT(RectMask2D)
public:
    /// The clip rectangle in screen pixels (origin bottom left).
    Rect screenRect() const;
};

struct UIDrawCommand;

/// Per frame, in the render phase: fits root canvases to the screen, rebuilds their layouts,
/// advances tint fades and queues every canvas's triangles.
class CanvasSystem : public EngineSystem {
public:
    /// Before the render system runs the queue.
    int order() const override { return 900; }
    void onRender() override;

    /// Sizes every root canvas and rebuilds every layout.
    void UpdateCanvases();
    /// Canvases that draw and hit-test as their own layer, topmost first.
    static std::vector<Canvas*> SortingRootsTopmostFirst();
    /// The triangles of one sorting-root canvas, in drawing order.
    static std::vector<UIDrawCommand> BuildCommands(Canvas& canvas);
    /// Runs prepared commands on a renderer.
    static void Draw(SDL_Renderer* renderer, const std::vector<UIDrawCommand>& commands);
};

}  // namespace engine

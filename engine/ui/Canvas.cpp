/*
 * Fits root canvases to the screen or to a camera, turns the objects below each canvas into
 * triangles and queues them for drawing. CanvasSystem::onRender drives the frame: UpdateCanvases
 * places the roots and rebuilds layouts, the tints advance, then BuildCommands walks each sorting
 * root and its commands are submitted under that canvas's DrawKey. Geometry has to come first
 * because the triangles are computed from the finished transforms. Clip rectangles and group alpha
 * are passed down the walk, and for a nested sorting root they are first gathered from the objects
 * above it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace engine {

// ---- Canvas -------------------------------------------------------------------------------

bool enumFromName(std::string_view s, RenderMode& v) {
    // A name's index becomes the enum value, so "ScreenSpaceCamera" at index 1 yields value 1.
    // Keep this order in step with the enum.
    static const char* const names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, CanvasScaleMode& v) {
    static const char* const names[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
    return enumFromList(s, v, names);
}

void Canvas::describe(Schema& s) {
    s.field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("sortingLayerName", &Canvas::sortingLayerName)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("uiScaleMode", &Canvas::uiScaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("constantScaleFactor", &Canvas::constantScaleFactor);
}
ENGINE_REGISTER(Canvas)

Vec2 Canvas::screenSize() { return {float(Screen::width()), float(Screen::height())}; }

void Canvas::Awake() {
    // UpdateRootGeometry gives up without a RectTransform, so a canvas that was declared without
    // one gets it here.
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Engine::current().system<CanvasSystem>();
    Engine::current().system<EventSystem>();
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->parentObject();
    return !p || !p->GetComponentInParent<Canvas>();
}

// Climbs to the top of the hierarchy without stopping at the first canvas found, so the last
// match, the outermost, wins. A disabled canvas counts too, since enabled() is not consulted.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isSortingRoot() const { return overrideSorting || isRootCanvas(); }

float Canvas::scaleFactor() const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        Log::Error("Canvas \"{0}\": the reference resolution must be positive", name());
        return 1;
    }
    // Blending the logarithms makes doubling and halving cancel out. With a 720x1280 reference and
    // a 1440x1280 screen, logW is 1 and logH is 0: a match of 0 gives scale 2, a match of 1 gives
    // 1, and 0.5 gives 2^0.5, about 1.41.
    Vec2 screen = screenSize();
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerp(logW, logH, clamp01(matchWidthOrHeight)));
}

Camera* Canvas::camera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

float Canvas::pixelsPerWorldUnit() const {
    Camera* cam = camera();
    if (!cam || cam->orthographicSize <= 0) return 1;
    // orthographicSize is half the visible height. A size of 5 shows 10 world units, so a screen
    // 1280 pixels high has 128 pixels per unit.
    return screenSize().y / (2 * cam->orthographicSize);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (Camera* cam = camera()) return cam->WorldToScreenPoint(world).xy();
    return world.xy();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    // planeDistance serves as the depth, so the result lies on the plane where UpdateRootGeometry
    // puts the canvas.
    if (Camera* cam = camera()) return cam->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
    return {screen.x, screen.y, transform()->position().z};
}

void Canvas::UpdateRootGeometry() {
    RectTransform* rt = rectTransform();
    // A nested canvas is laid out by its parents like any other element; overwriting its anchors
    // and position here would destroy that layout.
    if (!rt || !isRootCanvas()) return;
    float s = scaleFactor();
    Vec2 screen = screenSize();
    // With both anchors on the same point, sizeDelta is the full size and not an offset from a
    // parent. A 1440x1280 screen at scale 2 gives a rectangle of 720x640 canvas units.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    rt->setSizeDelta(screen / s);
    Transform* t = transform();
    if (Camera* cam = camera()) {
        Vec3 c = cam->transform()->position();
        // World units per canvas unit. At scale 2 and 128 pixels per world unit this is 2 / 128 =
        // 0.015625, so one canvas unit again covers 2 pixels on screen.
        float unit = s / pixelsPerWorldUnit();
        t->setPosition({c.x, c.y, c.z + planeDistance});
        t->setRotation(Quat::identity());
        if (t->localScale() != Vec3{unit, unit, unit}) t->setLocalScale({unit, unit, unit});
    } else {
        // The pivot is the centre, so half the screen size puts the bottom left corner at (0, 0).
        // World coordinates below an overlay canvas are then screen pixels.
        t->setPosition({screen.x / 2, screen.y / 2, 0});
        t->setRotation(Quat::identity());
        if (t->localScale() != Vec3{s, s, s}) t->setLocalScale({s, s, s});
    }
}

DrawKey Canvas::drawKey() const {
    // The root's camera decides the band, while the sorting values come from this canvas. A nested
    // canvas that overrides sorting therefore stays in the same band as its root.
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    DrawKey k;
    // A camera canvas without any camera draws as an overlay, where it is placed too.
    if (root->camera()) {
        k.band = 0;
        k.sortingLayer = Project().SortingLayerOrder(sortingLayerName);
        k.order = sortingOrder;
        k.depth = root->transform()->position().z;  // as world sprites: farther (larger z) first
    } else {
        k.band = 1;
        // Overlays have no sorting layer, so their order takes that slot. Band is compared first,
        // which puts every overlay above all camera canvases.
        k.sortingLayer = sortingOrder;
    }
    return k;
}

void Canvas::ForceUpdateCanvases() { Engine::current().system<CanvasSystem>().UpdateCanvases(); }

// ---- CanvasGroup --------------------------------------------------------------------------

void CanvasGroup::describe(Schema& s) {
    s.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .method("SetAlpha", &CanvasGroup::SetAlpha);
}
ENGINE_REGISTER(CanvasGroup)

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    Effect e;
    for (const GameObject* g = go; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            e.alpha *= clamp01(cg->alpha);
            e.interactable = e.interactable && cg->interactable;
            e.blocksRaycasts = e.blocksRaycasts && cg->blocksRaycasts;
            // Remembered instead of breaking at once, so that the other groups on the same object
            // still take part before the climb ends.
            stop = stop || cg->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

// ---- RectMask2D ---------------------------------------------------------------------------

void RectMask2D::describe(Schema&) {}
ENGINE_REGISTER(RectMask2D)

Rect RectMask2D::screenRect() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    if (!rt || !c) return {};
    Canvas* root = c->rootCanvas();
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // The bounds start inverted so that the first corner replaces all four. A rotated mask ends up
    // clipping to the upright box around its corners, not to its tilted outline.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& w : corners) {
        Vec2 p = root->WorldToScreen(w);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- drawing helpers ----------------------------------------------------------------------

SDL_FPoint UIDrawContext::toScreen(Vec2 local) const {
    Vec3 world = transform->TransformPoint({local.x, local.y, 0});
    Vec2 s = rootCanvas->WorldToScreen(world);
    // SDL counts y downwards from the top, canvases count upwards from the bottom. On a screen
    // 1280 pixels high, y = 200 becomes 1080.
    return {s.x, screenHeight - s.y};
}

// Measures one local unit along x after the whole transform, so canvas scale, the scale of parents
// and rotation are all accounted for.
float UIDrawContext::pixelsPerUnit() const {
    SDL_FPoint a = toScreen({0, 0}), b = toScreen({1, 0});
    return std::hypot(b.x - a.x, b.y - a.y);
}

SDL_Color UIDrawContext::toSdl(const Color& c) {
    // Clamping comes before the conversion because a value above 255 would wrap around in Uint8,
    // and a colour multiplier can push channels past 1. For example 0.784 * 255 = 199.92 rounds to
    // 200.
    auto q = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

void appendQuad(UIDrawCommand& cmd, const UIDrawContext& ctx, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, SDL_Color color) {
    // Indices count from the start of the command's vertex list, so several quads can share one
    // command. The second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
    int base = int(cmd.vertices.size());
    const Vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    // v grows downwards in textures while local y grows upwards.
    const Vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) cmd.vertices.push_back({ctx.toScreen(corners[i]), color, {uvs[i].x, uvs[i].y}});
    for (int i : {0, 1, 2, 0, 2, 3}) cmd.indices.push_back(base + i);
}

// ---- the system ---------------------------------------------------------------------------

namespace {

struct SortEntry {
    Canvas* canvas;
    DrawKey key;
    size_t sceneIndex;
};

// Each field matters only when all earlier ones are equal. The scene index differs for every
// entry, so the order is total and does not flicker between frames when keys tie.
bool drawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.key.band != b.key.band) return a.key.band < b.key.band;
    if (a.key.sortingLayer != b.key.sortingLayer) return a.key.sortingLayer < b.key.sortingLayer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    return a.sceneIndex < b.sceneIndex;
}

SDL_Rect toSdlRect(const Rect& r, float screenHeight) {
    // Edges round outwards so that partly covered pixels stay visible: x = 10.4 with width 5 spans
    // 10 to 16, a width of 6. The y flip turns the upper edge, r.y + r.height, into the smaller
    // SDL coordinate.
    int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.width));
    int y0 = int(std::floor(screenHeight - (r.y + r.height))), y1 = int(std::ceil(screenHeight - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    // Rectangles that do not overlap become a zero-sized one, which Draw recognises and skips. The
    // clip must not be dropped instead, as that would show everything.
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

// Visits parents before children and siblings in order, so later commands paint over earlier ones.
// `ctx` is taken by value: changes to alpha, clip and transform reach the children but not the
// siblings.
void collect(GameObject* go, const Canvas& owner, UIDrawContext ctx, std::vector<UIDrawCommand>& out) {
    if (!go->activeInHierarchy()) return;
    // A nested sorting root gets its own BuildCommands call, so entering it here would draw it
    // twice. The owner test lets the walk start at the canvas itself. A disabled nested canvas is
    // not skipped, and its content is drawn as part of the owner.
    if (auto* c = go->GetComponent<Canvas>(); c && c != &owner && c->enabled() && c->isSortingRoot()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        ctx.alpha = g->ignoreParentGroups ? clamp01(g->alpha) : ctx.alpha * clamp01(g->alpha);
    }
    for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
        if (!m->enabled()) continue;
        SDL_Rect r = toSdlRect(m->screenRect(), ctx.screenHeight);
        ctx.clip = ctx.clipped ? intersect(ctx.clip, r) : r;
        ctx.clipped = true;
    }
    ctx.transform = go->transform();
    // At zero alpha just this object's graphics are left out. The children are still visited,
    // because a group below that ignores its parents can be visible again.
    if (ctx.alpha > 0) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            size_t first = out.size();
            g->Populate(out, ctx);
            // Populate may append any number of commands, so the clip is stamped on everything
            // added since `first`.
            for (size_t i = first; i < out.size(); ++i) {
                out[i].clipped = ctx.clipped;
                out[i].clip = ctx.clip;
            }
        }
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) collect(t->GetChild(i)->gameObject(), owner, ctx, out);
}

}  // namespace

std::vector<Canvas*> CanvasSystem::SortingRootsTopmostFirst() {
    std::vector<SortEntry> entries;
    size_t index = 0;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        ++index;
        if (!c->enabled() || !c->isSortingRoot()) continue;
        entries.push_back({c, c->drawKey(), index});
    }
    // The arguments are swapped to reverse the drawing order, which puts the topmost canvas in
    // front.
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) { return drawsBefore(b, a); });
    std::vector<Canvas*> r;
    r.reserve(entries.size());
    for (auto& e : entries) r.push_back(e.canvas);
    return r;
}

void CanvasSystem::UpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas()) continue;
        // Layouts depend on the size of the root, so it is set before they are rebuilt.
        c->UpdateRootGeometry();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

std::vector<UIDrawCommand> CanvasSystem::BuildCommands(Canvas& canvas) {
    std::vector<UIDrawCommand> out;
    UIDrawContext ctx;
    // The root holds the render mode and camera that define the projection; a nested canvas's own
    // settings are not used for it.
    ctx.rootCanvas = canvas.rootCanvas();
    ctx.screenHeight = Canvas::screenSize().y;
    // The walk in `collect` starts at this canvas and cannot see what lies above. A nested sorting
    // root still has to fade with the groups and be clipped by the masks of its parents, so both
    // are gathered here first.
    if (GameObject* parent = canvas.gameObject()->parentObject()) {
        CanvasGroup::Effect above = CanvasGroup::EffectOn(parent);
        ctx.alpha = above.alpha;
        for (GameObject* g = parent; g; g = g->parentObject())
            for (RectMask2D* m : g->GetComponents<RectMask2D>()) {
                if (!m->enabled()) continue;
                SDL_Rect r = toSdlRect(m->screenRect(), ctx.screenHeight);
                ctx.clip = ctx.clipped ? intersect(ctx.clip, r) : r;
                ctx.clipped = true;
            }
    }
    collect(canvas.gameObject(), canvas, ctx, out);
    return out;
}

// With a RenderSystem present, surfaces and sprites are handed to it. Without one, a surface is
// uploaded as a temporary texture for a single draw and then destroyed.
void CanvasSystem::Draw(SDL_Renderer* renderer, const std::vector<UIDrawCommand>& commands) {
    if (!renderer) return;
    RenderSystem* render = Engine::exists() ? Engine::current().findSystem<RenderSystem>() : nullptr;
    for (const UIDrawCommand& cmd : commands) {
        if (cmd.vertices.empty()) continue;
        if (cmd.clipped && (cmd.clip.w <= 0 || cmd.clip.h <= 0)) continue;
        const SDL_Rect* clip = cmd.clipped ? &cmd.clip : nullptr;
        const int vertexCount = int(cmd.vertices.size()), indexCount = int(cmd.indices.size());
        if (render) {
            if (cmd.surface) {
                render->DrawGeometry(renderer, cmd.surface, cmd.vertices.data(), vertexCount, cmd.indices.data(), indexCount, clip);
                continue;
            }
            SDL_Texture* tex = cmd.texture;
            if (cmd.keepAlive && !tex) {
                // The cast is unchecked: a command that sets keepAlive but neither surface nor
                // texture must hold a Sprite there.
                tex = render->texture(*std::static_pointer_cast<const Sprite>(cmd.keepAlive));
                if (!tex) continue;
            }
            render->DrawGeometry(renderer, tex, cmd.vertices.data(), vertexCount, cmd.indices.data(), indexCount, clip);
            continue;
        }
        SDL_Texture* tex = cmd.texture;
        SDL_Texture* owned = nullptr;
        if (cmd.surface) {
            owned = SDL_CreateTextureFromSurface(renderer, cmd.surface.get());
            if (owned) SDL_SetTextureBlendMode(owned, SDL_BLENDMODE_BLEND);
            tex = owned;
            if (!tex) continue;
        }
        SDL_RenderSetClipRect(renderer, clip);
        SDL_RenderGeometry(renderer, tex, cmd.vertices.data(), vertexCount, cmd.indices.data(), indexCount);
        if (owned) SDL_DestroyTexture(owned);
    }
    // The clip rectangle is renderer state and would otherwise cut off whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void CanvasSystem::onRender() {
    UpdateCanvases();
    float dt = Time::unscaledDeltaTime();
    // Tints advance before any commands are built, so the triangles carry this frame's colours.
    // Unscaled time keeps fades running while the game is paused or slowed.
    for (Graphic* g : FindObjectsOfType<Graphic>()) g->UpdateTint(dt);
    RenderSystem& render = Engine::current().system<RenderSystem>();
    auto roots = SortingRootsTopmostFirst();
    // The list is topmost first, so it is read backwards to submit the lowest canvas first.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* c = *it;
        // The queue runs after this method has returned, so the lambda shares ownership of the
        // commands. Capturing a reference would leave it dangling.
        auto commands = std::make_shared<std::vector<UIDrawCommand>>(BuildCommands(*c));
        if (commands->empty()) continue;
        render.queue().submit(c->drawKey(), [commands](SDL_Renderer* r) { Draw(r, *commands); });
    }
}

}  // namespace engine

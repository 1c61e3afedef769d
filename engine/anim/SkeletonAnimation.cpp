/*
 * Builds, advances, poses and draws skeletons placed in a scene. SkeletonSystem walks the skeleton
 * components once per animate phase and calls SkeletonPlayback::Update, which builds the skeleton
 * if needed, advances the animation state, applies it to the bones and slots and then recomputes
 * world transforms. Drawing is separate: SkeletonAnimation::submit turns the current pose into a
 * mesh in target coordinates and queues a callback that draws it later.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

// ---- playback ---------------------------------------------------------------------------------

SkeletonPlayback::SkeletonPlayback()
    : skeleton_(std::make_unique<Skeleton>(nullptr)), state_(std::make_unique<AnimationState>()) {}

SkeletonPlayback::~SkeletonPlayback() = default;

void SkeletonPlayback::Initialize(bool overwrite) {
    // While skeletonData is null valid_ stays false, so each Update comes back here and data
    // assigned later is picked up without another call.
    if (valid_ && !overwrite) return;
    skeleton_ = std::make_unique<Skeleton>(skeletonData);
    // The state object is kept and only given new data, which is why references from state()
    // survive a rebuild while those from skeleton() do not.
    state_->setData(skeletonData);
    valid_ = skeletonData != nullptr;
    if (!valid_) return;
    // The skin goes first because Skeleton::SetSkin restores the setup pose and would wipe out an
    // applied animation. An unknown name is logged and the build goes on with the default skin.
    if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
    if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonPlayback::Update(float deltaSeconds) {
    Initialize(false);
    if (!valid_) return;
    // A negative timeScale counts as 0, so playback never runs backwards: a delta of 0.02 gives
    // 0.01 at scale 0.5 and 0 at scale -1.
    state_->Update(deltaSeconds * std::max(0.0f, timeScale));
    // A handler may have rebuilt the skeleton; pose whatever is current now.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

bool SkeletonPlayback::SetSkin(std::string_view name) {
    if (!skeleton_->SetSkin(name)) return false;
    // The skin change has just put the setup pose back, so the tracks are applied again. Otherwise
    // the setup pose would show until the next Update.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    return true;
}

float SkeletonPlayback::frameDelta() const { return unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void SkeletonPlayback::describePlayback(Schema& s) {
    s.field("skeletonData", &SkeletonPlayback::skeletonData)
        .field("initialSkinName", &SkeletonPlayback::initialSkinName)
        .field("animationName", &SkeletonPlayback::animationName)
        .field("loop", &SkeletonPlayback::loop)
        .field("timeScale", &SkeletonPlayback::timeScale)
        .field("unscaledTime", &SkeletonPlayback::unscaledTime)
        .field("visible", &SkeletonPlayback::visible)
        .method("Initialize", &SkeletonPlayback::Initialize);
}

void SkeletonSystem::onAnimate() {
    // A handler may destroy or disable other skeletons; each is checked when its turn comes.
    std::vector<Ref<Component>> all;
    // SkeletonPlayback is not a Component itself, so the cast goes across to the component side of
    // the same object. The list is complete before the first update, so skeletons that handlers
    // create during the pass wait for the next one.
    for (SkeletonPlayback* p : FindObjectsOfType<SkeletonPlayback>())
        if (auto* c = dynamic_cast<Component*>(p)) all.emplace_back(c);
    for (auto& ref : all) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* p = dynamic_cast<SkeletonPlayback*>(c);
        p->Update(p->frameDelta());
    }
}

// ---- world component --------------------------------------------------------------------------

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::OnEnable() { Engine::current().system<SkeletonSystem>(); }

void SkeletonAnimation::submit(RenderContext& ctx) {
    if (!visible || !valid() || color.a <= 0) return;
    // Skeleton space is the object's local x/y plane; the camera maps it affinely to the target.
    Mat4 m = transform()->localToWorldMatrix();
    // Three points fix an affine map. If the origin lands on (100, 200) and the unit points on
    // (150, 200) and (100, 150), then ux = (50, 0) and uy = (0, -50), and the skeleton point (2,
    // 1) lands on (200, 150). ux and uy are the columns of the matrix, hence the order of the
    // arguments below.
    Vec2 o = ctx.toTarget(m.point({0, 0, 0}));
    Vec2 ux = ctx.toTarget(m.point({1, 0, 0})) - o;
    Vec2 uy = ctx.toTarget(m.point({0, 1, 0})) - o;
    Affine2 toTarget{ux.x, uy.x, ux.y, uy.y, o.x, o.y};

    if (!mesh_ || mesh_.use_count() > 1) mesh_ = std::make_shared<Mesh>();
    Mesh& mesh = *mesh_;
    // Loops over the mesh stop at used, not at batches.size(), because a mesh kept from an earlier
    // frame brings its old batches along.
    mesh.used = BuildSkeletonMesh(skeleton(), toTarget, color, mesh.batches);
    if (mesh.used == 0) return;
    // Entries start as null, and a batch without a sprite keeps that and is drawn untextured.
    mesh.textures.assign(mesh.used, nullptr);
    for (size_t i = 0; i < mesh.used; ++i)
        if (mesh.batches[i].sprite) mesh.textures[i] = ctx.system.texture(*mesh.batches[i].sprite);
    // The callback holds the mesh by shared pointer and captures nothing of the component, so it
    // can still draw after the component is gone.
    ctx.system.queue().submit(drawKey(), [mesh = mesh_, sys = &ctx.system](SDL_Renderer* r) {
        for (size_t i = 0; i < mesh->used; ++i) {
            const SkeletonMeshBatch& b = mesh->batches[i];
            if (b.sprite && !mesh->textures[i]) continue;  // a sprite that could not be uploaded
            sys->DrawGeometry(r, mesh->textures[i], b.vertices.data(), int(b.vertices.size()), b.indices.data(),
                              int(b.indices.size()));
        }
    });
}

void SkeletonAnimation::describe(Schema& s) {
    describeSorting(s);
    describePlayback(s);
    s.field("color", &SkeletonAnimation::color);
}
ENGINE_REGISTER(SkeletonAnimation)

}  // namespace engine

#pragma once
// One of a level's three stars. A tap or the scene event target CollectMe collects it once: it
// turns gold, the level session counts it, and it flies to the next free slot of the in-level
// panel, where it vanishes. Find-stars reveals it first: a glow, full opacity and a tap area.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/render/Sprite.h"
#include "game/level/IClicked.h"
#include "game/level/IConfigurable.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class ItemStar : public engine::Behaviour, public IClicked, public IConfigurable {
    ENGINE_COMPONENT(ItemStar)
public:
    /// Game-time seconds of the three stages of the flight.
    static constexpr float kHopSeconds = 0.25f;
    static constexpr float kArcSeconds = 0.55f;
    static constexpr float kVanishSeconds = 0.25f;
    /// The touch layer of a revealed star.
    static constexpr int kRevealedTouchLayer = 100;

    /// The glow around a revealed star ("start", "animation", "finish"); optional.
    engine::Ref<engine::SkeletonAnimation> showingAnimation;
    /// The star's picture, on a child of the star.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int touchLayer = 0;
    /// A tap has started the collection.
    bool isClicked = false;
    /// The first hop goes by the sign of flyDir.y and is flyMult high.
    bool flyingControl = false;
    engine::Vec3 flyDir{0, 1, 0};
    float flyMult = 0.35f;
    engine::SpritePtr starGold;
    /// Set by the configure pass, or found at creation.
    engine::Ref<ILevelController> levelController;
    engine::SceneEvent<> onShowHint;
    engine::SceneEvent<> onCollect;
    /// Revealed by find-stars.
    bool showingHint = false;

    void Awake() override;
    void Configurate(ILevelController* controller) override;

    /// The first tap collects.
    void OnClick(int fingerID) override;
    void OnRelease(int) override {}
    int TouchLayer() const override { return touchLayer; }
    /// Collects, also after a tap; a star already collected is left alone (logged).
    void CollectMe();
    /// Find-stars asks for the reveal: marks the star and raises onShowHint, once.
    void ShowStar();
    /// The reveal itself (normally bound to onShowHint).
    void ShowHint();

    /// True from the start of the collection on.
    bool IsCollected() const { return collected_; }

private:
    void StartCollectProcess();
    void Collect();
    void TurnToGold();
    engine::Vec3 TargetOfSlot(int slot) const;
    engine::Routine Fly(int slot, engine::Vec3 target);
    void OnFinishStarMove(int slot);

    bool collected_ = false;
};

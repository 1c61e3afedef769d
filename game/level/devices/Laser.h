#pragma once
// A laser emitter: after every frame it recasts its whole chain of beams from the muzzle, off
// mirrors, to the first thing that does not send the beam on, and draws one pool piece per beam.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/LayerMask.h"
#include "game/level/devices/LaserBeam.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The laser's own object should keep unit scale: the pieces are its children, placed in world units.
class Laser : public engine::Behaviour {
    ENGINE_COMPONENT(Laser)
public:
    /// The muzzle; the beam leaves along its object's x axis.
    engine::Ref<engine::GameObject> cannonPoint;
    /// The drawn piece of one beam: one unit long along +x, pivot at its start.
    engine::Ref<engine::GameObject> laserBeamPrefab;
    /// Layers that stop or reflect beams.
    engine::LayerMask layerMask;
    /// Drawn pieces, made when a longer chain first needs them; hidden, never destroyed.
    std::vector<engine::Ref<engine::GameObject>> beamPool;
    /// The chain of this frame.
    std::vector<LaserBeam> beams;
    /// Length of the first ray in world units, and the bound on the number of beams: a chain whose
    /// every beam meets a surface holds max(1, ceil(maxRayLength)) beams.
    float maxRayLength = 10;

    /// On: casting resumes after the next frame. Off: hides every piece and forgets the chain.
    void Turn(bool turn);
    /// Shows pool piece `index` along the beam's ray.
    void DrawBeam(const LaserBeam& laserBeam, int index);
    /// Pool piece `index`, made (with those before it) when the pool is shorter; null without a template.
    engine::GameObject* GetBeam(int index);
    /// A new piece under the laser, added to the pool; null without a template.
    engine::GameObject* CreateBeam();

    void LateUpdate() override;

private:
    void Cast();
    void HidePiecesFrom(size_t index);
    bool reportedMissingData_ = false;
};

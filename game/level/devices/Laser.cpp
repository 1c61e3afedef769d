/*
 * Traces a chain of rays from the muzzle and shows it with pooled pieces. LateUpdate calls Cast,
 * which emits one beam at a time, asks it for the reflected ray and repeats until nothing sends
 * the beam on or the count limit is met. The finished chain replaces `beams`, where beam i is
 * drawn by pool piece i and the surplus pieces are hidden.
 */
#include "game/level/devices/Laser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

void Laser::LateUpdate() { Cast(); }

void Laser::Cast() {
    engine::GameObject* cannon = cannonPoint.get();
    engine::Transform* muzzle = cannon ? cannon->transform() : nullptr;
    if (!muzzle || !laserBeamPrefab) {
        // Cast runs every frame, so the flag keeps the error to a single line.
        if (!reportedMissingData_) {
            reportedMissingData_ = true;
            engine::Log::Error("Laser \"{0}\": no {1}; it does not shoot", name(),
                               muzzle ? "laserBeamPrefab" : "cannonPoint");
        }
        return;
    }
    // The chain is built apart: a sensor's event may turn this laser off while it is being cast,
    // and a laser turned off must stay clear.
    std::vector<LaserBeam> chain;
    const engine::Vec2 start = muzzle->position().xy();
    const float firstLength = maxRayLength > 0 ? maxRayLength : 0;  // also NaN
    LaserRay ray(start, start + muzzle->right().xy().normalized() * firstLength);
    for (;;) {
        LaserBeam& beam = chain.emplace_back(ray);
        beam.Emit(layerMask);
        if (!beam.laserSurface) break;
        // With maxRayLength 2.5 the chain goes on after beams 1 and 2 and stops after beam 3,
        // because 2.5 > 3 is false. The negated form also stops on NaN.
        if (!(maxRayLength > float(chain.size()))) break;
        std::optional<LaserRay> next = beam.GetReflectedRay();
        if (!next) break;
        ray = *next;
    }
    if (!enabled() || destroying()) return;
    beams = std::move(chain);
    // Pieces destroyed elsewhere leave empty references; dropping them first keeps a beam's index
    // from landing on a missing piece.
    std::erase_if(beamPool, [](const engine::Ref<engine::GameObject>& piece) { return !piece; });
    for (size_t i = 0; i < beams.size(); ++i) DrawBeam(beams[i], int(i));
    // When a chain shrinks from 4 beams to 2, pieces 2 and 3 are hidden here.
    HidePiecesFrom(beams.size());
}

void Laser::DrawBeam(const LaserBeam& laserBeam, int index) {
    engine::GameObject* piece = GetBeam(index);
    if (!piece) return;
    piece->SetActive(true);
    const engine::Vec3 direction = laserBeam.ray.GetDirection();
    engine::Transform* t = piece->transform();
    t->setPosition(engine::Vec3(laserBeam.ray.startPoint));
    const float radians = direction == engine::Vec3{} ? 0.0f : std::atan2(direction.y, direction.x);
    const float degrees = radians * (180.0f / std::numbers::pi_v<float>);
    t->setRotation(engine::Quat::euler(0, 0, degrees));
    // A ray from (0, 0) to (0, 5) has direction (0, 1), so the piece is turned by 90 degrees and
    // stretched to 5.
    t->setLocalScale({laserBeam.ray.GetLength(), 1, 0});
}

engine::GameObject* Laser::GetBeam(int index) {
    if (index < 0) return nullptr;
    // Fills the pool up to the index: with 1 piece and index 3 it makes 3 more. A failed creation
    // ends the loop, which could otherwise never finish.
    while (beamPool.size() <= size_t(index))
        if (!CreateBeam()) return nullptr;
    return beamPool[size_t(index)].get();
}

engine::GameObject* Laser::CreateBeam() {
    engine::GameObject* original = laserBeamPrefab.get();
    if (!original) return nullptr;
    engine::GameObject* piece = engine::Instantiate(original, transform());
    if (!piece) return nullptr;
    beamPool.emplace_back(piece);
    return piece;
}

void Laser::Turn(bool turn) {
    if (turn) {
        setEnabled(true);
        return;
    }
    setEnabled(false);
    HidePiecesFrom(0);
    beams.clear();
}

void Laser::HidePiecesFrom(size_t index) {
    for (size_t i = index; i < beamPool.size(); ++i)
        if (engine::GameObject* piece = beamPool[i].get()) piece->SetActive(false);
}

void Laser::describe(engine::Schema& s) {
    s.field("cannonPoint", &Laser::cannonPoint)
        .field("laserBeamPrefab", &Laser::laserBeamPrefab)
        .field("layerMask", &Laser::layerMask)
        .field("beamPool", &Laser::beamPool)
        .field("maxRayLength", &Laser::maxRayLength)
        .method("Turn", &Laser::Turn);
}
ENGINE_REGISTER(Laser)

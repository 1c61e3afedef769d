#pragma once
// A particle emitter with its own drawing: particles leave the object along its z axis within a
// cone, live for a while, fall with gravity, and change size and colour over their life.
//
// Particles are simulated in world space (they stay where they were emitted when the object moves)
// in the animation phase, on scaled time unless useUnscaledTime, and drawn as the sprite (a soft
// white disc without one), tinted. With collisions on, a particle's step is cast against the 2D
// colliders: a solid one stops it at its surface and bounces it, a trigger lets it through, and
// with collision messages on, each hit calls "OnParticleCollision" (this system's object as the
// argument) on the components of the hit collider's object that register that method. Emission
// follows the object's rotation: an object turned -90
// degrees about x emits up the screen; an unturned one emits towards the camera, which looks like a
// ring spreading out by the cone angle. Random numbers come from engine::Random, so a seeded run
// repeats.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A number of particles emitted at once, at a time of the emission cycle.
struct ParticleBurst {
    float time = 0;  ///< seconds from the start of the cycle
    int count = 10;
    static void describeRecord(RecordSchema<ParticleBurst>& s) {
        s.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    }
};

/// A point of a curve over a particle's life (time 0..1).
struct ParticleFloatKey {
    float time = 0;
    float value = 1;
    static void describeRecord(RecordSchema<ParticleFloatKey>& s) {
        s.field("time", &ParticleFloatKey::time).field("value", &ParticleFloatKey::value);
    }
};

struct ParticleColorKey {
    float time = 0;
    Color color = Color::white();
    static void describeRecord(RecordSchema<ParticleColorKey>& s) {
        s.field("time", &ParticleColorKey::time).field("color", &ParticleColorKey::color);
    }
};

class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
public:
    /// Starts playing when enabled (and when its object is activated).
    bool playOnAwake = true;
    /// Seconds of one emission cycle.
    float duration = 5;
    /// Starts a new cycle after each one; otherwise stops emitting after one.
    bool looping = true;
    /// Seconds each particle lives.
    float startLifetime = 5;
    /// World units per second along the emission direction.
    float startSpeed = 5;
    /// Width and height of a particle, world units.
    float startSize = 1;
    Color startColor = Color::white();
    /// Multiplies the project's gravity (world units/s^2) for the particles.
    float gravityModifier = 0;
    /// Particles per second while emitting.
    float rateOverTime = 10;
    /// Emissions beyond this many live particles are dropped.
    int maxParticles = 1000;
    /// Half-angle of the emission cone about the object's z axis, degrees.
    float coneAngle = 25;
    /// Particles start within this radius of the object's position, world units.
    float shapeRadius = 0;
    std::vector<ParticleBurst> bursts;
    /// Size multiplier over life (linear between keys); empty keeps the start size.
    std::vector<ParticleFloatKey> sizeOverLifetime;
    /// Colour multiplier over life (linear between keys); empty keeps the start colour.
    std::vector<ParticleColorKey> colorOverLifetime;
    /// Simulates on unscaled time (moves while the game is paused).
    bool useUnscaledTime = false;
    /// The particle image; a soft white disc when null.
    SpritePtr sprite;
    /// Particles collide with the 2D colliders of the layers in `collidesWith`.
    bool collision = false;
    /// Layer mask of the colliders particles hit.
    uint32_t collidesWith = 0xFFFFFFFFu;
    /// Share of the speed a particle keeps when it bounces off a solid collider (0: it stops).
    float bounce = 0.5f;
    /// Share of its lifetime a particle loses at each solid hit (1: it dies there).
    float lifetimeLoss = 0;
    /// Each hit, solid or trigger, sends "OnParticleCollision" to the hit collider's object.
    bool sendCollisionMessages = false;

    /// Starts (or keeps) emitting from the start of a cycle.
    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles at once.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return int(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    /// Advances the emission and the particles by `dt` seconds; the animation phase calls it.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void submit(RenderContext& context) override;

private:
    void emitOne();
    /// Moves the particle by its velocity over `dt`, against the colliders; false when it dies.
    bool moveColliding(Particle& p, float dt);
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine

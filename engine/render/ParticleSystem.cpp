/*
 * Emits, moves and draws particles. OnEnable asks the engine for the simulation system, whose
 * animation step calls Simulate on enabled emitters. Simulate moves the live particles, removes
 * the expired ones and only then advances the emission clock, so particles it emits first move on
 * the next call. Play resets that clock, Stop halts it without touching the particles, and submit
 * turns those alive into tinted quads.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// Advances every active emitter in scene order in the animation phase.
class ParticleSimulation : public EngineSystem {
public:
    void onAnimate() override {
        for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
            if (p->enabled()) p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
};

const SpritePtr& defaultParticleSprite() {
    // Built on first use and then shared by the emitters that have no sprite.
    static const SpritePtr s = Sprite::FromDefinition(
        Json{{"shape", "circle"}, {"radius", 16}, {"gradient", {{"from", "#FFFFFFFF"}, {"to", "#FFFFFF80"}, {"angle", 0}}}},
        "particle");
    return s;
}

// The two overloads share a name so that evaluate can blend number keys and colour keys alike.
float lerpValue(float a, float b, float t) { return lerp(a, b, t); }
Color lerpValue(const Color& a, const Color& b, float t) { return Color::lerp(a, b, t); }

// Piecewise linear through keys sorted by time; flat before the first and after the last.
template <class K, class V, class Get>
V evaluate(const std::vector<K>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            // With keys 1 at time 0 and 0 at time 0.5, t = 0.25 gives 0.5. Two keys at the same
            // time make a step: t equal to it takes the earlier key, a larger t starts from the
            // later one.
            return lerpValue(get(keys[i - 1]), get(keys[i]), f);
        }
    return get(keys.back());
}

}  // namespace

void ParticleSystem::OnEnable() {
    Engine::current().system<ParticleSimulation>();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Play does nothing while this is set, so it must be cleared for the next OnEnable to start a
    // fresh cycle.
    playing_ = false;
    Clear();
}

void ParticleSystem::Play() {
    // Calling Play again does not restart the cycle; Stop has to come first.
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    // At the limit the particle is dropped, not postponed: Simulate has already taken it off
    // emitCarry_. It draws no random numbers either, so the limit affects the sequence of a seeded
    // run.
    if (int(particles_.size()) >= std::max(0, maxParticles)) return;
    Transform* t = transform();
    Particle p;
    // A direction inside the cone about local +z, and a start point on a disc across it.
    float theta = Random::Range(0.0f, std::clamp(coneAngle, 0.0f, 180.0f)) * kDeg2Rad;
    float phi = Random::Range(0.0f, 360.0f) * kDeg2Rad;
    Vec3 local{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
    // The square root spreads the points evenly over the disc's area: a random value of 0.25 gives
    // half the radius, and that inner disc holds a quarter of the area.
    float rad = shapeRadius > 0 ? shapeRadius * std::sqrt(Random::Value()) : 0;
    float psi = Random::Range(0.0f, 360.0f) * kDeg2Rad;
    Quat rot = t->rotation();
    p.position = t->position() + rot * Vec3{rad * std::cos(psi), rad * std::sin(psi), 0};
    p.velocity = rot * local * startSpeed;
    p.lifetime = startLifetime > 0 ? startLifetime : 0;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    Vec3 g = Vec3(Project().gravity) * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step already moves at the new speed: from
        // rest, with gravity -10 and dt 0.1, the particle moves by -0.1.
        p.velocity += g * dt;
        if (!collision || !moveColliding(p, dt)) p.position += p.velocity * dt;
    }
    // Comes before the playing_ check so that particles still expire after Stop.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_ || dt <= 0) return;
    // nextBurst_ indexes this sorted copy, not bursts itself; changing bursts during a cycle can
    // therefore change which burst comes next. Bursts at equal times keep their listed order.
    std::vector<ParticleBurst> order = bursts;
    std::stable_sort(order.begin(), order.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    // The 64 rounds below bound the work when the duration is tiny: with duration 0.001 and dt 0.1
    // about 0.064 s is simulated and the rest dropped.
    float remaining = dt;
    // A frame can cross the end of a cycle; the rest of it runs in the next cycle.
    for (int guard = 0; remaining > 0 && playing_ && guard < 64; ++guard) {
        // Without a positive duration the cycle practically never ends.
        float cycle = duration > 0 ? duration : 1e30f;
        float step = std::min(remaining, cycle - time_);
        // The end is inclusive: a burst timed exactly at the duration still fires in its cycle,
        // while a later one is not reached.
        float end = time_ + step;
        while (nextBurst_ < order.size() && order[nextBurst_].time <= end) Emit(order[nextBurst_++].count);
        // Fractions of a particle carry over: at 10/s and steps of 0.016 s each adds 0.16, so the
        // first particle comes on the seventh step, at 1.12.
        emitCarry_ += std::max(0.0f, rateOverTime) * step;
        // The tolerance keeps whole counts whole on the stepped clock (20/s x 0.02 s sums just under 1).
        int n = int(emitCarry_ + 1e-4f);
        // May leave the carry slightly below zero after the tolerance rounded up, which evens out
        // on later steps.
        emitCarry_ -= float(n);
        Emit(n);
        time_ = end;
        remaining -= step;
        if (time_ >= cycle) {
            if (looping) {
                // emitCarry_ is kept, so the steady rate runs on across the cycle boundary.
                time_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
}

bool ParticleSystem::moveColliding(Particle& p, float dt) {
    const Vec2 step = p.velocity.xy() * dt;
    const float length = step.length();
    // A particle with no movement in the plane has nothing to cast; returning false lets Simulate
    // move it plainly, along z as well.
    if (!(length > 0)) return false;
    const Vec2 from = p.position.xy();
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(from, step / length, length, collidesWith, true);
    // A message may destroy what later hits refer to: the hits are weak references.
    Ref<GameObject> self(gameObject());
    for (const RaycastHit2D& hit : hits) {
        Collider2D* collider = hit.collider.get();
        if (!collider) continue;
        if (sendCollisionMessages) {
            if (GameObject* other = collider->gameObject())
                Registry::sendMessage(*other, "OnParticleCollision", SceneValue(Ref<Object>(self.get())));
            if (!self) return true;
            // The receiver may have destroyed its own collider; the particle then ignores it and
            // goes on to the next hit.
            collider = hit.collider.get();
            if (!collider) continue;
        }
        // Checked after the message, so triggers are reported too but do not stop the particle.
        if (collider->isTrigger()) continue;
        // Stop just off the surface, turn the velocity about the normal and keep `bounce` of it.
        const Vec2 n = hit.normal;
        const Vec2 v = p.velocity.xy();
        // For v (3, -4), normal (0, 1) and bounce 0.5, the mirrored velocity (3, 4) becomes (1.5,
        // 2). The speed along z is not reduced.
        const Vec2 reflected = (v - n * (2 * Vec2::dot(v, n))) * std::clamp(bounce, 0.0f, 1.0f);
        const Vec2 at = hit.point + n * 1e-3f;
        // What is left of the step in the plane after the hit is given up; only z advances by the
        // full dt.
        p.position = {at.x, at.y, p.position.z + p.velocity.z * dt};
        p.velocity = {reflected.x, reflected.y, p.velocity.z};
        // Ageing is how a hit kills: Simulate removes expired particles after its movement loop,
        // so a loss of 1 ends this one in the same call.
        p.age += std::clamp(lifetimeLoss, 0.0f, 1.0f) * p.lifetime;
        return true;
    }
    return false;
}

void ParticleSystem::submit(RenderContext& ctx) {
    if (particles_.empty()) return;
    const SpritePtr& s = sprite ? sprite : defaultParticleSprite();
    if (!s) return;
    SDL_Texture* tex = ctx.system.texture(*s);
    if (!tex) return;
    struct Item {
        Quad q;
        Color c;
    };
    std::vector<Item> items;
    items.reserve(particles_.size());
    for (const Particle& p : particles_) {
        // A particle without a lifetime takes the values at the end of the curves.
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        float size = startSize * evaluate(sizeOverLifetime, life, 1.0f, [](const ParticleFloatKey& k) { return k.value; });
        Color c = startColor * evaluate(colorOverLifetime, life, Color::white(), [](const ParticleColorKey& k) { return k.color; });
        if (size <= 0 || c.a <= 0) continue;
        float h = size / 2;
        Vec3 at = p.position;
        // The corners are offset along the world axes, so particles do not turn with the object.
        items.push_back({{ctx.toTarget({at.x - h, at.y - h, at.z}), ctx.toTarget({at.x + h, at.y - h, at.z}),
                          ctx.toTarget({at.x + h, at.y + h, at.z}), ctx.toTarget({at.x - h, at.y + h, at.z})},
                         c});
    }
    // All particles go in as one draw, so nothing else can be sorted between them.
    ctx.system.queue().submit(drawKey(), [tex, items = std::move(items)](SDL_Renderer* r) {
        for (const Item& it : items) RenderSystem::DrawTexturedQuad(r, tex, it.q, it.c);
    });
}

void ParticleSystem::describe(Schema& s) {
    describeSorting(s);
    s.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("bursts", &ParticleSystem::bursts)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("sprite", &ParticleSystem::sprite)
        .field("collision", &ParticleSystem::collision)
        .field("collidesWith", &ParticleSystem::collidesWith)
        .field("bounce", &ParticleSystem::bounce)
        .field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
        .field("sendCollisionMessages", &ParticleSystem::sendCollisionMessages)
        .method("Play", &ParticleSystem::Play)
        .method("Stop", &ParticleSystem::Stop)
        .method("Clear", &ParticleSystem::Clear)
        .method("Emit", &ParticleSystem::Emit);
}
ENGINE_REGISTER(ParticleSystem)

}  // namespace engine

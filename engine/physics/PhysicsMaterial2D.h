#pragma once
// Surface properties shared by colliders. Changing a material at run time reaches every collider
// that uses it before the next step, including contacts that already touch.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Schema.h"

namespace engine {

class PhysicsMaterial2D {
public:
    /// The material a collider without one uses.
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness) : friction_(friction), bounciness_(bounciness) {}

    /// Coulomb friction, usually 0..1; two surfaces mix as sqrt(a * b).
    float friction() const { return friction_; }
    void setFriction(float f);
    /// Restitution 0 (no bounce) .. 1 (full bounce); two surfaces mix as max(a, b).
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    /// The asset path it was loaded from ("" for one made in code or written inline).
    const std::string& name() const { return name_; }
    /// Increases with every change; colliders compare it to refresh their fixtures.
    uint64_t version() const { return version_; }

    /// The material file assets/physics/<path>.json ({"friction": f, "bounciness": b}), loaded once
    /// per engine and shared; null (with an error in the log) when absent or broken.
    static std::shared_ptr<PhysicsMaterial2D> Load(const std::string& path);

private:
    float friction_ = kDefaultFriction;
    float bounciness_ = kDefaultBounciness;
    std::string name_;
    uint64_t version_ = 1;
};

using PhysicsMaterial2DPtr = std::shared_ptr<PhysicsMaterial2D>;

/// A material field: null, a path of a material file ("Materials/Ice"), or an inline
/// {"friction": f, "bounciness": b} that makes a material of its own.
template <>
struct Codec<PhysicsMaterial2DPtr> {
    static void read(const Json& j, PhysicsMaterial2DPtr& v, LoadContext& ctx);
    static Json write(const PhysicsMaterial2DPtr& v, SaveContext& ctx);
};

}  // namespace engine

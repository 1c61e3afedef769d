#pragma once

/// An object that removes itself its own way (with an animation, say) when a destroy zone takes it.
class IDestructable {
public:
    virtual ~IDestructable() = default;
    virtual void Destruct() = 0;
};

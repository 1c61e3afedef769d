#pragma once

class ILevelController;

/// Called once on each implementing component at level start (the configure pass).
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void Configurate(ILevelController* levelController) = 0;
};

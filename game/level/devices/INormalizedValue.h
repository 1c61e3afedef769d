#pragma once

namespace PellixScripts {

/// Something that follows a value handed on by a drag control, normally 0 to 1.
class INormalizedValue {
public:
    virtual ~INormalizedValue() = default;
    virtual void SetNormalizedValue(float value) = 0;
};

}  // namespace PellixScripts

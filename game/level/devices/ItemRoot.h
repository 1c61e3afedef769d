#pragma once
// Marks the root object of a composite item.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace PellixScripts {

/// A destroy zone that takes any part of the item removes the object carrying this marker, with
/// everything under it.
class ItemRoot : public engine::Behaviour {
    ENGINE_COMPONENT(ItemRoot)
};

}  // namespace PellixScripts

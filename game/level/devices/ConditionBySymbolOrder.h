#pragma once
// A condition over a sequence of symbols: a code lock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"

namespace PellixScripts {

class ConditionBySymbolOrder : public engine::Behaviour {
    ENGINE_COMPONENT(ConditionBySymbolOrder)
public:
    /// The whole order was received.
    engine::SceneEvent<> onCondition;
    /// The symbols so far are the start of the order (after `onCondition` on the last one).
    engine::SceneEvent<> onCorrect;
    /// The symbols so far are not the start of the order.
    engine::SceneEvent<> onError;
    /// The symbols received so far.
    std::string current;
    /// The expected sequence.
    std::string symbolOrder;
    /// An error starts again from nothing; otherwise every later symbol is an error until `ClearCurrent`.
    bool resetOnError = true;

    /// Appends a symbol (one or more characters) and judges the sequence.
    void SetSymbol(std::string symbol);
    void ClearCurrent() { current.clear(); }
};

}  // namespace PellixScripts

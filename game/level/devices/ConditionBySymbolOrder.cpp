/*
 * Collects symbols into `current` and compares them with the start of `symbolOrder` after each
 * one, raising events for right, wrong and complete.
 */
#include "game/level/devices/ConditionBySymbolOrder.h"

namespace PellixScripts {

// With the order "112", "1" is correct and a following "2" is an error. With `resetOnError` that
// "2" is dropped too, so the next symbol has to be "1" again.
void ConditionBySymbolOrder::SetSymbol(std::string symbol) {
    current += symbol;
    // A sequence longer than the order is a mismatch.
    const bool prefix = current.size() <= symbolOrder.size() && symbolOrder.compare(0, current.size(), current) == 0;
    if (!prefix) {
        if (resetOnError) current.clear();
        onError.Invoke();
        return;
    }
    if (current == symbolOrder) {
        // Cleared before the event, so a symbol sent by a listener starts a new sequence.
        current.clear();
        onCondition.Invoke();
    }
    onCorrect.Invoke();
}

void ConditionBySymbolOrder::describe(engine::Schema& s) {
    s.field("onCondition", &ConditionBySymbolOrder::onCondition)
        .field("onCorrect", &ConditionBySymbolOrder::onCorrect)
        .field("onError", &ConditionBySymbolOrder::onError)
        .field("current", &ConditionBySymbolOrder::current)
        .field("symbolOrder", &ConditionBySymbolOrder::symbolOrder)
        .field("resetOnError", &ConditionBySymbolOrder::resetOnError)
        .method("SetSymbol", &ConditionBySymbolOrder::SetSymbol)
        .method("ClearCurrent", &ConditionBySymbolOrder::ClearCurrent);
}
ENGINE_REGISTER(ConditionBySymbolOrder)

}  // namespace PellixScripts

/*
 * Numbers subscriptions atomically from 1, so 0 can mean none.
 */
#include "engine/core/Event.h"

#include <atomic>

namespace engine::detail {

EventToken nextEventToken() {
    static std::atomic<EventToken> next{1};
    return next++;
}

}  // namespace engine::detail

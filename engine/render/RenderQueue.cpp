/*
 * Collects draw callbacks with sort keys, then runs them in key order on flush, which empties the
 * queue.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::submit(const DrawKey& key, std::function<void(SDL_Renderer*)> draw) {
    if (!draw) return;
    items_.push_back({key, next_++, std::move(draw)});
}

void RenderQueue::flush(SDL_Renderer* renderer) {
    std::vector<Item> items;
    // A callback may submit while the loop below runs; its item waits for the next flush.
    items.swap(items_);
    next_ = 0;
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.key.band != b.key.band) return a.key.band < b.key.band;
        if (a.key.sortingLayer != b.key.sortingLayer) return a.key.sortingLayer < b.key.sortingLayer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        // Larger depth draws first: 5 before 2, so 2 lands on top.
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        // std::sort is not stable, so this keeps ties in submission order.
        return a.sequence < b.sequence;
    });
    for (auto& item : items) item.draw(renderer);
}

size_t RenderQueue::size() const { return items_.size(); }

void RenderQueue::clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace engine

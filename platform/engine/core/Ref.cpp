#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& candidates() {
    // Never destroyed: links may still be dropped while the process exits.
    static auto& list = *new std::vector<const Ref*>;
    return list;
}

std::size_t liveCount = 0;

} // namespace

Ref::~Ref() {
    if (!lifeline)
        return;
    lifeline->alive = false;
    if (--lifeline->holders == 0)
        delete lifeline;
}

void Ref::release() const {
    if (--owners == 0 && managed)
        ReleasePool::enqueue(this);
}

detail::Lifeline* Ref::getLifeline() const {
    if (!lifeline)
        lifeline = new detail::Lifeline;
    return lifeline;
}

void ReleasePool::adopt(Ref* object) {
    object->managed = true;
    ++liveCount;
    enqueue(object);
}

void ReleasePool::enqueue(const Ref* object) {
    if (!std::exchange(object->pooled, true))
        candidates().push_back(object);
}

void ReleasePool::drain() {
    auto& list = candidates();
    // Destructors drop links, so the list grows while it is walked.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Ref* object = list[i];
        if (object->owners > 0) {
            object->pooled = false;
            continue;
        }
        if (object->lifeline)
            object->lifeline->alive = false; // already null for whatever the destructor calls
        delete object;
        --liveCount;
    }
    list.clear();
}

std::size_t ReleasePool::liveObjects() {
    return liveCount;
}

} // namespace engine

/*
 * Records how to destroy each singleton as it is made, and runs those functions newest first.
 */
#include "engine/core/Singletons.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void detail::registerSingleton(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void destroySingletons() {
    ReleasePool::drain();
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Removed before the call, which may register another singleton.
        destroyers.pop_back();
        destroy();
        ReleasePool::drain();
    }
}

} // namespace engine

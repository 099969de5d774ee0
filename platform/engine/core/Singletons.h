#pragma once

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
void registerSingleton(void (*destroy)());
}

/// The one instance of T, made on first use. It lasts until destroySingletons(), so one process can run the game
/// several times. The instance is known only once its constructor has returned: set-up that reaches back to it
/// belongs in a member `onSingletonCreated()`, which is called right afterwards. Main thread only.
template <class T>
T& singleton() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        detail::registerSingleton([] {
            delete instance;
            instance = nullptr;
        });
        if constexpr (requires { instance->onSingletonCreated(); })
            instance->onSingletonCreated();
    }
    return *instance;
}

/// Destroys all singletons, newest first, and everything they own. Prefer shutDown(), which ends the scenes first.
void destroySingletons();

} // namespace engine

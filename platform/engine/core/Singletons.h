#pragma once

#include "engine/core/Ref.h"

namespace engine {

namespace detail {

template <class T>
inline T* singletonInstance = nullptr;
void registerSingleton(void (*destroy)());

} // namespace detail

/// Destroys the instance of T, if there is one; the next use makes another. A counted one goes to the release pool
/// instead, because a pending request or an alert may still own it.
template <class T>
void destroySingleton() {
    T*& instance = detail::singletonInstance<T>;
    if constexpr (!std::derived_from<T, Ref>)
        delete instance;
    else if (instance)
        ReleasePool::adopt(instance);
    instance = nullptr;
}

/// The one instance of T, made on first use. It lasts until destroySingletons(), so one process can run the game
/// several times. The instance is known only once its constructor has returned: set-up that reaches back to it
/// belongs in a member `onSingletonCreated()`, which is called right afterwards. Main thread only.
template <class T>
T& singleton() {
    T*& instance = detail::singletonInstance<T>;
    if (!instance) {
        instance = new T;
        detail::registerSingleton(destroySingleton<T>);
        if constexpr (requires { instance->onSingletonCreated(); })
            instance->onSingletonCreated();
    }
    return *instance;
}

/// Destroys all singletons, newest first, and everything they own. Prefer shutDown(), which ends the scenes first.
void destroySingletons();

} // namespace engine

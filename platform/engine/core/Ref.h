#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

class Ref;

namespace detail {

/// Outlives its object for as long as a weak link looks at it.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

} // namespace detail

/// The base of every counted object.
///
/// Objects are made with make(), owned through Strong and watched through Weak. One that nobody owns is destroyed by
/// the release pool between two steps, never inside a callback, so a raw pointer is good for the rest of the step.
/// Counts are not atomic: counted objects belong to the main thread.
class Ref {
public:
    Ref() = default;
    /// A copy is a new object with no owners.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref();

private:
    template <class>
    friend class Strong;
    template <class>
    friend class Weak;
    friend class ReleasePool;

    void retain() const { ++owners; }
    void release() const;
    detail::Lifeline* getLifeline() const;

    mutable int owners = 0;
    mutable bool pooled = false;
    /// False for an object on the stack or inside another, which the pool leaves alone.
    bool managed = false;
    mutable detail::Lifeline* lifeline = nullptr;
};

/// Destroys the objects that have no owner left.
class ReleasePool {
public:
    /// Takes over a new object, which then lives at least to the end of the step.
    static void adopt(Ref* object);
    /// Destroys every object without an owner, and those that lose theirs by it. Only between steps.
    static void drain();
    /// How many objects made with make() are alive.
    static std::size_t liveObjects();

private:
    friend class Ref;
    static void enqueue(const Ref* object);
};

/// Makes a counted object. It lives to the end of the step, and from then on for as long as it is owned.
template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

/// An owning link. T needs to be complete only where a link is set from a pointer.
template <class T>
class Strong {
public:
    Strong() = default;
    Strong(std::nullptr_t) {}
    Strong(T* target) : object(target), counted(target) { hold(); }
    Strong(const Strong& other) : object(other.object), counted(other.counted) { hold(); }
    Strong(Strong&& other) noexcept
        : object(std::exchange(other.object, nullptr)), counted(std::exchange(other.counted, nullptr)) {}
    ~Strong() {
        if (counted)
            counted->release();
    }

    Strong& operator=(const Strong& other) { return *this = Strong{other}; }
    /// Takes the other's link and leaves it null; what this one held is let go at once.
    Strong& operator=(Strong&& other) noexcept {
        Strong taken{std::move(other)};
        std::swap(object, taken.object);
        std::swap(counted, taken.counted);
        return *this;
    }
    template <std::convertible_to<T*> Link>
    Strong& operator=(const Link& other) {
        return *this = Strong{static_cast<T*>(other)};
    }
    Strong& operator=(std::nullptr_t) { return *this = Strong{}; }

    T* get() const { return object; }
    operator T*() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }

private:
    void hold() {
        if (counted)
            counted->retain();
    }

    T* object = nullptr;
    const Ref* counted = nullptr;
};

/// A link to something that may die first, after which it reads as null.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : object(target), lifeline(target ? static_cast<const Ref*>(target)->getLifeline() : nullptr) {
        hold();
    }
    Weak(const Strong<T>& target) : Weak(target.get()) {}
    Weak(const Weak& other) : object(other.object), lifeline(other.lifeline) { hold(); }
    Weak(Weak&& other) noexcept
        : object(std::exchange(other.object, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}
    ~Weak() {
        if (lifeline && --lifeline->holders == 0)
            delete lifeline;
    }

    Weak& operator=(const Weak& other) { return *this = Weak{other}; }
    /// Takes the other's link and leaves it null.
    Weak& operator=(Weak&& other) noexcept {
        Weak taken{std::move(other)};
        std::swap(object, taken.object);
        std::swap(lifeline, taken.lifeline);
        return *this;
    }
    template <std::convertible_to<T*> Link>
    Weak& operator=(const Link& other) {
        return *this = Weak{static_cast<T*>(other)};
    }
    Weak& operator=(std::nullptr_t) { return *this = Weak{}; }

    T* get() const { return lifeline && lifeline->alive ? object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    void hold() {
        if (lifeline)
            ++lifeline->holders;
    }

    T* object = nullptr;
    detail::Lifeline* lifeline = nullptr;
};

} // namespace engine

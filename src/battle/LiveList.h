#pragma once

#include "app/Engine.h"

/// An ordered list of counted objects that may change while it is being walked, as the units and projectiles of a
/// battle do all the time. A range-for yields plain pointers and allocates nothing: it visits, once and in order,
/// the elements that were there when it began and still are. Use it as RefList (owning) or WeakList.
template <typename T, typename Link>
class LiveList {
public:
    /// A walk in progress. The list knows its walks and moves them along when an element leaves.
    class Walk {
    public:
        explicit Walk(const LiveList& list) : list(list), stop(list.links.size()), outer(list.walks) {
            list.walks = this;
            ++*this;
        }
        Walk(const Walk&) = delete;
        ~Walk() {
            Walk** place = &list.walks;
            while (*place != this)
                place = &(*place)->outer;
            *place = outer;
        }

        T* operator*() const { return current; }
        bool operator==(std::default_sentinel_t) const { return !current; }
        void operator++() {
            current = nullptr;
            while (!current && next < stop)
                current = list.links[next++].get();
        }

    private:
        friend LiveList;

        const LiveList& list;
        std::size_t next = 0;
        std::size_t stop;
        Walk* outer;
        T* current = nullptr;
    };

    LiveList() = default;
    LiveList(std::initializer_list<T*> elements) { addAll(elements); }
    LiveList(const LiveList& other) : links(other.links) {}
    template <typename OtherLink>
    LiveList(const LiveList<T, OtherLink>& other) {
        addAll(other);
    }
    LiveList& operator=(const LiveList& other) {
        if (this != &other) {
            clear();
            links = other.links;
        }
        return *this;
    }

    Walk begin() const { return Walk{*this}; }
    std::default_sentinel_t end() const { return {}; }

    int size() const {
        forgetTheDead();
        return static_cast<int>(links.size());
    }
    bool empty() const { return size() == 0; }
    /// The element at an index; null outside the list.
    T* operator[](int index) const { return index >= 0 && index < size() ? links[index].get() : nullptr; }
    T* front() const { return (*this)[0]; }
    T* back() const { return (*this)[size() - 1]; }
    /// A uniformly drawn element; null, and no draw, when there is none.
    T* random() const { return empty() ? nullptr : links[randomSource().next() % links.size()].get(); }

    /// The index of an element, or -1.
    int indexOf(const T* element) const {
        for (int index = 0, count = size(); index < count; ++index) {
            if (links[index].get() == element)
                return index;
        }
        return -1;
    }
    bool contains(const T* element) const { return indexOf(element) >= 0; }

    /// Appends an element; null is ignored.
    void add(T* element) {
        if (element)
            links.emplace_back(element);
    }
    void addOnce(T* element) {
        if (!contains(element))
            add(element);
    }
    template <typename Range>
    void addAll(const Range& elements) {
        for (T* element : elements)
            add(element);
    }

    /// Takes out the first occurrence of an element and tells whether there was one.
    bool remove(const T* element) {
        const int index = indexOf(element);
        if (index >= 0)
            erase(index);
        return index >= 0;
    }
    /// Takes out the element at an index and returns it.
    T* removeAt(int index) {
        T* element = (*this)[index];
        if (element)
            erase(index);
        return element;
    }
    template <typename Test>
    void removeIf(Test test) {
        for (T* element : *this) {
            if (test(element))
                remove(element);
        }
    }
    void clear() {
        links.clear();
        for (Walk* walk = walks; walk; walk = walk->outer)
            walk->next = walk->stop = 0;
    }

    /// The first element that passes a test, or null.
    template <typename Test>
    T* findIf(Test test) const {
        for (T* element : *this) {
            if (test(element))
                return element;
        }
        return nullptr;
    }
    template <typename Test>
    int countIf(Test test) const {
        int count = 0;
        for (T* element : *this)
            count += test(element) ? 1 : 0;
        return count;
    }
    /// A new list of the elements that pass a test.
    template <typename Test>
    LiveList<T, Strong<T>> filter(Test test) const {
        LiveList<T, Strong<T>> passed;
        for (T* element : *this) {
            if (test(element))
                passed.add(element);
        }
        return passed;
    }
    /// Reorders the list, keeping the order of equals. Not while it is being walked.
    template <typename Less>
    void sort(Less less) {
        forgetTheDead();
        std::stable_sort(links.begin(), links.end(),
                         [&](const Link& a, const Link& b) { return less(a.get(), b.get()); });
    }

private:
    void erase(std::size_t index) const {
        links.erase(links.begin() + index);
        for (Walk* walk = walks; walk; walk = walk->outer) {
            walk->next -= index < walk->next ? 1 : 0;
            walk->stop -= index < walk->stop ? 1 : 0;
        }
    }

    void forgetTheDead() const {
        if constexpr (std::is_same_v<Link, Weak<T>>) {
            for (std::size_t index = links.size(); index-- > 0;) {
                if (!links[index])
                    erase(index);
            }
        }
    }

    mutable std::vector<Link> links;
    mutable Walk* walks = nullptr;
};

/// Keeps its elements alive.
template <typename T>
using RefList = LiveList<T, Strong<T>>;

/// Drops an element once it is destroyed.
template <typename T>
using WeakList = LiveList<T, Weak<T>>;

#pragma once
// A component pointer that counts every change made to any pointer of its type, so that a cache
// keyed on what such pointers point at can tell "none changed" from one comparison instead of reading
// every one. It reads like the plain pointer it wraps. Describing it (field()) counts as a change:
// the loader writes through the reference it hands out, within the same load.
#include <cstdint>

namespace isles {

template <class T> class TrackedPointer {
public:
    TrackedPointer() = default;
    TrackedPointer(T* p) : p_(p) { ++changes_; }  // NOLINT: converts like the plain pointer
    TrackedPointer(const TrackedPointer& o) : p_(o.p_) { ++changes_; }
    TrackedPointer& operator=(T* p) {
        p_ = p;
        ++changes_;
        return *this;
    }
    TrackedPointer& operator=(const TrackedPointer& o) { return *this = o.p_; }

    operator T*() const { return p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

    // The reference a field description binds.
    T*& field() {
        ++changes_;
        return p_;
    }

    // Grows with every change to any TrackedPointer<T>.
    static std::uint64_t changes() { return changes_; }

private:
    T* p_ = nullptr;
    static inline std::uint64_t changes_ = 0;
};

} // namespace isles

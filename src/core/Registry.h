#pragma once
// One list of ObjectsDynamicList. It reads like the std::vector of pointers it holds and counts every
// change made through it (to any list of the same entry type), so that a cache of what the lists hold
// can tell "nothing changed" from one comparison instead of reading every entry. Changes go through
// the list: it hands out only read-only iterators and data, and an element reference taken from a
// non-const operator[], front() or back() counts as a change when it is taken (write through it in
// the same statement). Describing it (field()) counts too: the loader writes within the same load.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace isles {

template <class T> class Registry {
public:
    using value_type = T*;
    using const_iterator = typename std::vector<T*>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;

    Registry() { ++changes_; }
    Registry(std::vector<T*> items) : items_(std::move(items)) { ++changes_; }  // NOLINT: converts like the vector
    Registry(std::initializer_list<T*> items) : items_(items) { ++changes_; }
    Registry(const Registry& o) : items_(o.items_) { ++changes_; }
    Registry& operator=(const Registry& o) { return set(o.items_); }
    Registry& operator=(std::vector<T*> items) { return set(std::move(items)); }
    Registry& operator=(std::initializer_list<T*> items) { return set(std::vector<T*>(items)); }

    // Reading.
    const std::vector<T*>& items() const { return items_; }
    operator const std::vector<T*>&() const { return items_; }  // NOLINT: reads like the vector
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    T* operator[](std::size_t i) const { return items_[i]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    T* const* data() const { return items_.data(); }

    // Changing.
    T*& operator[](std::size_t i) { return changed()[i]; }
    T*& front() { return changed().front(); }
    T*& back() { return changed().back(); }
    void push_back(T* p) { changed().push_back(p); }
    void clear() { changed().clear(); }
    void resize(std::size_t n) { changed().resize(n); }
    const_iterator erase(const_iterator at) { return changed().erase(at); }
    const_iterator erase(const_iterator first, const_iterator last) { return changed().erase(first, last); }
    const_iterator insert(const_iterator at, T* p) { return changed().insert(at, p); }
    // The reference a field description binds.
    std::vector<T*>& field() { return changed(); }

    friend bool operator==(const Registry& a, const std::vector<T*>& b) { return a.items_ == b; }
    friend bool operator==(const Registry& a, const Registry& b) { return a.items_ == b.items_; }

    // Grows with every change to any Registry<T>.
    static std::uint64_t changes() { return changes_; }

private:
    std::vector<T*> items_;
    static inline std::uint64_t changes_ = 0;

    std::vector<T*>& changed() {
        ++changes_;
        return items_;
    }
    Registry& set(std::vector<T*> items) {
        changed() = std::move(items);
        return *this;
    }
};

} // namespace isles

// Pointers that may be kept across frames: they read empty once their target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace quarn {

class Tracked;

/// Cells are reused and never freed; a new generation tells old references that their target is gone.
struct LifeCell {
    Tracked* target = nullptr;
    std::uint64_t generation = 0;
};

/// Base of whatever a `Ref` can point at or a listener can be tied to: objects, components, and any plain class.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    friend class AnyRef;
    friend class TreeCopy;

    LifeCell* cell;
    /// While a tree is being copied: this one's counterpart in the copy.
    mutable Tracked* counterpart = nullptr;
};

/// A `Ref` without its type.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Tracked* target) : cell(target ? target->cell : nullptr), generation(cell ? cell->generation : 0) {}

    Tracked* Target() const { return cell && cell->generation == generation ? cell->target : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

private:
    const LifeCell* cell = nullptr;
    std::uint64_t generation = 0;
};

/// `T` may be forward-declared wherever the reference is only held. `->` on an empty one throws.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : AnyRef(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get())
            return *target;
        throw std::logic_error("an empty reference was used");
    }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
};

}  // namespace quarn

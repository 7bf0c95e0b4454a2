// A field that names something to make copies of: a file ("models/knight") or an inactive object of the scene.
// Only the second kind can refer to other objects of its scene.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace quarn {

class AnyTemplate {
public:
    std::string file;
    Ref<Object> object;

    explicit operator bool() const { return !file.empty() || object; }

protected:
    /// A file is loaded on first use.
    Object& OriginalObject() const;
    Object& CreateObject(Object* parent, bool active) const;
};

/// `T` is `Object` or a component of the template's top object; it may be forward-declared where it is only held.
template <class T>
class Template : public AnyTemplate {
public:
    /// For reading the template's values. It is not running.
    const T& Original() const { return Pick(OriginalObject()); }

    /// No `parent` means the top level. If the copy is active, its components are created inside this call.
    T& Create(Object* parent = nullptr, bool active = true) const { return Pick(CreateObject(parent, active)); }

private:
    static T& Pick(Object& top) {
        if constexpr (std::is_same_v<T, Object>)
            return top;
        else if (T* component = top.Get<T>())
            return *component;
        else
            throw std::logic_error("the template '" + top.name + "' lacks the component that its user needs");
    }
};

}  // namespace quarn

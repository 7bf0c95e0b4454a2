// Named data that lives outside any scene, and the files that definitions and components point at.
#pragma once

#include <string>

namespace quarn {

template <class T>
class Schema;

/// Written under `content/definitions/` and owned by `Content`. A `const T*` field refers to one by name.
class Definition {
public:
    virtual ~Definition() = default;

    std::string name;
};

/// A file of the content folder, with its extension. Loading checks that it exists.
struct ContentFile {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const ContentFile&) const = default;
};

/// A picture: "icons/currency/gold.svg".
struct Sprite : ContentFile {};

/// A sound or a piece of music: "sounds/tap.wav".
struct Sound : ContentFile {};

}  // namespace quarn

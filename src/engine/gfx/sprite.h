#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Picture;

// A handle to a picture; empty by default. Drawings are rasterised at the size at which they are shown.
class Sprite {
public:
    Sprite() = default;

    // "Kit/close" is assets/Sprites/Kit/close.svg. Throws when it is missing.
    static Sprite Load(std::string_view name);
    // A downloaded PNG or JPEG; empty when the bytes are neither, or the picture is unreasonably large.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string name() const;
    Vec2 size() const;  // natural, in canvas units
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

    // A rounded box that stretches to any size, shaded from top to bottom.
    struct Box {
        float radius = 0;
        Color top = kWhite, bottom = kWhite;
        float strokeWidth = 0;
        Color stroke = kWhite;
    };
    static Sprite FromBox(const Box& box);

private:
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}
    std::shared_ptr<const Picture> picture_;
};

}  // namespace engine

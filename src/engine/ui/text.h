#pragma once

#include <memory>
#include <string>

#include "engine/gfx/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

// Rich text: <color=#RRGGBB>, <size=N> and <b>. It is laid out and rasterised only when something changed.
class Text : public Graphic {
public:
    TextStyle style;
    Color outlineColor = kBlack;
    float outlineWidth = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Shows tags as they are; for texts that a player or a server chose, such as a name.
    void SetPlainText(std::string text);
    // What is shown, without tags.
    std::string ShownText() const;

    const TextLayout& Layout() const;
    Vec2 preferredSize() const { return Layout().size; }
    bool Overflows() const;

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        Vec2 box{0};
    };

    const TextLayout& Layout(Vec2 box) const;

    std::string text_;
    mutable LayoutKey laidOut_;
    mutable TextLayout layout_;
    mutable std::shared_ptr<Texture> texture_;
    TextInk ink_;
};

}  // namespace engine

#pragma once

// Gives a component its settings and widgets from its template element.
//
//     struct Red2TipsWindowCtrl : framework::UICtrlBase {
//         Text* tipsText = nullptr;     // the nearest descendant named "tipsText"
//         std::vector<Image*> lamps;    // every descendant named "lamps", in hierarchy order
//         float spinSeconds = 5;        // the attribute spinSeconds="3", when there is one
//         BIND_FIELDS(UICtrlBase, tipsText, lamps, spinSeconds)
//     };
//
// A missing widget is an error. The attribute bind.FIELD="name" picks a node of another name, also one
// outside the component's own node; "." is the own node, and "" leaves the field empty. A list takes several
// names. Settings are bool, int, float, string, Vec2, Color, Sprite, Curve ("time value slope, ...") and
// blank-separated lists of the one-word ones. An enumeration is given by its number, or by name through
// Choice.

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"

#define BIND_FIELDS(Base, ...)                   \
    void Bind(::engine::Binder& bind) override { \
        Base::Bind(bind);                        \
        ENGINE_EACH_FIELD(bind, __VA_ARGS__)     \
    }

namespace engine {

class Binder {
public:
    Binder(Node& node, const Element& element) : node_(node), element_(element) {}

    template <class T>
    void operator()(const char* name, T*& widget) {
        auto nodes = Widgets(name, false);
        if (!nodes.empty()) widget = As<T>(*nodes.front(), name);
    }
    template <class T>
    void operator()(const char* name, std::vector<T*>& widgets) {
        widgets.clear();
        for (Node* node : Widgets(name, true)) widgets.push_back(As<T>(*node, name));
    }
    template <class T>
    void operator()(const char* name, T& setting) {
        if (const std::string* text = Attribute(name)) Parse(name, *text, setting);
    }
    // A widget that the template need not have.
    template <class T>
    void Optional(const char* name, T*& widget) {
        if (Has(std::string("bind.") + name) || node_.Find(name)) (*this)(name, widget);
    }
    template <class T>
    void Choice(const char* name, T& setting, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string* text = Attribute(name);
        if (!text) return;
        for (const auto& [word, value] : choices) {
            if (word == *text) return void(setting = value);
        }
        Reject(name, *text);
    }
    // A point of a rectangle, from "center", "top", "bottom-left" and the like, or two fractions.
    void Alignment(const char* name, Vec2& point);
    // "width colour".
    void Line(const char* name, float& width, Color& color);

    bool Has(std::string_view name) const;
    const std::string* Attribute(std::string_view name);
    // Throws a TemplateError that names the file and the node.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend class TemplateBuilder;

    std::vector<Node*> Widgets(const char* name, bool all);
    [[noreturn]] void Reject(const char* name, const std::string& text) const;
    static std::vector<std::string> Words(const std::string& text);

    template <class T>
    T* As(Node& node, const char* name) const {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            if (T* component = node.Get<T>()) return component;
            Fail(std::string("widget \"") + name + "\" is no " + ClassName<T>());
        }
    }

    void Parse(const char* name, const std::string& text, bool& value) const;
    void Parse(const char* name, const std::string& text, int& value) const;
    void Parse(const char* name, const std::string& text, float& value) const;
    void Parse(const char* name, const std::string& text, std::string& value) const;
    void Parse(const char* name, const std::string& text, Vec2& value) const;
    void Parse(const char* name, const std::string& text, Color& value) const;
    void Parse(const char* name, const std::string& text, Sprite& value) const;
    void Parse(const char* name, const std::string& text, Curve& value) const;
    template <class T>
    requires std::is_enum_v<T>
    void Parse(const char* name, const std::string& text, T& value) const {
        int number = 0;
        Parse(name, text, number);
        value = static_cast<T>(number);
    }
    template <class T>
    void Parse(const char* name, const std::string& text, std::optional<T>& value) const {
        Parse(name, text, value.emplace());
    }
    template <class T>
    void Parse(const char* name, const std::string& text, std::vector<T>& values) const {
        values.clear();
        for (const std::string& word : Words(text)) Parse(name, word, values.emplace_back());
    }

    Node& node_;
    const Element& element_;
    Component* component_ = nullptr;
    std::vector<const std::string*> used_;
};

}  // namespace engine

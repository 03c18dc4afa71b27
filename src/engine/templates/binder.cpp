/*
 * Turns the attribute texts of one template element into typed settings and widget pointers for
 * its node and the components on it. A setting is looked up through Attribute, which remembers
 * what was read so that the builder can refuse attributes nobody used, and then goes to the Parse
 * overload of its type. Widgets are searched for in the node tree and recorded in the component
 * being bound, so component_ must be set before the first lookup. Bad text and missing widgets end
 * in Fail, which throws.
 */
#include "engine/templates/binder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/parse.h"
#include "engine/templates/element.h"
#include "engine/templates/templates.h"

namespace engine {

namespace {

// Far beyond any size, count or distance: a larger number is a mistake that would cost memory or precision.
constexpr int kLargestNumber = 10'000;

std::vector<Node*> Descendants(Node& scope, const std::string& name, bool all) {
    std::vector<Node*> found;
    if (all) {
        scope.Visit(true, [&](const Node& node) {
            if (node.name == name && &node != &scope) found.push_back(const_cast<Node*>(&node));
        });
    } else if (Node* nearest = scope.Find(name)) {
        found.push_back(nearest);
    }
    return found;
}

}  // namespace

bool Binder::Has(std::string_view name) const {
    return element_.Find(name) != nullptr;
}

// Remembers the address of the value, not its name, and TemplateBuilder::BindAll compares those
// addresses. Has leaves no such mark, so testing for an attribute does not count as reading it.
const std::string* Binder::Attribute(std::string_view name) {
    const std::string* value = element_.Find(name);
    if (value) used_.push_back(value);
    return value;
}

void Binder::Fail(const std::string& problem) const {
    throw TemplateError(
        fmt::format("{}: {}, in <{} name=\"{}\">", element_.file, problem, element_.tag, node_.name));
}

void Binder::Reject(const char* name, const std::string& text) const {
    Fail(fmt::format("{}=\"{}\" is not valid", name, text));
}

// Lets the list Parse template in the header split text without including element.h there.
std::vector<std::string> Binder::Words(const std::string& text) {
    return SplitWords(text);
}

std::vector<Node*> Binder::Widgets(const char* name, bool all) {
    const std::string* redirect = Attribute(std::string("bind.") + name);
    std::vector<Node*> widgets;
    // An empty redirect has no words, so the loop is skipped and the result is empty without an
    // error.
    for (const std::string& wanted : SplitWords(redirect ? *redirect : name)) {
        std::vector<Node*> found = wanted == "." ? std::vector{&node_} : Descendants(node_, wanted, all);
        // Only a redirect may leave the node's own subtree. It climbs one ancestor at a time and
        // stops at the first that has the name or holds a descendant with it, so the closest match
        // wins.
        for (Node* scope = node_.parent(); found.empty() && redirect && scope; scope = scope->parent()) {
            found = scope->name == wanted ? std::vector{scope} : Descendants(*scope, wanted, all);
        }
        if (found.empty()) Fail(fmt::format("widget \"{}\" is missing", wanted));
        widgets.insert(widgets.end(), found.begin(), found.end());
    }
    for (Node* widget : widgets) component_->bound_.emplace_back(name, widget);
    return widgets;
}

void Binder::Alignment(const char* name, Vec2& point) {
    // Peeks without marking the attribute, since both branches read it again through Attribute.
    // Text such as "0.5 1" starts with no letter and is parsed as two fractions; an empty text
    // goes on to Choice, which rejects it.
    const std::string* text = element_.Find(name);
    if (text && !text->empty() && !std::isalpha(static_cast<unsigned char>(text->front())))
        return (*this)(name, point);
    Choice<Vec2>(name, point,
                 {{"top-left", {0, 1}},
                  {"top", {0.5f, 1}},
                  {"top-right", {1, 1}},
                  {"left", {0, 0.5f}},
                  {"center", {0.5f, 0.5f}},
                  {"right", {1, 0.5f}},
                  {"bottom-left", {0, 0}},
                  {"bottom", {0.5f, 0}},
                  {"bottom-right", {1, 0}}});
}

void Binder::Line(const char* name, float& width, Color& color) {
    const std::string* text = Attribute(name);
    if (!text || text->empty()) return;
    const std::vector<std::string> words = SplitWords(*text);
    if (words.size() != 2) Reject(name, *text);
    Parse(name, words[0], width);
    Parse(name, words[1], color);
}

void Binder::Parse(const char* name, const std::string& text, bool& value) const {
    if (text != "true" && text != "false") Reject(name, text);
    value = text == "true";
}

void Binder::Parse(const char* name, const std::string& text, int& value) const {
    const auto number = ParseNumber<int>(text);
    if (!number || std::abs(*number) > kLargestNumber) Reject(name, text);
    value = *number;
}

void Binder::Parse(const char* name, const std::string& text, float& value) const {
    const auto number = ParseNumber<float>(text);
    // Also refuses "inf" and "nan".
    if (!number || !(std::abs(*number) <= kLargestNumber)) Reject(name, text);
    value = *number;
}

void Binder::Parse(const char*, const std::string& text, std::string& value) const {
    value = text;
}

void Binder::Parse(const char* name, const std::string& text, Vec2& value) const {
    std::vector<float> numbers;
    Parse(name, text, numbers);
    // A single number serves both axes, because front and back are then the same element: "2"
    // gives {2, 2}.
    if (numbers.empty() || numbers.size() > 2) Reject(name, text);
    value = {numbers.front(), numbers.back()};
}

void Binder::Parse(const char* name, const std::string& text, Color& value) const {
    const std::optional<Color> color = KitColor(text);
    if (!color) Reject(name, text);
    value = *color;
}

void Binder::Parse(const char*, const std::string& text, Sprite& value) const {
    try {
        value = text.empty() ? Sprite() : Sprite::Load(text);
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void Binder::Parse(const char* name, const std::string& text, Curve& value) const {
    std::string blanks = text;
    // Commas count as blanks and just help the reader: "0 0 1, 1 1 0" gives six numbers and so two
    // keys. Empty text gives a curve without keys.
    std::ranges::replace(blanks, ',', ' ');
    std::vector<float> numbers;
    Parse(name, blanks, numbers);
    if (numbers.size() % 3 != 0) Reject(name, text);
    value.keys.clear();
    for (size_t i = 0; i < numbers.size(); i += 3)
        value.keys.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
}

}  // namespace engine

#pragma once

// A template with its kit tags, styles, repeats and inclusions resolved: one element for each node.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Element {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    std::string file;
    std::string tag;
    Attributes attributes;
    std::vector<std::shared_ptr<Element>> children;

    const std::string* Find(std::string_view name) const;
};

// Both throw TemplateError. A file is read once in a run.
std::shared_ptr<const Element> LoadElement(std::string_view path);
std::shared_ptr<const Element> ParseElement(std::string_view xml);

// A colour of the kit, or anything that Color::Parse reads.
std::optional<Color> KitColor(std::string_view text);

std::vector<std::string> SplitWords(std::string_view text);

}  // namespace engine

/*
 * Reads template XML and expands it into a tree of plain elements. Expander walks the source
 * recursively, replacing parameters, dropping conditional elements, and putting repeats, included
 * files and kit definitions in place of the tags that ask for them. Every expansion carries a
 * Scope with the parameters in force, the children waiting for a slot and the nesting depth.
 * Styles are merged in one last pass over the finished tree, so they fill just what the expansion
 * left unset. LoadElement keeps its results by path for later calls, while ParseElement expands
 * its text anew each time.
 */
#include "engine/templates/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/parse.h"
#include "engine/io/files.h"
#include "engine/runtime.h"
#include "engine/templates/templates.h"

namespace engine {

namespace {

using Elements = std::vector<std::shared_ptr<Element>>;
// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Counts inclusions and kit definitions inside one another, not plain XML nesting, which leaves
// the depth unchanged.
constexpr int kDeepestNesting = 100;
constexpr int kMostRepeats = 1000;

// None when missing, or when the path leads out of the assets.
std::optional<std::filesystem::path> FileOf(std::string_view path) {
    return FindAsset(path, ".xml");
}

std::unique_ptr<pugi::xml_document> ReadXml(const std::filesystem::path& file) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_file(file.c_str());
    if (!result)
        throw TemplateError(
            fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    return document;
}

// The entries are grouped by tag and then by name, so a style and a colour may share a name. A
// missing kit folder gives an empty kit, because the error code turns the iterator into an end
// iterator. A repeated name is an error even across files, as the order in which a directory is
// listed is unspecified and could not decide between them.
struct Kit {
    Kit() {
        std::error_code noKit;
        for (const auto& file : std::filesystem::directory_iterator(Rt().assetsDir() / "UI/Kit", noKit)) {
            for (const pugi::xml_node& entry : files.emplace_back(ReadXml(file))->document_element()) {
                if (!entries[entry.name()].emplace(entry.attribute("name").value(), entry).second) {
                    throw TemplateError(fmt::format("{}: \"{}\" is defined twice", file.path().string(),
                                                    entry.attribute("name").value()));
                }
            }
        }
    }

    // A null node when there is none.
    pugi::xml_node Find(const char* kind, std::string_view name) {
        const auto& named = entries[kind];
        const auto found = named.find(name);
        return found == named.end() ? pugi::xml_node() : found->second;
    }

    // The entries are handles into these documents, which must therefore live as long as they do.
    std::vector<std::unique_ptr<pugi::xml_document>> files;
    ByName<ByName<pugi::xml_node>> entries;
};

PerRun<Kit> kit;
PerRun<ByName<std::shared_ptr<const Element>>> loaded;

// Components add up; every other attribute is replaced.
void Override(Element& element, const std::string& name, const std::string& value) {
    // Find is const, but the element itself is not, so writing through the pointer is allowed.
    auto* old = const_cast<std::string*>(element.Find(name));
    if (!old) {
        element.attributes.emplace_back(name, value);
    } else {
        *old = name == "with" ? *old + " " + value : value;
    }
}

class Expander {
public:
    explicit Expander(std::string file) : file_(std::move(file)) {}

    std::shared_ptr<Element> ExpandTemplate(const pugi::xml_node& root) {
        std::shared_ptr<Element> element = ExpandOne(root, {});
        // Runs once, on the outermost tree. Included files are filled without it, so a style given
        // at the place of use can still replace the one in the included body.
        ApplyStyles(*element);
        return element;
    }

private:
    struct Scope {
        ByName<std::string> variables;
        // Copies of a scope share this pointer. Of several slots in one body, or one slot inside a
        // Repeat, the first to be expanded takes all the children and the others get none.
        Elements* slot = nullptr;  // emptied by the <Slot/> that takes it
        int depth = 0;
    };

    [[noreturn]] void Fail(const std::string& problem) const { throw TemplateError(file_ + ": " + problem); }

    std::string Substitute(std::string_view text, const Scope& scope) const {
        std::string result;
        for (size_t i = 0; i < text.size();) {
            size_t end = i + 1;
            // Takes the longest run of letters after the "$": in "lamp$n" with n = 3, end stops
            // past the "n" and the result is "lamp3", while "$nx" asks for a parameter "nx". A "$"
            // with no letter after it stays as it is. Inserted values are not scanned again.
            while (text[i] == '$' && end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            if (end == i + 1) {
                result += text[i];
            } else if (auto found = scope.variables.find(text.substr(i + 1, end - i - 1));
                       found != scope.variables.end()) {
                result += found->second;
            } else {
                Fail(fmt::format("unknown parameter in \"{}\"", text));
            }
            i = end;
        }
        return result;
    }

    std::shared_ptr<Element> ExpandOne(const pugi::xml_node& source, const Scope& scope) {
        Elements elements;
        Expand(source, scope, elements);
        // Also catches a body that is empty or whose root was dropped by its condition, so the
        // callers can rely on having a root.
        if (elements.size() != 1) Fail(fmt::format("<{}> must make exactly one node", source.name()));
        return elements.front();
    }

    void Expand(const pugi::xml_node& source, const Scope& scope, Elements& into) {
        if (source.type() != pugi::node_element) return;
        if (scope.depth > kDeepestNesting) Fail(fmt::format("<{}> contains itself", source.name()));

        Element use{file_, source.name(), {}, {}};
        for (const pugi::xml_attribute& attribute : source.attributes()) {
            const std::string name = attribute.name(), value = Substitute(attribute.value(), scope);
            if (name != "if" && name != "unless") {
                use.attributes.emplace_back(name, value);
            } else if (value.empty() == (name == "if")) {
                return;
            }
        }
        // Must come before the children are expanded below, because Repeat expands them itself,
        // once for each round with other variables.
        if (use.tag == "Repeat") return Repeat(use, source, scope, into);
        if (use.tag == "Slot") {
            if (scope.slot) std::ranges::copy(std::exchange(*scope.slot, {}), std::back_inserter(into));
            return;
        }
        // The children are expanded in the scope of the place of use, before the definition's own
        // scope exists. Parameters in them thus mean those of the surrounding body, not those of
        // the tag they are passed to.
        for (const pugi::xml_node& child : source) Expand(child, scope, use.children);

        if (use.tag == "Use") {
            const std::string* path = use.Find("path");
            const auto file = path ? FileOf(*path) : std::nullopt;
            if (!file)
                Fail(fmt::format("template \"{}\" is missing or outside the assets", path ? *path : ""));
            // Declaring "path" as a parameter makes Fill consume it instead of writing it onto the
            // root. The depth is handed to the new Expander, so files that include each other
            // still reach the limit. The temporary document lives until the end of this statement,
            // and the elements hold copies of its text.
            into.push_back(Expander(*path).Fill(use, ReadXml(*file)->document_element(),
                                                {{{"path", ""}}, nullptr, scope.depth + 1}));
        } else if (const pugi::xml_node definition = kit->Find("Define", use.tag)) {
            // The attributes of a definition are its parameters, with their defaults as values.
            // "name" is taken out because it is the tag being defined; a name given at the place
            // of use then goes to the root like any other attribute.
            Scope inner{{}, nullptr, scope.depth + 1};
            for (const pugi::xml_attribute& parameter : definition.attributes()) {
                inner.variables[parameter.name()] = parameter.value();
            }
            inner.variables.erase("name");
            into.push_back(Fill(use, definition.first_child(), inner));
        } else {
            into.push_back(std::make_shared<Element>(std::move(use)));
        }
    }

    // The scope is taken by value, so the loop variables end with the loop and an inner Repeat
    // hides those of an outer one.
    void Repeat(const Element& repeat, const pugi::xml_node& source, Scope scope, Elements& into) {
        const std::string *each = repeat.Find("each"), *count = repeat.Find("count");
        if (!each && !count) Fail("<Repeat> needs count or each");
        const std::optional<int> times = count ? ParseNumber<int>(*count) : std::nullopt;
        if (!each && (!times || *times < 0 || *times > kMostRepeats))
            Fail(fmt::format("<Repeat> count \"{}\" is not a whole number from 0 to {}", *count,
                             kMostRepeats));
        // When both are given, "each" wins and the count is ignored. each="red blue" runs with i =
        // 0, n = 1, each = red and then i = 1, n = 2, each = blue; with a count alone, $each is
        // empty.
        const auto words = each ? SplitWords(*each) : std::vector<std::string>(*times);
        for (size_t i = 0; i < words.size(); ++i) {
            scope.variables["i"] = std::to_string(i);
            scope.variables["n"] = std::to_string(i + 1);
            scope.variables["each"] = words[i];
            for (const pugi::xml_node& child : source) Expand(child, scope, into);
        }
    }

    // Expands the body that `use` stands for. The scope holds the body's parameters with their defaults.
    std::shared_ptr<Element> Fill(Element& use, const pugi::xml_node& body, Scope scope) {
        // Splits the attributes: those that name a parameter replace its default and are removed,
        // the rest are left to override the root's own.
        std::erase_if(use.attributes, [&](const auto& attribute) {
            const auto parameter = scope.variables.find(attribute.first);
            if (parameter == scope.variables.end()) return false;
            parameter->second = attribute.second;
            return true;
        });
        scope.slot = &use.children;
        std::shared_ptr<Element> root = ExpandOne(body, scope);
        for (const auto& [name, value] : use.attributes) Override(*root, name, value);
        // A slot has emptied the list by now. Without one, the children are still here and go
        // behind the root's own.
        std::ranges::copy(use.children, std::back_inserter(root->children));
        return root;
    }

    void ApplyStyles(Element& element) const {
        if (const std::string* name = element.Find("style")) {
            const pugi::xml_node style = kit->Find("Style", *name);
            if (!style) Fail(fmt::format("style \"{}\" is missing", *name));
            std::erase_if(element.attributes,
                          [](const auto& attribute) { return attribute.first == "style"; });
            for (const pugi::xml_attribute& attribute : style.attributes()) {
                // What the element already has wins over the style. This holds for "with" too,
                // which is not added up here.
                if (attribute != style.attribute("name") && !element.Find(attribute.name())) {
                    element.attributes.emplace_back(attribute.name(), attribute.value());
                }
            }
        }
        for (const auto& child : element.children) ApplyStyles(*child);
    }

    std::string file_;
};

}  // namespace

// The first match counts. The pointer goes into the attribute vector, so adding or removing
// attributes makes it invalid.
const std::string* Element::Find(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Looks for the file without reading it, so a template that exists may still fail to load.
bool TemplateExists(std::string_view path) {
    return loaded->contains(path) || FileOf(path);
}

std::shared_ptr<const Element> LoadElement(std::string_view path) {
    if (const auto known = loaded->find(path); known != loaded->end()) return known->second;
    const auto file = FileOf(path);
    if (!file) throw TemplateError(fmt::format("template \"{}\" is missing or outside the assets", path));
    auto element = Expander(std::string(path)).ExpandTemplate(ReadXml(*file)->document_element());
    // Reached after a successful expansion, so a failed load is not remembered and the next call
    // tries again.
    return loaded->emplace(path, std::move(element)).first->second;
}

std::shared_ptr<const Element> ParseElement(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw TemplateError(std::string("inline template: ") + result.description());
    return Expander("inline template").ExpandTemplate(document.document_element());
}

std::optional<Color> KitColor(std::string_view text) {
    // A kit name takes precedence over the same text read as a colour.
    const pugi::xml_node named = kit->Find("Color", text);
    return Color::Parse(named ? named.attribute("value").value() : text);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        // For the last word, end is npos: substr then stops at the end of the text and the next
        // search returns npos, which ends the loop. Runs of blanks never yield empty words.
        const size_t end = text.find(' ', start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

}  // namespace engine

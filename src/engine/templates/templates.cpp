/*
 * Builds scene nodes from expanded template elements. TemplateBuilder first creates the whole tree
 * under an inactive root, with the nodes' own settings read and their components attached, and
 * then binds the components in a second pass, when every widget they may ask for exists. One
 * Binder per node serves both passes, so its record of attributes read covers node and components
 * alike. The root gets its active flag last; an error before that destroys it. Each node keeps its
 * element, from which Clone builds it again.
 */
#include "engine/templates/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>

#include "engine/runtime.h"
#include "engine/templates/binder.h"
#include "engine/templates/element.h"

namespace engine {

namespace {

PerRun<std::map<std::string, ComponentFactory, std::less<>>> factories;

// Each margin is the distance inwards from one edge of the parent.
void StretchAxis(Node& node, int axis, float lowMargin, float highMargin) {
    // With the anchors on both edges, the size is the parent's plus sizeDelta. Margins of 10 and
    // 30 with a pivot of 0.5 give a sizeDelta of -40 and a position of 10 - 20 = -10. Both
    // overwrite what "size" and "at" set on this axis.
    node.anchorMin[axis] = 0;
    node.anchorMax[axis] = 1;
    node.sizeDelta[axis] = -lowMargin - highMargin;
    node.anchoredPosition[axis] = lowMargin + node.sizeDelta[axis] * node.pivot[axis];
}

void BindRectangle(Node& node, Binder& bind) {
    bind("size", node.sizeDelta);
    bind("at", node.anchoredPosition);
    bind.Alignment("anchor", node.anchorMin);
    // Must be read before StretchAxis, which computes the position from it.
    bind.Alignment("pivot", node.pivot);
    node.anchorMax = node.anchorMin;

    std::vector<float> all;
    std::optional<Vec2> leftRight, topBottom;
    bind("stretch", all);
    if (all.size() == 1) all.resize(4, all.front());
    if (all.size() == 4) {
        // The four margins are left, top, right and bottom: "10 20 30 40" gives leftRight (10, 30)
        // and topBottom (20, 40). stretchX and stretchY below replace their pair when present.
        leftRight = Vec2(all[0], all[2]);
        topBottom = Vec2(all[1], all[3]);
    } else if (!all.empty()) {
        bind.Fail("stretch takes one or four margins");
    }
    bind("stretchX", leftRight);
    bind("stretchY", topBottom);
    if (leftRight) StretchAxis(node, 0, leftRight->x, leftRight->y);
    // The vertical axis runs upwards, so the bottom margin is the low one and the pair is swapped.
    if (topBottom) StretchAxis(node, 1, topBottom->y, topBottom->x);

    bind("scale", node.scale);
    bind("rotation", node.rotation);
    if (const float largest = std::max(std::abs(node.scale.x), std::abs(node.scale.y)); largest > 0)
        node.restScale = largest;
}

// The image comes first, so that the node's other graphics are drawn over it.
std::vector<std::string> ComponentNames(const Element& element, Binder& bind) {
    std::vector<std::string> names;
    bind("with", names);
    if (element.tag != "Node") names.insert(names.begin(), element.tag);
    // These attributes imply an Image. One already listed is erased first, so that it is moved to
    // the front and not attached twice: tag Text, with="Image" and a radius give Image, Text.
    if (bind.Has("sprite") || bind.Has("radius") || bind.Has("gradient")) {
        std::erase(names, "Image");
        names.insert(names.begin(), "Image");
    }
    return names;
}

}  // namespace

// Builds a tree while its root is inactive, so that no hook runs before everything is bound.
class TemplateBuilder {
public:
    static Node& Build(const std::shared_ptr<const Element>& element, Node* parent,
                       const Node* original = nullptr) {
        Node& root = Node::Create("", parent);
        root.SetActive(false);
        // Make stores the root's flag here and not in the node, which has to stay inactive until
        // the end. Children get theirs directly, as the inactive root covers them.
        bool active = true;
        try {
            TemplateBuilder builder;
            builder.Make(root, element, active);
            builder.BindAll();
        } catch (...) {
            root.Destroy();
            throw;
        }
        if (original) CopyRectangle(*original, root);
        root.SetActive(original ? original->activeSelf() : active);
        return root;
    }

    static Node& Clone(const Node& original, Node* parent) {
        if (!original.source_) throw TemplateError(original.Path() + " was not made from a template");
        // Redirected widgets outside the node are searched for from the new parent upwards, so the
        // copy may bind to other nodes than the original did.
        return Build(original.source_, parent, &original);
    }

private:
    void Make(Node& node, const std::shared_ptr<const Element>& element, bool& active) {
        Binder& bind = binders_.emplace_back(node, *element);
        // Shares ownership, so the element that the Binder refers to lives as long as the node.
        node.source_ = element;
        // The default when the element has no name attribute.
        node.name = element->tag;
        bind("name", node.name);
        bind("tag", node.tag);
        bind("active", active);
        bind("alpha", node.alpha);
        bind("touch", node.touchable);
        BindRectangle(node, bind);

        for (const std::string& name : ComponentNames(*element, bind)) {
            const ComponentFactory make = FindComponentFactory(name);
            if (!make) bind.Fail(fmt::format("component \"{}\" is not registered", name));
            node.Attach(make());
        }
        for (const auto& childElement : element->children) {
            Node& child = Node::Create("", &node);
            Make(child, childElement, child.activeSelf_);
        }
    }

    // Children first, so that a component finds its widgets ready.
    void BindAll() {
        // Make adds a node before its children, so the reverse order reaches each child before its
        // parent.
        for (auto bind = binders_.rbegin(); bind != binders_.rend(); ++bind) {
            for (size_t i = 0; i < bind->node_.components().size(); ++i) {
                // Binder::Widgets records the widgets it finds in this component.
                bind->component_ = bind->node_.components()[i].get();
                bind->component_->Bind(*bind);
            }
            for (const auto& [name, value] : bind->element_.attributes) {
                // Compares addresses, so equal texts of two attributes are not confused. It has to
                // wait for all the node's components, since any of them may be the reader.
                if (!std::ranges::count(bind->used_, &value))
                    bind->Fail(fmt::format("nothing reads the attribute \"{}\"", name));
            }
        }
    }

    static void CopyRectangle(const Node& from, Node& to) {
        for (Vec2 Node::*field : {&Node::anchorMin, &Node::anchorMax, &Node::pivot, &Node::anchoredPosition,
                                  &Node::sizeDelta, &Node::scale}) {
            to.*field = from.*field;
        }
        to.name = from.name;
        to.rotation = from.rotation;
    }

    std::deque<Binder> binders_;
};

// Registering a name again replaces its factory.
void RegisterComponent(const std::string& name, ComponentFactory make) {
    (*factories)[name] = make;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = factories->find(name);
    return found == factories->end() ? nullptr : found->second;
}

Node& Instantiate(std::string_view path, Node* parent) {
    const std::shared_ptr<const Element> element = LoadElement(path);
    if (element->Find("name")) return TemplateBuilder::Build(element, parent);
    // The loaded element is shared and const, so the name goes into a copy, which still shares the
    // children. "UI/Red2TipsWindow" gives "Red2TipsWindow"; without a slash, npos + 1 is 0 and the
    // whole path is the name.
    auto named = std::make_shared<Element>(*element);
    named->attributes.emplace_back("name", path.substr(path.rfind('/') + 1));
    return TemplateBuilder::Build(named, parent);
}

Node& InstantiateXml(std::string_view xml, Node* parent) {
    return TemplateBuilder::Build(ParseElement(xml), parent);
}

Node& Clone(const Node& original, Node* parent) {
    return TemplateBuilder::Clone(original, parent);
}

}  // namespace engine

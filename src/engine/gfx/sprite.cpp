/*
 * Makes the pictures behind sprites from three sources: SVG assets, downloaded image bytes and
 * described boxes. Load and FromBox share one per-run cache keyed by name, so equal requests hand
 * out the same picture and their sprites compare equal. Decode goes past the cache and makes a new
 * picture each time it succeeds. It answers bad input with an empty sprite, where Load throws.
 */
#include "engine/gfx/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/gfx/picture.h"
#include "engine/io/files.h"
#include "engine/runtime.h"

namespace engine {

namespace {

PerRun<std::map<std::string, std::shared_ptr<const Picture>, std::less<>>> pictures;

// None when fewer than four numbers can be read, so an absent attribute gives none too.
std::optional<std::array<float, 4>> FourNumbers(const char* text) {
    std::array<float, 4> numbers{};
    std::istringstream in(text);
    for (float& number : numbers) in >> number;
    return in ? std::optional(numbers) : std::nullopt;
}

Picture ReadDrawing(std::string_view name) {
    pugi::xml_document document;
    if (const auto file = FindAsset(fmt::format("Sprites/{}", name), ".svg"))
        document.load_file(file->c_str());
    const pugi::xml_node root = document.child("svg");
    const auto viewBox = FourNumbers(root.attribute("viewBox").value());
    // A file that was not found leaves the document empty, and pugixml's null nodes carry that
    // down to here as a missing viewBox.
    if (!viewBox) throw std::runtime_error(fmt::format("sprite \"{}\" is missing or has no viewBox", name));

    std::ostringstream shapes;
    for (const pugi::xml_node& shape : root) shape.print(shapes, "", pugi::format_raw);
    // Attributes of the root, such as a default fill, pass to a group around the shapes.
    std::string inherited;
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const std::string_view key = attribute.name();
        if (key.starts_with("fill") || key.starts_with("stroke"))
            inherited += fmt::format(" {}='{}'", key, attribute.value());
    }
    return {std::string(name), Vec2((*viewBox)[2], (*viewBox)[3]),
            Picture::Drawing{
                root.attribute("viewBox").value(), fmt::format("<g{}>{}</g>", inherited, shapes.str()),
                FourNumbers(root.attribute("data-slice").value()), root.attribute("data-detail").as_int()}};
}

// Read from the header, because decoding a small file that claims a huge picture would exhaust the memory.
glm::ivec2 ClaimedSize(std::string_view bytes) {
    // A big-endian 16-bit number, or 0 past the end, which also stops the walk through the JPEG
    // segments.
    const auto number = [&](size_t at) {
        return at + 1 < bytes.size()
                   ? static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1])
                   : 0;
    };
    // Width and height take four bytes each, at 16 and 20. A nonzero upper half means 65536 or
    // more and is answered with size 0, which Decode refuses.
    if (bytes.starts_with("\x89PNG"))
        return number(16) || number(20) ? glm::ivec2(0) : glm::ivec2(number(18), number(22));
    // A segment's length counts itself but not the two-byte marker before it, so a length of 16
    // moves on by 18.
    for (size_t at = 2; bytes.starts_with("\xFF\xD8") && number(at) >> 8 == 0xFF; at += 2 + number(at + 2)) {
        if (number(at) >= 0xFFC0 && number(at) <= 0xFFC2) return {number(at + 7), number(at + 5)};
    }
    return glm::ivec2(0);
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    auto known = pictures->find(name);
    if (known == pictures->end())
        known = pictures->emplace(name, std::make_shared<Picture>(ReadDrawing(name))).first;
    return Sprite(known->second);
}

Sprite Sprite::Decode(std::string_view bytes) {
    const glm::ivec2 size = ClaimedSize(bytes);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::kLargestSide) return {};
    Bitmap bitmap =
        Bitmap::From(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (bitmap.pixels.empty()) return {};
    return Sprite(std::make_shared<Picture>(Picture{"", bitmap.size, std::move(bitmap)}));
}

Sprite Sprite::FromBox(const Box& box) {
    // Every field of the box must be in the key, or boxes that differ only in that field would
    // share a picture.
    const std::string name = fmt::format("box {} {:x} {:x} {} {:x}", box.radius, Pack(box.top),
                                         Pack(box.bottom), box.strokeWidth, Pack(box.stroke));
    auto& picture = (*pictures)[name];
    if (!picture) picture = std::make_shared<Picture>(Picture{name, Vec2(100), box});
    return Sprite(picture);
}

std::string Sprite::name() const {
    return picture_ ? picture_->name : "";
}

Vec2 Sprite::size() const {
    return picture_ ? picture_->size : Vec2(0);
}

}  // namespace engine

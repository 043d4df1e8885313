// XML property-list reader on pugixml.
#include "platform/PropertyList.h"

#include <charconv>
#include <cstring>

#include <pugixml.hpp>

namespace plat {
namespace {

// Turns XML text into a dictionary in two stages: pugixml builds the node tree, then rootDict()
// picks the root and readDict() and readValue() recurse through it. A helper that refuses its
// input throws a Fault from whatever depth it has reached. parse() catches it and passes on the
// message, so the caller gets a whole dictionary or none.
struct Fault {
    std::string message;
};

// The result is a view into the caller's text; a temporary passed in lives only to the end of the
// full expression. Blank text gives an empty view.
std::string_view trimmed(std::string_view s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// All character data of an element; an element inside it is a fault.
std::string textContent(const pugi::xml_node& node) {
    std::string out;
    for (auto child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: out += child.value(); break;
            case pugi::node_element:
                throw Fault{std::string("unexpected <") + child.name() + "> inside <" + node.name() + ">"};
            default: break;  // comments, processing instructions
        }
    }
    return out;
}

std::int64_t parseInteger(std::string_view text) {
    auto t = trimmed(text);
    // from_chars accepts a leading minus but no plus, so "+5" needs its sign removed to read as 5.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int64_t value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be checked as well:
    // "12ab" parses as 12 and is refused here. A value beyond 64 bits sets ec.
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size())
        throw Fault{"bad integer \"" + std::string(text) + "\""};
    return value;
}

// Works like parseInteger() but also takes exponents, "inf" and "nan", so the texts made by
// PlistValue::real() can be read back. "1e3" becomes 1000.
double parseReal(std::string_view text) {
    auto t = trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size())
        throw Fault{"bad real \"" + std::string(text) + "\""};
    return value;
}

bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// Indentation between elements arrives as text nodes, because parse() keeps whitespace. Blank text
// and comments pass; other text throws.
void skipBlankText(const pugi::xml_node& n, const char* container) {
    if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) && !trimmed(n.value()).empty())
        throw Fault{std::string("stray text inside <") + container + ">"};
}

PlistValue readValue(const pugi::xml_node& node, int depth);

// Children must alternate between <key> and a value; an engaged key means that a value is due
// next.
PlistDict readDict(const pugi::xml_node& node, int depth) {
    PlistDict dict;
    std::optional<std::string> key;
    for (auto child : node.children()) {
        if (!isElement(child)) {
            skipBlankText(child, "dict");
            continue;
        }
        if (!key) {
            if (std::strcmp(child.name(), "key") != 0)
                throw Fault{std::string("expected <key> in <dict>, found <") + child.name() + ">"};
            key = textContent(child);
            continue;
        }
        // A repeated key replaces the earlier value, so the last one wins.
        dict.insert_or_assign(std::move(*key), readValue(child, depth + 1));
        // Moving the string out leaves the optional engaged; without the reset the next <key>
        // would be taken for a value.
        key.reset();
    }
    if (key) throw Fault{"<key>" + *key + "</key> has no value"};
    return dict;
}

PlistValue readValue(const pugi::xml_node& node, int depth) {
    // Bounds the recursion. The root dictionary counts as level 1 and its values as level 2, so
    // scalars use up a level too.
    if (depth > PropertyList::kMaxDepth) throw Fault{"nesting too deep"};
    std::string_view name = node.name();
    if (name == "string") return PlistValue::string(textContent(node));
    if (name == "integer") return PlistValue::integer(parseInteger(textContent(node)));
    if (name == "real") return PlistValue::real(parseReal(textContent(node)));
    if (name == "true" || name == "false") {
        if (!trimmed(textContent(node)).empty()) throw Fault{"<" + std::string(name) + "> must be empty"};
        return PlistValue::boolean(name == "true");
    }
    // Dates and data lose their outer blanks but are neither parsed nor decoded, and line breaks
    // within base64 stay. Strings above are not trimmed at all.
    if (name == "date") return PlistValue::date(std::string(trimmed(textContent(node))));
    if (name == "data") return PlistValue::data(std::string(trimmed(textContent(node))));
    if (name == "dict") return PlistValue::dict(readDict(node, depth));
    if (name == "array") {
        PlistArray items;
        for (auto child : node.children()) {
            if (isElement(child))
                items.push_back(readValue(child, depth + 1));
            else
                skipBlankText(child, "array");
        }
        return PlistValue::array(std::move(items));
    }
    throw Fault{"unknown element <" + std::string(name) + ">"};
}

// The root dictionary: the one value inside <plist>, or a bare <dict>.
pugi::xml_node rootDict(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    if (!root) throw Fault{"no root element"};
    if (std::strcmp(root.name(), "plist") == 0) {
        pugi::xml_node value;
        for (auto child : root.children()) {
            if (!isElement(child)) {
                skipBlankText(child, "plist");
                continue;
            }
            if (value) throw Fault{"<plist> holds more than one value"};
            value = child;
        }
        root = value;
    }
    // An empty <plist> leaves a null node, which is refused here along with a root of another
    // type.
    if (!root || std::strcmp(root.name(), "dict") != 0) throw Fault{"the root is not a dictionary"};
    return root;
}

}  // namespace

std::optional<PlistDict> PropertyList::parse(std::string_view xml, std::string* error) {
    pugi::xml_document doc;
    // Keep whitespace-only text so that a string of blanks reads back as written.
    auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                  pugi::encoding_auto);
    try {
        if (!result) throw Fault{std::string("XML error at offset ") + std::to_string(result.offset) + ": " +
                                 result.description()};
        return readDict(rootDict(doc), 1);
    } catch (const Fault& f) {
        if (error) *error = f.message;
        return std::nullopt;
    }
}

// A key holding an array or dictionary is present, so it gives empty text and not the fallback.
std::string PropertyList::textOf(const PlistDict& dict, std::string_view key, std::string_view fallback) {
    auto it = dict.find(std::string(key));
    return it == dict.end() ? std::string(fallback) : it->second.text();
}

}  // namespace plat

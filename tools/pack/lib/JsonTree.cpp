/*
 * Finds objects, components and fields in JSON trees and works out the source line of each value.
 * The parsed tree keeps no positions, so a small scanner reads the text separately and files lines
 * under JSON pointers. The pointer builders here and the walks in the header spell pointers the
 * same way, which is what lets a value found in a tree be looked up in the line map.
 */
#include "tools/pack/lib/JsonTree.h"

#include <cctype>
#include <vector>

#include "engine/world/object_path.h"

namespace pack {
namespace {

// Reads a JSON text value by value, noting the line each starts on. It trusts the text to be JSON (the packer
// has parsed it already) and only stops, never overruns, when it is not.
class LineScanner {
public:
    // Keeps a view of the text, which must stay alive until Take has returned.
    explicit LineScanner(std::string_view text) : text_(text) {}

    // Good for one call: it moves the map out and leaves the cursor at the end of what was read.
    std::map<std::string, int> Take() {
        Value("");
        return std::move(lines_);
    }

private:
    // False at the end of the text, so callers can test a character without testing the bounds
    // first.
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void Blanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            // Lines are counted only here, between values; that is enough because a JSON string
            // cannot hold a raw line break.
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
    }

    void Value(const std::string& at) {
        Blanks();
        if (pos_ >= text_.size()) return;
        lines_[at] = line_;
        if (At('{')) {
            Members(at);
        } else if (At('[')) {
            Elements(at);
        } else if (At('"')) {
            String();
        } else {
            // Numbers, true, false and null need no decoding; they end at a blank, a comma or a
            // closing bracket.
            while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && !At(',') &&
                   !At(']') && !At('}'))
                ++pos_;
        }
    }

    void Members(const std::string& at) {
        ++pos_;
        Blanks();
        while (pos_ < text_.size() && !At('}')) {
            if (!At('"')) return;
            const std::string key = String();
            Blanks();
            if (!At(':')) return;
            ++pos_;
            Value(at + PointerStep(key));
            Blanks();
            if (At(',')) {
                ++pos_;
                Blanks();
            } else if (!At('}')) {
                return;
            }
        }
        ++pos_;
    }

    void Elements(const std::string& at) {
        ++pos_;
        Blanks();
        for (std::size_t index = 0; pos_ < text_.size() && !At(']'); ++index) {
            const std::size_t before = pos_;
            Value(at + PointerStep(index));
            Blanks();
            if (At(',')) {
                ++pos_;
            } else if (!At(']') || pos_ == before) {
                return;
            }
        }
        ++pos_;
    }

    // The string at the cursor, its escapes undone; the cursor moves past its closing quote.
    std::string String() {
        const std::size_t begin = pos_++;
        bool escaped = false;
        while (pos_ < text_.size() && !At('"')) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (At('\\')) {
                escaped = true;
                ++pos_;
            }
            ++pos_;
        }
        ++pos_;
        // In a string that is not closed the cursor may have passed the end, so the length is cut
        // to the text.
        const std::string_view quoted = text_.substr(begin, std::min(pos_, text_.size()) - begin);
        if (!escaped) return std::string(quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0));
        // Parsed with its quotes as a JSON text of its own, so that escapes in a key decode as
        // they do in the tree; a broken string gives an empty key.
        const Json decoded = Json::parse(quoted, nullptr, false);
        return decoded.is_string() ? decoded.get<std::string>() : std::string();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::map<std::string, int> lines_;
};

}  // namespace

// Works character by character, so the "~" it writes for a slash is not escaped again: "a/b~c"
// becomes "/a~1b~0c".
std::string PointerStep(std::string_view key) {
    std::string step(1, '/');
    for (const char c : key) {
        if (c == '~') {
            step += "~0";
        } else if (c == '/') {
            step += "~1";
        } else {
            step += c;
        }
    }
    return step;
}

std::string PointerStep(std::size_t index) {
    std::string step(1, '/');
    step.append(std::to_string(index));
    return step;
}

std::string FieldPointer(std::string_view field) {
    // No field name stands for the component's whole "fields" object.
    if (field.empty()) return "/fields";
    std::string pointer = "/fields/";
    for (const char c : field) {
        // An opening bracket or a dot begins a step and a closing bracket is dropped, so "a[0][1]"
        // becomes "/fields/a/0/1".
        if (c == '[' || c == '.') {
            pointer += '/';
        } else if (c != ']') {
            pointer += c;
        }
    }
    return pointer;
}

std::map<std::string, int> LinesOfJson(std::string_view text) {
    return LineScanner(text).Take();
}

// The result points into the tree and is valid only while the tree stays unchanged.
const Json* FindObject(const Json& tree, std::string_view path) {
    std::vector<const Json*> roots;
    const auto objects = tree.find("objects");
    if (objects == tree.end()) {
        // A tree without "objects" is a template and is its own single root; an "objects" that is
        // no array leaves no roots.
        roots.push_back(&tree);
    } else if (objects->is_array()) {
        for (const auto& root : *objects)
            roots.push_back(&root);
    }
    const auto name = [](const Json* node) { return node->is_object() ? node->value("name", "") : std::string(); };
    return engine::FindAmongRoots(std::span<const Json* const>(roots), path, name,
                                  [&](const Json* at, std::string_view step) -> const Json* {
                                      const auto children = at->find("children");
                                      if (!at->is_object() || children == at->end() || !children->is_array())
                                          return nullptr;
                                      for (const auto& child : *children) {
                                          // Among children of the same name the first one is
                                          // taken.
                                          if (child.is_object() && child.value("name", "") == step) return &child;
                                      }
                                      return nullptr;
                                  });
}

std::string PointerOfObject(const Json& tree, const Json& object) {
    std::string found;
    EachObject(tree, [&](const Json& node, const std::string& at) {
        // Compares addresses, not contents, so the object must be a reference into this very tree;
        // an equal copy is not found. A template's root also gives "", its real pointer.
        if (&node == &object) found = at;
    });
    return found;
}

const Json* ComponentOf(const Json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) return &component;
    }
    return nullptr;
}

const Json* FieldOf(const Json& component, std::string_view field) {
    const auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return nullptr;
    // The name is one plain key, not a path like those FieldPointer takes. A field written as null
    // is found, and gives a pointer to the JSON null.
    const auto found = fields->find(std::string(field));
    return found == fields->end() ? nullptr : &*found;
}

}  // namespace pack

#pragma once
// How a path names an object of a tree: names divided by "/", each step a child of the one before, empty steps
// skipped. Among the roots of a template, "." is the one root and any other path starts below it; among several
// roots (a scene), the first step names a root. Built objects, template nodes and the content packer's JSON trees
// are all found by these two walks.
#include <span>
#include <string_view>

namespace engine {

// `child(node, name)` gives the child of that name, or null. Null when a step finds nothing or the path takes
// no step at all.
template <class Node, class Child>
Node* FindBelow(Node* from, std::string_view path, Child child) {
    Node* at = from;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        at = child(at, step);
        if (!at) return nullptr;
    }
    return at == from ? nullptr : at;
}

// `name(node)` gives a root's name.
template <class Node, class Name, class Child>
Node* FindAmongRoots(std::span<Node* const> roots, std::string_view path, Name name, Child child) {
    if (roots.empty()) return nullptr;
    if (roots.size() == 1) return path == "." ? roots.front() : FindBelow(roots.front(), path, child);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Node* root : roots) {
        if (name(root) != rootName) continue;
        return slash == std::string_view::npos ? root : FindBelow(root, path.substr(slash + 1), child);
    }
    return nullptr;
}

}  // namespace engine

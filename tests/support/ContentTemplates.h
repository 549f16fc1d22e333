#pragma once
// The game's own templates as the packer composes them (includes expanded, layers by number), for tests that
// build one straight from content/ instead of from a packed bundle.
#include <string>
#include <string_view>

namespace content_templates {

// The composed JSON text of the template `name` of content/; empty, with a test failure, when there is none.
std::string Composed(std::string_view name);

}  // namespace content_templates

#include "tools/pack/lib/Diagnostics.h"

namespace pack {

std::string Diagnostics::Text() const {
    std::string text;
    for (const auto& problem : problems_) {
        text += problem.where.file + ":" + std::to_string(problem.where.line) + ": " + problem.reason + "\n";
    }
    return text;
}

}  // namespace pack

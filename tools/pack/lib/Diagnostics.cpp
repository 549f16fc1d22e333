/*
 * Keeps problems in the order they were added, ignoring one whose file, line and reason all equal
 * an earlier one, and prints each as a line of file, line number and reason.
 */
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

void Diagnostics::Add(const Location& where, std::string reason) {
    for (const auto& problem : problems_) {
        if (problem.where.file == where.file && problem.where.line == where.line && problem.reason == reason) return;
    }
    problems_.push_back({where, std::move(reason)});
}

std::string Diagnostics::Text() const {
    std::string text;
    for (const auto& problem : problems_) {
        text += problem.where.file + ":" + std::to_string(problem.where.line) + ": " + problem.reason + "\n";
    }
    return text;
}

}  // namespace pack

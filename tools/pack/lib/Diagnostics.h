#pragma once
// Problems found in a content folder, each with the file and line it concerns.
#include <string>
#include <vector>

namespace pack {

struct Location {
    std::string file;
    int line = 0;
};

struct Problem {
    Location where;
    std::string reason;
};

class Diagnostics {
public:
    // A problem already noted at the same place (a template included in several others) is noted once.
    void Add(const Location& where, std::string reason);
    bool Empty() const { return problems_.empty(); }
    const std::vector<Problem>& Problems() const { return problems_; }
    // "file:line: reason", one a line.
    std::string Text() const;

private:
    std::vector<Problem> problems_;
};

}  // namespace pack

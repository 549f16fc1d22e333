// Every unit of the game's content wears a figure of its own: no two unit templates include the same figure,
// and each included figure is a file of the figures folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(LANTERNS_SOURCE_DIR) / "content";

// The figure a unit template's children include, or "" when none does.
std::string FigureOf(const nlohmann::json& unit) {
    for (const auto& child : unit.value("children", nlohmann::json::array())) {
        if (child.contains("include")) return child["include"].get<std::string>();
    }
    return {};
}

}  // namespace

TEST(ContentFigures, EveryUnitWearsAFigureOfItsOwn) {
    std::map<std::string, std::string> wearers;  // figure -> the unit that wears it
    int units = 0;
    for (const auto& entry : fs::directory_iterator(kContent / "units")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const auto unit = nlohmann::json::parse(file);
        const std::string name = entry.path().stem().string();
        const std::string figure = FigureOf(unit);
        SCOPED_TRACE(name);
        ASSERT_FALSE(figure.empty()) << "the unit includes no figure";
        EXPECT_TRUE(fs::exists(kContent / "figures" / (figure + ".json"))) << figure;
        const auto [worn, fresh] = wearers.emplace(figure, name);
        EXPECT_TRUE(fresh) << figure << " is worn by " << worn->second << " as well";
        ++units;
    }
    EXPECT_GE(units, 28) << "four heroes and 24 kinds of enemy";
}

/*
 * Gives the bytes of a picture by its name, either built from an icon of the installed set or read
 * from the content folder. The name's prefix decides which way is taken. Icon sets are parsed once
 * and kept for the life of the process, and each request wraps the icon's body in a new SVG
 * document.
 */
#include "tools/pack/lib/IconSet.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// The icons' drawing size: that of the content's own emblems.
constexpr int kIconPixels = 256;
// Icon bodies name their paint with this word, which IconSvg replaces by white.
constexpr std::string_view kPaintWord = "currentColor";
constexpr const char* kWhite = "#ffffff";

// Where set-up installs the set: beside the content folder, under the repository's third_party/.
fs::path IconSetFile(const std::string& contentFolder) {
    fs::path folder = fs::weakly_canonical(fs::path(contentFolder));
    // A path such as "/repo/content/" can end in an empty name, and its parent would then be
    // "/repo/content" itself; this drops the slash so that the next step reaches "/repo".
    if (folder.filename().empty()) folder = folder.parent_path();
    return folder.parent_path() / "third_party" / "game-icons" / "node_modules" / "@iconify-json" / "game-icons" /
           "icons.json";
}

// The set's icons by name, read once for each set file; null when the file is missing or no set.
std::shared_ptr<const nlohmann::json> IconsOf(const std::string& contentFolder) {
    // Keyed by the resolved path, so different spellings of one content folder share an entry.
    static std::map<fs::path, std::shared_ptr<const nlohmann::json>> read;
    const fs::path file = IconSetFile(contentFolder);
    const auto found = read.find(file);
    if (found != read.end()) return found->second;
    std::shared_ptr<const nlohmann::json> icons;
    std::ifstream in(file);
    if (in) {
        // With exceptions turned off, a text that is no JSON gives a discarded value, which the
        // next line tests.
        auto set = nlohmann::json::parse(in, nullptr, false);
        if (!set.is_discarded() && set.contains("icons") && set["icons"].is_object()) {
            icons = std::make_shared<const nlohmann::json>(std::move(set["icons"]));
        } else {
            engine::Log::Error("The icon set {0} is no icon set", file.string());
        }
    }
    // A null result is kept too: a missing or unusable set is not read again, and its error is
    // logged once, until the process ends.
    read[file] = icons;
    return icons;
}

// The name must start with kIconPrefix, as both callers make sure; the prefix is cut off by length
// without another test.
std::optional<std::vector<std::uint8_t>> IconSvg(const std::string& contentFolder, std::string_view name) {
    const auto icons = IconsOf(contentFolder);
    if (!icons) return std::nullopt;
    const auto icon = icons->find(std::string(name.substr(kIconPrefix.size())));
    if (icon == icons->end() || !icon->contains("body") || !(*icon)["body"].is_string()) return std::nullopt;
    std::string body = (*icon)["body"].get<std::string>();
    // The search goes on from the replaced place and ends, since the white value does not contain
    // the word.
    for (std::size_t at = body.find(kPaintWord); at != std::string::npos; at = body.find(kPaintWord, at))
        body.replace(at, kPaintWord.size(), kWhite);
    // The width serves both sides of the view box, so an icon is taken as square. With a side of
    // 512, its coordinates 0 to 512 are scaled onto 256 pixels.
    const int side = icon->value("width", 512);
    const std::string svg = engine::Format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {1} {1}">{2}</svg>)",
        kIconPixels, side, body);
    return std::vector<std::uint8_t>(svg.begin(), svg.end());
}

}  // namespace

bool IsIconPicture(std::string_view name) {
    return name.starts_with(kIconPrefix);
}

std::optional<std::vector<std::uint8_t>> PictureBytes(const std::string& contentFolder, const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (IsIconPicture(name)) return IconSvg(contentFolder, name);
    return engine::ReadFileBytes((fs::path(contentFolder) / name).string());
}

bool PictureExists(const std::string& contentFolder, const std::string& name) {
    if (name.empty()) return false;
    // Builds the whole SVG just to answer, so that the answer cannot differ from what PictureBytes
    // gives for an icon.
    if (IsIconPicture(name)) return IconSvg(contentFolder, name).has_value();
    std::error_code failure;
    return fs::is_regular_file(fs::path(contentFolder) / name, failure);
}

}  // namespace pack

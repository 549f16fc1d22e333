#pragma once
// Emblems from the installed icon set: a picture named "icons/<name>" is the set's icon of that name, drawn white
// on a clear ground so that the card or relic tints it. The set is installed beside the content at set-up and
// never committed; any other picture name is a file of the content folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

inline constexpr std::string_view kIconPrefix = "icons/";

bool IsIconPicture(std::string_view name);

// The picture's bytes: the icon as an SVG document, or the content file; nothing when either is missing.
std::optional<std::vector<std::uint8_t>> PictureBytes(const std::string& contentFolder, const std::string& name);

// Whether PictureBytes would find the picture.
bool PictureExists(const std::string& contentFolder, const std::string& name);

}  // namespace pack

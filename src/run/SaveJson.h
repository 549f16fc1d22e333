#pragma once
// The JSON form of the save files: a record is an object of its fields in declaration order, enumerations are
// numbers, maps are objects keyed by the decimal text of their int keys, a missing record is null, and a float
// without fraction is written without a decimal point. Reading refuses text of the wrong shape with a reason
// and leaves the target as it was.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/RunRecords.h"

namespace save_json {

std::string Write(const GameData& data);
std::string Write(const UserCollect& collect);
std::string Write(const std::vector<PlayerData>& wins);

// The 1 to 8 NULs the cipher leaves behind are ignored. On failure `error` says what and where.
bool Read(std::string_view text, GameData& data, std::string& error);
bool Read(std::string_view text, UserCollect& collect, std::string& error);
bool Read(std::string_view text, std::vector<PlayerData>& wins, std::string& error);

}  // namespace save_json

#pragma once
// UTF-8 to code points and back. Text from data files and players is never trusted: every malformed sequence
// (stray continuation byte, overlong form, surrogate, value past U+10FFFF, cut-off end) becomes U+FFFD.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine

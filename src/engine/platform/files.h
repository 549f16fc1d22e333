#pragma once
// Whole-file reads and writes. A write goes to a temporary file beside the target, is flushed to the disk and
// then renamed over the target, so that a crash or a full disk leaves either the old file or the new one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole file, or nothing when it cannot be read; `error` then says why, naming the path.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::string* error = nullptr);
std::optional<std::string> ReadFileText(const std::string& path, std::string* error = nullptr);

// Replaces the file at `path` with `bytes`. On failure the earlier file is left as it was, the temporary file
// is removed, and `error` says what failed.
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error = nullptr);
inline bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            std::string* error = nullptr) {
    return WriteFileAtomic(path, bytes.data(), bytes.size(), error);
}
inline bool WriteFileAtomic(const std::string& path, std::string_view text, std::string* error = nullptr) {
    return WriteFileAtomic(path, text.data(), text.size(), error);
}

}  // namespace engine

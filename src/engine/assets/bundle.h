#pragma once
// A bundle: one file of named, typed assets, opened whole from a file or from memory. The packer writes them,
// the game reads the data tables, records, templates, pictures and scenes out of them by name.
//
// Layout, all integers little-endian:
//   "LNTB"  u32 version  u32 entry count  u64 checksum (FNV-1a of every byte after the header)
//   per entry: u32 name length, name, u32 type length, type, u32 byte count, bytes
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;
    std::string type;
    std::vector<std::uint8_t> bytes;
};

class Bundle {
public:
    static constexpr std::uint32_t kVersion = 1;

    // The same entries in the same order always give the same bytes. Names must be unique and non-empty; a
    // repeated or empty name is logged and gives no bytes at all, so that no unreadable bundle is ever written.
    static std::vector<std::uint8_t> Write(const std::vector<BundleEntry>& entries);

    // A truncated, corrupt or foreign bundle gives nullptr, and `error` (when given) one message that names
    // the source and what is wrong with it. The message is also logged.
    static std::shared_ptr<Bundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string* error = nullptr,
                                                  std::string_view sourceName = "bundle in memory");
    static std::shared_ptr<Bundle> LoadFromFile(const std::string& path, std::string* error = nullptr);

    // nullptr when the bundle has no entry of that name.
    const BundleEntry* Find(std::string_view name) const;
    // As Find, but also nullptr when the entry has another type.
    const BundleEntry* Find(std::string_view name, std::string_view type) const;
    std::vector<std::string> Names() const;
    const std::vector<BundleEntry>& Entries() const { return entries_; }
    // The file it came from, or the name given for a bundle in memory.
    const std::string& Source() const { return source_; }

private:
    std::vector<BundleEntry> entries_;
    std::string source_;
};

}  // namespace engine

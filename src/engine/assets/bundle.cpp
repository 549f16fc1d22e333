/*
 * Packs a list of named entries into one run of bytes and turns such bytes back into a Bundle.
 * Writing checks the whole list first, lays down the header with a blank checksum, appends the
 * entries and then fills the checksum in. Loading checks the header and the checksum before a
 * Reader walks the entries, and a failure at any step drops the partly filled bundle. Both
 * directions refuse empty and repeated names, so a lookup by name has at most one answer.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'L', 'N', 'T', 'B'};
// Magic, version, entry count and checksum make 20 bytes, with the checksum at bytes 12 to 19.
// Write patches that spot by number, so the two must change together.
constexpr std::size_t kHeaderSize = 4 + 4 + 4 + 8;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// For zero bytes the result is kFnvOffset itself, so a bundle without entries still has a checksum
// that matches on loading.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = kFnvOffset;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= kFnvPrime;
    }
    return hash;
}

// Appends the lowest byte first by shifting, so the result does not depend on the byte order of
// the machine. A 32-bit 258 becomes 2, 1, 0, 0.
template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBlock(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size) {
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(size));
    out.insert(out.end(), data, data + size);
}

// Reads the bundle front to back; every read checks that the bytes are there.
class Reader {
public:
    // Keeps a reference to the bytes, not a copy, so they must outlive the reader. The offset must
    // not lie past the end, or Remaining would wrap round to a huge number.
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t offset) : bytes_(bytes), offset_(offset) {}

    template <class T>
    std::optional<T> Get() {
        if (Remaining() < sizeof(T)) return std::nullopt;
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(T(bytes_[offset_ + i]) << (8 * i));
        offset_ += sizeof(T);
        return value;
    }

    // A length-prefixed run of bytes; nothing when the length runs past the end.
    std::optional<std::pair<std::size_t, std::size_t>> Block() {
        // The result is a position and a length, not the bytes. A first entry named Knight has its
        // length at bytes 20 to 23, so this gives 24 and 6, and the next read starts at 30.
        const auto length = Get<std::uint32_t>();
        if (!length || Remaining() < *length) return std::nullopt;
        const std::size_t start = offset_;
        offset_ += *length;
        return std::make_pair(start, static_cast<std::size_t>(*length));
    }

    std::size_t Remaining() const { return bytes_.size() - offset_; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t offset_;
};

std::shared_ptr<Bundle> Fail(std::string* error, std::string message) {
    Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

}  // namespace

std::vector<std::uint8_t> Bundle::Write(const std::vector<BundleEntry>& entries) {
    OrderedMap<std::string, bool> seen;
    for (const auto& entry : entries) {
        if (entry.name.empty()) {
            Log::Error("Bundle not written: an entry of type [{0}] has no name", entry.type);
            return {};
        }
        if (!seen.emplace(entry.name, true).second) {
            Log::Error("Bundle not written: the entry name [{0}] is repeated", entry.name);
            return {};
        }
        // Lengths are stored in 32 bits. Without this check a size of 4294967301 would be written
        // as 5, and the reader would look for the next block in the wrong place.
        constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
        if (entry.name.size() > kLimit || entry.type.size() > kLimit || entry.bytes.size() > kLimit) {
            Log::Error("Bundle not written: the entry [{0}] is larger than a bundle can hold", entry.name);
            return {};
        }
    }
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    Put<std::uint32_t>(out, kVersion);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(entries.size()));
    // Holds the checksum's place until the entries it covers are written.
    Put<std::uint64_t>(out, 0);
    for (const auto& entry : entries) {
        PutBlock(out, reinterpret_cast<const std::uint8_t*>(entry.name.data()), entry.name.size());
        PutBlock(out, reinterpret_cast<const std::uint8_t*>(entry.type.data()), entry.type.size());
        PutBlock(out, entry.bytes.data(), entry.bytes.size());
    }
    const std::uint64_t sum = Checksum(out.data() + kHeaderSize, out.size() - kHeaderSize);
    for (std::size_t i = 0; i < 8; ++i)
        out[12 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
    return out;
}

std::shared_ptr<Bundle> Bundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string* error,
                                               std::string_view sourceName) {
    const std::string source(sourceName);
    if (bytes.size() < kHeaderSize) {
        return Fail(error,
                    Format("Cannot open bundle [{0}]: {1} bytes is too short to be a bundle", source, bytes.size()));
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return Fail(error, Format("Cannot open bundle [{0}]: it is not a bundle (wrong magic)", source));
    }
    Reader header(bytes, kMagic.size());
    // The length was checked above: the header's fields are all there.
    const std::uint32_t version = header.Get<std::uint32_t>().value_or(0);
    const std::uint32_t count = header.Get<std::uint32_t>().value_or(0);
    const std::uint64_t expectedSum = header.Get<std::uint64_t>().value_or(0);
    // Tested before the checksum, so that a bundle of another version is reported as that and not
    // as damaged.
    if (version != kVersion) {
        return Fail(error, Format("Cannot open bundle [{0}]: version {1}, expected {2}", source, version, kVersion));
    }
    if (Checksum(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize) != expectedSum) {
        return Fail(error, Format("Cannot open bundle [{0}]: checksum mismatch, the file is damaged", source));
    }

    auto bundle = std::make_shared<Bundle>();
    bundle->source_ = source;
    Reader reader(bytes, kHeaderSize);
    OrderedMap<std::string, bool> seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each read is tried only if the one before it succeeded, so a missing body stands for a
        // failure in any of the three. A body of zero length is still a value and passes.
        const auto name = reader.Block();
        const auto type = name ? reader.Block() : std::nullopt;
        const auto body = type ? reader.Block() : std::nullopt;
        if (!body) {
            const std::string which =
                name ? std::string(bytes.begin() + name->first, bytes.begin() + name->first + name->second)
                     : Format("#{0}", i);
            return Fail(error, Format("Cannot open bundle [{0}]: entry [{1}] is truncated", source, which));
        }
        BundleEntry entry;
        entry.name.assign(bytes.begin() + name->first, bytes.begin() + name->first + name->second);
        entry.type.assign(bytes.begin() + type->first, bytes.begin() + type->first + type->second);
        entry.bytes.assign(bytes.begin() + body->first, bytes.begin() + body->first + body->second);
        if (entry.name.empty() || !seen.emplace(entry.name, true).second) {
            return Fail(error, Format("Cannot open bundle [{0}]: entry #{1} [{2}] has an empty or repeated name",
                                      source, i, entry.name));
        }
        bundle->entries_.push_back(std::move(entry));
    }
    // The checksum does not cover the entry count, but a wrong count still shows: with two entries
    // stored, a count of 3 ends as truncated and a count of 1 leaves bytes over here.
    if (reader.Remaining() != 0) {
        return Fail(error, Format("Cannot open bundle [{0}]: {1} stray bytes after the last entry", source,
                                  reader.Remaining()));
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::string& path, std::string* error) {
    std::string readError;
    auto bytes = ReadFileBytes(path, &readError);
    if (!bytes) return Fail(error, Format("Bundle missing or unreadable: {0}", readError));
    return LoadFromMemory(std::move(*bytes), error, path);
}

const BundleEntry* Bundle::Find(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const BundleEntry* Bundle::Find(std::string_view name, std::string_view type) const {
    // Names are unique across types, so one match by name settles it.
    const BundleEntry* entry = Find(name);
    return entry && entry->type == type ? entry : nullptr;
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_)
        names.push_back(entry.name);
    return names;
}

}  // namespace engine

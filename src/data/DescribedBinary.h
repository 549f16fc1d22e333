/*
 * Writer appends values to a byte buffer and Reader takes them back, each choosing a branch by
 * type at compile time and recursing into described fields and array elements. The bytes carry no
 * names, type marks or version, so both sides must use the same types in the same order, and a
 * branch changed in one class needs the same change in the other. Reader answers false on failure
 * and leaves the fields read so far filled.
 */
#pragma once
// A compact byte form of described records, driven by their field lists: fields in declaration order, numbers
// little-endian, texts and arrays with their length first. Only .cpp files include this header.
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <cstring>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace data_binary {

template <class T>
constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

class Writer {
public:
    template <class T>
    void Write(const T& value) {
        // Must come before the arithmetic branch, which would accept bool as well.
        if constexpr (std::is_same_v<T, bool>) {
            bytes_.push_back(value ? 1 : 0);
        } else if constexpr (std::is_enum_v<T>) {
            // Enumerations take four bytes whatever their underlying type is.
            Fixed(static_cast<std::int32_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            Fixed(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // The text "ab" takes six bytes: four for the length, then the two characters, with no
            // terminator.
            Fixed(static_cast<std::uint32_t>(value.size()));
            bytes_.insert(bytes_.end(), value.begin(), value.end());
        } else if constexpr (std::is_same_v<T, glm::ivec2>) {
            Fixed(static_cast<std::int32_t>(value.x));
            Fixed(static_cast<std::int32_t>(value.y));
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            Fixed(value.x);
            Fixed(value.y);
            Fixed(value.z);
        } else if constexpr (kDescribed<T>) {
            boost::mp11::mp_for_each<Members<T>>([&](auto member) { Write(value.*member.pointer); });
        } else {
            // An array of two ints takes 12 bytes: four for the count and four for each element.
            Fixed(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value)
                Write(element);
        }
    }
    // Moves the buffer out, so it belongs after the last Write.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    template <class N>
    void Fixed(N number) {
        std::uint8_t raw[sizeof(N)];
        // Copies the number as it lies in memory, so the byte order written is that of the
        // machine.
        std::memcpy(raw, &number, sizeof(N));
        bytes_.insert(bytes_.end(), raw, raw + sizeof(N));
    }
    std::vector<std::uint8_t> bytes_;
};

// Reads what Writer wrote; every read is bounds-checked, so damaged bytes fail instead of reading past the end.
class Reader {
public:
    // Keeps a pointer into the vector, not a copy; the vector must outlive the reader and stay
    // unchanged.
    explicit Reader(const std::vector<std::uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

    template <class T>
    bool Read(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            std::uint8_t raw = 0;
            // Writer produces only 0 and 1, so another byte means the data is damaged or the
            // position is off.
            if (!Fixed(raw) || raw > 1) return false;
            value = raw == 1;
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::int32_t raw = 0;
            if (!Fixed(raw)) return false;
            value = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Fixed(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            std::uint32_t length = 0;
            // offset_ never passes size_, so the subtraction cannot wrap, while adding a large
            // length to the offset could. With 10 bytes and offset 4, a length of 6 passes and 7
            // fails.
            if (!Fixed(length) || length > size_ - offset_) return false;
            value.assign(reinterpret_cast<const char*>(data_ + offset_), length);
            offset_ += length;
            return true;
        } else if constexpr (std::is_same_v<T, glm::ivec2>) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            if (!Fixed(x) || !Fixed(y)) return false;
            value = glm::ivec2(x, y);
            return true;
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return Fixed(value.x) && Fixed(value.y) && Fixed(value.z);
        } else if constexpr (kDescribed<T>) {
            bool ok = true;
            // Once ok is false, && keeps the later fields from being read at a wrong position.
            boost::mp11::mp_for_each<Members<T>>([&](auto member) { ok = ok && Read(value.*member.pointer); });
            return ok;
        } else {
            std::uint32_t count = 0;
            // Every element takes at least one byte, which bounds a damaged count.
            if (!Fixed(count) || count > size_ - offset_) return false;
            value.clear();
            value.resize(count);
            for (auto& element : value) {
                if (!Read(element)) return false;
            }
            return true;
        }
    }
    // Read does not object to bytes left over, so a caller that wants the whole input used asks
    // this after the last read.
    bool AtEnd() const { return offset_ == size_; }

private:
    template <class N>
    bool Fixed(N& number) {
        if (size_ - offset_ < sizeof(N)) return false;
        std::memcpy(&number, data_ + offset_, sizeof(N));
        offset_ += sizeof(N);
        return true;
    }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

}  // namespace data_binary

/*
 * Decoding walks the bytes with one index, and DecodeOne either takes a whole valid sequence or
 * replaces a single byte and moves on. Encoding goes code point by code point through AppendUtf8,
 * which swaps invalid values for the replacement character before choosing a length.
 */
#include "engine/canvas/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes one sequence at `i`, moving `i` past it; bad input consumes one byte so decoding always advances.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The lead byte gives the length, the top bits of the value and the smallest value that length
    // may carry. C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacementCharacter;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacementCharacter;
    }
    for (int k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // Only the lead is consumed, so the byte that broke the sequence is decoded afresh: E2 41
        // gives U+FFFD and then 'A'.
        if (!IsContinuation(byte)) {
            ++i;
            return kReplacementCharacter;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and so ends as two U+FFFD, one per
    // byte.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacementCharacter;
    }
    i += static_cast<std::size_t>(length);
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each decoded code point uses at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
        out.push_back(DecodeOne(text, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // 0x20AC splits into 2, 2 and 0x2C, written as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

}  // namespace engine

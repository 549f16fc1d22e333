/*
 * Turns UTF-8 text into characters that each carry their own style, in one pass from left to
 * right. Emit gives each character the bold, colour and link state of that moment, and Apply
 * changes that state when a tag is valid. When a tag is refused, its '<' is emitted like any other
 * character and reading goes on right after it. A Parser is good for one Run, which moves the
 * result out.
 */
#include "engine/canvas/rich_text.h"

#include <charconv>

#include "engine/canvas/utf8.h"

namespace engine {
namespace {

// Longest tag looked at; anything longer between '<' and '>' is prose that happens to hold a '<'.
constexpr std::size_t kMaxTagLength = 128;

std::string_view Unquote(std::string_view value) {
    // Only one matching pair is removed; the size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "3" gives 3, while "3x", "-1", an empty text and a number
    // too large for int give nothing.
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(std::u32string codes) : codes_(std::move(codes)) {}

    RichText Run(bool markup) {
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            const char32_t c = codes_[i];
            if (c == '\r') {
                if (i + 1 < codes_.size() && codes_[i + 1] == '\n') ++i;
                Emit('\n');
            } else if (c == '<' && markup && TryTag(i)) {
                continue;
            } else {
                Emit(c);
            }
        }
        return std::move(out_);
    }

private:
    void Emit(char32_t code, int sprite = -1) {
        RichStyle style;
        style.bold = bold_ > 0;
        if (!colours_.empty()) style.colour = colours_.back();
        style.link = link_;
        out_.chars.push_back(RichChar{code, sprite, style});
    }

    // On success moves `i` to the closing '>' and applies the tag.
    bool TryTag(std::size_t& i) {
        const std::size_t close = codes_.find(U'>', i + 1);
        if (close == std::u32string::npos || close - i - 1 > kMaxTagLength) return false;
        const std::u32string_view inner(codes_.data() + i + 1, close - i - 1);
        // In "a < b <b>x" the first '<' finds the '>' of the real tag. The second '<' between them
        // shows that the first is plain text, and the real tag is still read when its turn comes.
        if (inner.find(U'<') != std::u32string_view::npos) return false;
        if (!Apply(EncodeUtf8(inner))) return false;
        i = close;
        return true;
    }

    // Returns false before any state has changed, so a refused tag leaves no trace. Names must
    // match exactly, without extra spaces or capitals.
    bool Apply(const std::string& tag) {
        // Bold is a depth and colours are a stack, so closing an inner tag returns to the outer
        // one. Links do not nest: a new link replaces the open one, and a single closing tag ends
        // it.
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
        if (tag == "/color") return !colours_.empty() ? (colours_.pop_back(), true) : false;
        if (tag == "/link") return link_ >= 0 ? (link_ = -1, true) : false;
        const auto eq = tag.find('=');
        if (eq == std::string::npos) return false;
        const std::string_view name = std::string_view(tag).substr(0, eq);
        const std::string_view value = Unquote(std::string_view(tag).substr(eq + 1));
        if (name == "color") {
            auto colour = ParseColour(value);
            if (!colour) return false;
            colours_.push_back(*colour);
            return true;
        }
        if (name == "sprite") {
            auto index = ParseIndex(value);
            if (!index) return false;
            Emit(kObjectReplacement, *index);
            return true;
        }
        if (name == "link") {
            // Taken before the id is appended, so it is the index of the new entry. The same id
            // used twice gets two entries.
            link_ = static_cast<int>(out_.links.size());
            out_.links.emplace_back(value);
            return true;
        }
        return false;
    }

    std::u32string codes_;
    RichText out_;
    int bold_ = 0;
    std::vector<Colour> colours_;
    int link_ = -1;
};

}  // namespace

// Gives one code for each entry of chars, pictures included, so an index into the result is also
// an index into chars.
std::u32string RichText::Codes() const {
    std::u32string out;
    out.reserve(chars.size());
    for (const auto& c : chars)
        out.push_back(c.code);
    return out;
}

RichText ParseRichText(std::string_view utf8, bool markup) {
    return Parser(DecodeUtf8(utf8)).Run(markup);
}

}  // namespace engine

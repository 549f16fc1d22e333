/*
 * Collects helpers for random numbers, rounding, grid cells, attribute lists, strings, files and
 * touch input. Encrypted files are written by passing text and the current keys through RunDes3
 * and then FileWrite, and read back along the reverse path. The functions named after AES also use
 * this triple DES route. Two pieces of state are shared across calls: the cipher keys, loaded on
 * first use, and one random generator. Cipher and file failures come back as an empty optional or
 * false, not as exceptions.
 */
#include "data/CommonUtil.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"

namespace {

// Empty until Keys or SetKeys first runs. Once filled, the settings are not consulted again, so a
// later change to them has no effect here.
std::optional<CipherKeys> cipherKeys;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string CipherError() {
    const unsigned long code = ERR_get_error();
    if (code == 0) return "the cipher refused the data";
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    // ERR_get_error took just the oldest entry of OpenSSL's queue. Clearing the rest keeps
    // leftovers from being reported as the cause of a later failure.
    ERR_clear_error();
    return buffer;
}

// One pass of the cipher over the whole input; `encrypt` selects the direction.
std::optional<std::vector<std::uint8_t>> RunDes3(const std::vector<std::uint8_t>& key,
                                                 const std::vector<std::uint8_t>& iv,
                                                 const std::vector<std::uint8_t>& data, bool encrypt) {
    const auto fail = [](const std::string& why) {
        engine::Log::Error("A Cryptographic error occurred: {0}", why);
        return std::nullopt;
    };
    // OpenSSL receives bare pointers without lengths, so the sizes are checked first; a shorter
    // buffer would be read past its end. The 16 bytes are two 8-byte DES keys, and the vector is
    // one 8-byte block.
    if (key.size() != 16 || iv.size() != 8) return fail("the key must have 16 bytes and the vector 8");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_des_ede_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return fail(CipherError());
    }
    // Leaves room for padding, which lengthens the input by 1 to 8 bytes when encrypting: 10 bytes
    // become 16, and 16 become 24.
    std::vector<std::uint8_t> out(data.size() + 16);
    int written = 0;
    int tail = 0;
    // Update writes the blocks it can complete and Final appends the last one behind them. For 10
    // bytes of plain text, `written` is 8 and `tail` is 8. When decrypting, Final also checks the
    // padding, so damaged data or a wrong key usually fails here.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1) {
        return fail(CipherError());
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

}  // namespace

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

// Returns a value from 0 to max - 1, or 0 without drawing when `max` is not positive.
int RandomSource::Below(int max) {
    if (max <= 0) return 0;
    // Rejection keeps every value equally likely and the draws the same on every platform.
    const std::uint32_t bound = static_cast<std::uint32_t>(max);
    // The highest draw that still leaves a whole number of groups of `bound`. For max = 10, 2^32
    // leaves a remainder of 6, so the limit is 4294967289 and the six draws above it are repeated.
    // The outer remainder handles powers of two: for 8 it gives 0 and nothing is rejected.
    const std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % bound + 1) % bound;
    std::uint32_t draw = 0;
    do {
        draw = static_cast<std::uint32_t>(engine_());
    } while (draw > limit);
    return static_cast<int>(draw % bound);
}

RandomSource& CommonUtil::Generator() {
    static RandomSource source;
    return source;
}

// Rounds halves upward, also below zero: with 0 digits 2.5 becomes 3 and -2.5 becomes -2. The
// scaled value passes through a 32-bit integer, so value times 10^digits must fit in that range.
float CommonUtil::Round(float value, int digits) {
    const float p = std::pow(10.0f, static_cast<float>(digits));
    const auto r = static_cast<std::int32_t>(std::floor(value * p + 0.5f));
    return static_cast<float>(r) / p;
}

// Two empty strings do not count as equal, and neither does anything compared with null.
bool CommonUtil::Equals(const std::string* str1, const std::string* str2) {
    return str1 && str2 && !str1->empty() && !str2->empty() && *str1 == *str2;
}

// Returns the smallest distance from any of the cells to `b`. The starting value 999 is also the
// answer for an empty list and the upper bound of the result.
int CommonUtil::Distance(const std::vector<glm::ivec2>& positions, glm::ivec2 b) {
    int best = 999;
    for (const auto& cell : positions)
        best = std::min(best, Distance(cell, b));
    return best;
}

int CommonUtil::Distance(const std::vector<glm::ivec2>& positions, const std::vector<glm::ivec2>& otherPositions) {
    int best = 999;
    for (const auto& cell : positions) {
        for (const auto& other : otherPositions)
            best = std::min(best, Distance(cell, other));
    }
    return best;
}

// Finds the smallest x and smallest y separately, then looks for a cell that has both: (3,4),
// (4,4), (3,5) give (3,4). When no cell has both, as with (1,2) and (2,1), `leftDown` stays (0,0).
bool CommonUtil::GetLeftDown(const std::vector<glm::ivec2>& positions, glm::ivec2& leftDown) {
    int minX = 9999;
    int minY = 9999;
    for (const auto& cell : positions) {
        minX = std::min(minX, cell.x);
        minY = std::min(minY, cell.y);
    }
    leftDown = glm::ivec2(0, 0);
    for (const auto& cell : positions) {
        if (cell.x == minX && cell.y == minY) {
            leftDown = cell;
            break;
        }
    }
    return true;
}

// `attrs` and `values` are parallel lists: the position of a name is the position of its number.
// They must have equal length on entry, and a new name is appended to both to keep it so.
void CommonUtil::AddValue(std::vector<int>& attrs, std::vector<float>& values, int attrName, float attrValue) {
    const auto found = std::find(attrs.begin(), attrs.end(), attrName);
    if (found == attrs.end()) {
        attrs.push_back(attrName);
        values.push_back(attrValue);
        return;
    }
    values[static_cast<std::size_t>(found - attrs.begin())] += attrValue;
}

void CommonUtil::AddValue(std::vector<SkillData>& datas, int attrName, float attrValue) {
    for (auto& data : datas) {
        if (data.attrName == attrName) {
            data.attrValue += attrValue;
            return;
        }
    }
    datas.push_back({attrName, attrValue});
}

std::string CommonUtil::Combine(const std::vector<std::string>& list) {
    std::string joined;
    for (const auto& piece : list)
        joined += piece;
    return joined;
}

// `count` limits the number of pieces, and the last one keeps the uncut rest: "a,b,c" with count 2
// gives "a" and "b,c". Zero or less means no limit. A leading separator yields an empty first
// piece, while a trailing one adds nothing.
std::optional<std::vector<std::string>> CommonUtil::Split(std::string_view strinput, std::string_view sp, int count) {
    // An empty separator would match at `start` without advancing it, and the loop would not end.
    if (strinput.empty() || sp.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < strinput.size()) {
        const bool mayCut = count <= 0 || static_cast<int>(pieces.size()) < count - 1;
        const std::size_t next = strinput.find(sp, start);
        if (!mayCut || next == std::string_view::npos) {
            pieces.emplace_back(strinput.substr(start));
            break;
        }
        pieces.emplace_back(strinput.substr(start, next - start));
        start = next + sp.size();
    }
    return pieces;
}

std::string CommonUtil::GetPlayerDataPath(std::string_view databaseName) {
    return engine::Format("{0}/{1}", engine::Paths::PersistentDataPath(), databaseName);
}

std::string CommonUtil::GetStreamingAssetsFilePath(std::string_view fileName) {
    return engine::Paths::StreamingAddress(fileName);
}

const CipherKeys& CommonUtil::Keys() {
    if (!cipherKeys) {
        const CipherKeys defaults;
        cipherKeys = CipherKeys{
            engine::Settings::GetString(CipherKeys::kKeySetting, defaults.key),
            engine::Settings::GetString(CipherKeys::kIvSetting, defaults.iv),
            engine::Settings::GetInt(CipherKeys::kBundleKeySetting, defaults.bundleKey),
        };
    }
    return *cipherKeys;
}

// Replaces the whole set, so keys given before the first call of Keys prevent the settings from
// being read.
void CommonUtil::SetKeys(CipherKeys keys) {
    cipherKeys = std::move(keys);
}

std::optional<std::vector<std::uint8_t>> CommonUtil::Des3EncodeCBC(const std::vector<std::uint8_t>& key,
                                                                   const std::vector<std::uint8_t>& iv,
                                                                   const std::vector<std::uint8_t>& data) {
    return RunDes3(key, iv, data, true);
}

std::optional<std::vector<std::uint8_t>> CommonUtil::Des3DecodeCBC(const std::vector<std::uint8_t>& key,
                                                                   const std::vector<std::uint8_t>& iv,
                                                                   const std::vector<std::uint8_t>& data) {
    auto plain = RunDes3(key, iv, data, false);
    if (!plain) return std::nullopt;
    // Brings the result to the length of the encrypted data, filling the removed padding with
    // zeros. Ten bytes of text encrypt to 16, and decoding returns those ten followed by six zero
    // bytes, which FileReadByAES passes on in its string.
    plain->resize(data.size(), 0);
    return plain;
}

// Changes the bytes in place and returns the same vector. Only the low 8 bits of `key` count, and
// a second call with the same key restores the data.
std::vector<std::uint8_t>& CommonUtil::XOREncryption(std::vector<std::uint8_t>& bytes, int key) {
    const auto low = static_cast<std::uint8_t>(key & 0xFF);
    for (auto& byte : bytes)
        byte ^= low;
    return bytes;
}

bool CommonUtil::FileWriteByAES(const std::string& path, std::string_view data) {
    const auto cipher = Des3EncodeCBC(Bytes(CommonUtil::Keys().key), Bytes(CommonUtil::Keys().iv), Bytes(data));
    // When encryption fails, the write is skipped and an existing file stays as it was.
    return cipher && FileWrite(path, *cipher);
}

std::optional<std::string> CommonUtil::FileReadByAES(const std::string& filePath) {
    const auto bytes = FileReadByByteArray(filePath);
    if (!bytes) return std::nullopt;
    // An empty file is answered as empty text before decoding, because the cipher rejects zero
    // bytes: even empty text encrypts to one block of padding.
    if (bytes->empty()) return std::string();
    const auto plain = Des3DecodeCBC(Bytes(CommonUtil::Keys().key), Bytes(CommonUtil::Keys().iv), *bytes);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::optional<std::vector<std::uint8_t>> CommonUtil::FileReadByByteArray(const std::string& path) {
    return engine::ReadFileBytes(path);
}

bool CommonUtil::FileWrite(const std::string& path, const std::vector<std::uint8_t>& data) {
    std::string error;
    if (engine::WriteFileAtomic(path, data, &error)) return true;
    engine::Log::Error("{0}", error);
    return false;
}

// Ends the text with a newline that FileRead does not remove, so writing "abc" reads back as "abc"
// plus a newline. The byte overload above writes its data unchanged.
bool CommonUtil::FileWrite(const std::string& path, std::string_view data) {
    std::vector<std::uint8_t> bytes = Bytes(data);
    bytes.push_back('\n');
    return FileWrite(path, bytes);
}

std::optional<std::string> CommonUtil::FileRead(const std::string& filePath) {
    auto bytes = FileReadByByteArray(filePath);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Drops a UTF-8 byte order mark, which would otherwise appear as three stray bytes before the
    // first character.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

const std::vector<SkillData>& CommonUtil::GetSkillDatas() {
    static const std::vector<SkillData> skillDatas;
    return skillDatas;
}

bool CommonUtil::IsPointerOverSceneObject() {
    const engine::Input& input = engine::Input::Current();
    // Touch 0 exists only while something touches the screen, so this check has to come before
    // GetTouch. Further fingers are not considered.
    if (input.touchCount() == 0) return false;
    return engine::ui::CanvasSystem::Current().IsPointerOverInterface(input.GetTouch(0).fingerId);
}

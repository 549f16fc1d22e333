/*
 * Picks the locale: a forced one if set, else the first that SDL lists, else "en"; the language is
 * cut from it at each call, so a new override shows at once.
 */
#include "engine/platform/locale.h"

#include <SDL.h>

#include <cctype>

namespace engine {
namespace {

constexpr const char* kFallbackLocale = "en";

std::string& Override() {
    static std::string locale;
    return locale;
}

std::string SystemLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return kFallbackLocale;
    std::string result = kFallbackLocale;
    if (locales[0].language && locales[0].language[0] != '\0') {
        result = locales[0].language;
        if (locales[0].country && locales[0].country[0] != '\0') {
            result += '_';
            result += locales[0].country;
        }
    }
    // The texts belong to SDL's block, so they must be copied into result before this frees it.
    SDL_free(locales);
    return result;
}

}  // namespace

std::string Locale::PreferredLocale() {
    const std::string& forced = Override();
    return forced.empty() ? SystemLocale() : forced;
}

// Cuts at the first separator: "zh-TW" gives "zh", while "_BR" leaves nothing and gives "en".
std::string Locale::PreferredLanguage() {
    const std::string locale = PreferredLocale();
    std::string language;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language.empty() ? kFallbackLocale : language;
}

void Locale::SetOverride(std::string locale) {
    Override() = std::move(locale);
}

}  // namespace engine

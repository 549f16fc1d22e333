#pragma once
// The player's preferred language, as the system reports it.
#include <string>
#include <string_view>

namespace engine {

class Locale {
public:
    // The lower-case language code of the first preferred locale ("en", "zh", "ja", "pt"...), without the
    // country; "en" when the system names none.
    static std::string PreferredLanguage();
    // The whole first preferred locale, "pt_BR" or "ja"; "en" when the system names none.
    static std::string PreferredLocale();
    // Makes the system appear to prefer `locale` ("ru", "zh_TW"); an empty text goes back to the system's own.
    static void SetOverride(std::string locale);
};

}  // namespace engine

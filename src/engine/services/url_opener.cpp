/*
 * Checks an address and hands it to the installed launcher, or to SDL when none is set. Open
 * applies IsWebAddress before either route, so a replaced launcher also sees only addresses that
 * passed.
 */
#include "engine/services/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {
namespace {

// SDL starts the desktop's opener with the address as a single argument; no shell sees it.
bool SystemLaunch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Error("Cannot open the address {0}: {1}", address, SDL_GetError());
    return false;
}

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    std::size_t rest = 0;
    if (StartsWithNoCase(address, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(address, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '-') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, since a negative char would count as a control character; bytes
        // above 0x7F pass.
        return u <= 0x20 || u == 0x7F || c == '"' || c == '\\';
    });
}

bool UrlOpener::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error("Refused to open \"{0}\": only http and https addresses are opened", address);
        return false;
    }
    // The launcher and SDL need a real string, as a view may lack a terminating null.
    const std::string text(address);
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(text) : SystemLaunch(text);
}

// Handing back the previous launcher lets a test put it back afterwards.
UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) {
    Launcher previous = std::move(CurrentLauncher());
    CurrentLauncher() = std::move(launcher);
    return previous;
}

}  // namespace engine

#pragma once
// Opens a web address in the system browser without a shell: the address goes to the opener as one argument,
// and anything but an http or https address is refused, so text from data or links cannot run commands.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True for "http://..." or "https://..." with a host and no spaces or control characters.
bool IsWebAddress(std::string_view address);

class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    // Checks and opens the address; false (and a log line) when refused or when the browser could not start.
    static bool Open(std::string_view address);
    // Replaces the browser launch (tests); an empty launcher restores the system one. Returns the previous.
    static Launcher SetLauncher(Launcher launcher);
};

}  // namespace engine

// Opens web pages in the device's browser.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

class Browser {
public:
    static Browser& Current();

    /// http or https, with a host, and without blanks or control characters.
    static bool IsWebAddress(std::string_view url);

    /// Until it is set a link is only logged, so that a test or a script starts no program.
    bool isConnected = false;

    /// Anything but a web address is refused with an error in the log: the system would open a file or a program
    /// just as readily.
    void Open(const std::string& url) const;
};

}  // namespace quarn

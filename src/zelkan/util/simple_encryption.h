#pragma once

#include <string>
#include <string_view>

namespace zelkan::util {

/// Scrambles a text against casual editing. It keeps no secret.
struct SimpleEncryption {
    static std::string Encrypt(std::string_view text, std::string_view key) { return XOR(text, key); }
    static std::string Decrypt(std::string_view text, std::string_view key) { return XOR(text, key); }

    /// Combines each UTF-16 code unit of the text with that of the repeated key; doing so twice gives the
    /// text back. All three are UTF-8. Raises `invalid_argument` for a text or key that is empty or
    /// malformed.
    static std::string XOR(std::string_view text, std::string_view key);
};

}  // namespace zelkan::util

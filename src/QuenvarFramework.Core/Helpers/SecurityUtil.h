#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuenvarFramework::SecurityUtil {

/// The secret that the game shares with the web interface. It comes from the configuration; the code holds none.
struct Cipher {
    static constexpr std::size_t PasswordLength = 16; ///< In characters.
    static constexpr std::size_t SaltSize = 13;

    /// Whether the password and the salt have the lengths that the web interface reads them with.
    bool IsValid() const;

    std::string password;
    std::vector<std::uint8_t> salt;
};

/// AES-256-CBC over the UTF-16LE text, as URL-encoded Base64. Key and vector both come from PBKDF2, because the web
/// interface reads it so; equal texts therefore give equal results.
std::string Encrypt(std::string_view clearText, const Cipher& cipher);

/// Throws if `cipherText` is not something that `Encrypt` gave for this cipher.
std::string Decrypt(std::string_view cipherText, const Cipher& cipher);

/// The MD5 digest of `input` followed by `key`, as 32 lower-case hexadecimal digits.
std::string EncryptMD5(std::string_view input, std::string_view key);

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

} // namespace QuenvarFramework::SecurityUtil

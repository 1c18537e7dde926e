/*
 * Wraps OpenSSL's random generator and digests and turns their bytes into text. A failure in
 * OpenSSL's generator or digest is thrown as a std::runtime_error, so a caller does not receive a
 * half-filled result.
 */
#include "dev-backend/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace DevBackend {
namespace {

using Bytes = std::vector<unsigned char>;

// Each byte gives two digits, the high half first: 175 is 10 * 16 + 15 and becomes "AF".
std::string ToHex(const Bytes& bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

Bytes Digest(const EVP_MD* algorithm, std::string_view text) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr) != 1)
        throw std::runtime_error("cannot compute a digest");
    return digest;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    Bytes random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("cannot get random bytes");
    return ToHex(random);
}

std::string Fingerprint(std::string_view secret) {
    return ToHex(Digest(EVP_sha256(), secret));
}

std::string Checksum(std::string_view text) {
    const Bytes digest = Digest(EVP_md5(), text);
    unsigned char encoded[2 * EVP_MAX_MD_SIZE];
    // The size returned leaves out the closing null that EVP_EncodeBlock also writes. The 16 bytes
    // of an MD5 digest become 24 characters.
    const int size = EVP_EncodeBlock(encoded, digest.data(), static_cast<int>(digest.size()));
    return {encoded, encoded + size};
}

} // namespace DevBackend

/*
 * Turns text into URL-ready ciphertext and back, and computes MD5 digests, with OpenSSL doing the
 * cryptography. Encrypt goes from UTF-8 through UTF-16LE bytes, AES and Base64 to URL encoding,
 * and Decrypt undoes the same steps in reverse, so a change to one must be mirrored in the other.
 * Both directions share Aes, which derives its key from the Cipher on each call. A failed OpenSSL
 * step reaches the caller as a Format error through Check.
 */
#include "QuenvarFramework.Core/Helpers/SecurityUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <openssl/evp.h>
#include <utf8.h>

namespace QuenvarFramework::SecurityUtil {
using namespace Engine;
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded) {
    if (!succeeded)
        throw Error(ErrorKind::Format, "The text cannot be processed with this cipher");
}

std::string Aes(std::string_view input, const Cipher& cipher, bool encrypt) {
    constexpr int Iterations = 1000;
    constexpr int KeySize = 32;
    constexpr int BlockSize = 16;
    // One derivation fills 48 bytes: the first 32 are the key and the last 16 the initialisation
    // vector.
    unsigned char derived[KeySize + BlockSize];
    Check(PKCS5_PBKDF2_HMAC_SHA1(cipher.password.data(), static_cast<int>(cipher.password.size()), cipher.salt.data(),
                                 static_cast<int>(cipher.salt.size()), Iterations, sizeof derived, derived));

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can add up to one block, so 16 bytes of input encrypt to 32. The resize below cuts
    // the buffer to what was written.
    std::string output(input.size() + BlockSize, '\0');
    int size = 0;
    int tail = 0;
    // The order matters: the context is tested before use, and the final step writes behind the
    // bytes that the update produced. When decrypting, it also fails on bad padding.
    Check(context &&
          EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, derived, derived + KeySize, encrypt) &&
          EVP_CipherUpdate(context.get(), Out(output), &size, In(input), static_cast<int>(input.size())) &&
          EVP_CipherFinal_ex(context.get(), Out(output) + size, &tail));
    output.resize(size + tail);
    return output;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: "TWE=" yields 3, of which 2 are real. For
    // malformed text it returns -1, which the check below rejects.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Check(size >= padding);
    bytes.resize(size - padding);
    return bytes;
}

} // namespace

bool Cipher::IsValid() const {
    // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts code points: "é"
    // takes two bytes but counts once.
    const auto isFirstByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::ranges::count_if(password, isFirstByte)) == PasswordLength &&
           salt.size() == SaltSize;
}

std::string Encrypt(std::string_view clearText, const Cipher& cipher) {
    std::string littleEndian;
    // Invalid UTF-8 is repaired first, because the conversion throws on it. Each unit goes out low
    // byte first: "A" becomes 41 00 in hexadecimal.
    for (const char16_t unit : utf8::utf8to16(RepairUtf8(clearText)))
        littleEndian += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return UrlEncode(ToBase64(Aes(littleEndian, cipher, true)));
}

std::string Decrypt(std::string_view cipherText, const Cipher& cipher) {
    // URL decoding can turn a "+" into a space. Base64 has no spaces, so each one can be turned
    // back.
    const std::string bytes = Aes(FromBase64(ReplaceAll(UrlDecode(cipherText), " ", "+")), cipher, false);
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(In(bytes)[i] | In(bytes)[i + 1] << 8);
    return utf8::utf16to8(units);
}

std::string EncryptMD5(std::string_view input, std::string_view key) {
    std::string hex;
    // The unsigned type keeps bytes from 0x80 up from turning negative, and the format pads to two
    // digits: 10 becomes "0a".
    for (const unsigned char byte : Md5(std::string(input).append(key)))
        hex += Format("{0:x2}", byte);
    return hex;
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr));
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and the encoder adds a terminating zero: 5
    // bytes need 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

} // namespace QuenvarFramework::SecurityUtil

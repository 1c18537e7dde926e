#pragma once

#include <string>

namespace DevBackend {

/// That many unguessable bytes, as upper-case hexadecimal digits.
std::string RandomHex(std::size_t bytes);

/// What the database keeps in place of a ticket or a login id: its SHA-256 digest, in hexadecimal.
std::string Fingerprint(std::string_view secret);

/// The checksum that clients keep of their progress: an MD5 digest in Base64.
std::string Checksum(std::string_view text);

} // namespace DevBackend

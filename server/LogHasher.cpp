/*
 * Fixes an HMAC key at construction and turns each id into a short lowercase hex string under it.
 */
#include "server/LogHasher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace scoreserver {

LogHasher::LogHasher(std::string key) : key_(std::move(key)) {
    if (key_.empty()) {
        key_.resize(32);
        // RAND_bytes returns 1 only on success, so a failure stops construction rather than
        // leaving a predictable key.
        if (RAND_bytes(reinterpret_cast<unsigned char*>(key_.data()),
                       static_cast<int>(key_.size())) != 1)
            throw std::runtime_error("cannot make a key for the request log");
    }
}

std::string LogHasher::Hash(std::string_view id) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(id.data()), id.size(), digest, &length);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7".
    for (unsigned int i = 0; i < 6 && i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

} // namespace scoreserver

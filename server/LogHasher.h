#pragma once
// Ids as the request log writes them: the first 12 hex digits of an HMAC-SHA256
// under a key of the server's, so one player's requests can be followed through
// the log without the log ever holding the id (nor an address) itself.

#include <string>
#include <string_view>

namespace scoreserver {

/// Keyed hashing of the ids the log names.
class LogHasher {
public:
    /// With key, or a random key made now when it is empty (the hashes then differ per run).
    explicit LogHasher(std::string key = {});
    /// The id's short hash.
    std::string Hash(std::string_view id) const;

private:
    std::string key_;
};

} // namespace scoreserver

#pragma once
// An address as the log may show it: scheme, host, port and path only. A query or a fragment
// carries values from outside (the player's nickname, the device id) and a user part carries
// a password; none of them is written to the log.

#include <string>

namespace platform {

/// "https://host:8443/score/score.php" for "https://user:pw@host:8443/score/score.php?name=x";
/// "(an address that does not parse)" when libcurl cannot read it.
std::string LoggedUrl(const std::string& url);

} // namespace platform

#pragma once
// The key-value preference store the game keeps its records in: string and
// integer values, a key-present test, delete, delete-all and an explicit save.

#include <string>

namespace platform {

/// What every part of the game that keeps a value across runs talks to.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;
    /// True when the key holds a value of either kind.
    virtual bool HasKey(const std::string& key) const = 0;
    /// The string under key, or fallback when missing or not a string.
    virtual std::string GetString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    /// Stores a string (replacing any value of the key).
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// The integer under key, or fallback when missing or not an integer.
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    /// Stores an integer (replacing any value of the key).
    virtual void SetInt(const std::string& key, int value) = 0;
    /// Removes the key; nothing happens when it is missing.
    virtual void DeleteKey(const std::string& key) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;
    /// Writes the store out; false (and a log line) when it could not be written.
    virtual bool Save() = 0;
};

} // namespace platform

#pragma once
// The key-value preference store the game keeps its records in: string and
// integer values, a key-present test, delete, delete-all and an explicit save.

#include <map>
#include <string>
#include <variant>

namespace platform {

/// What every part of the game that keeps a value across runs talks to.
class IPrefsStore {
public:
    virtual ~IPrefsStore() = default;
    /// True when the key holds a value of either kind.
    virtual bool HasKey(const std::string& key) const = 0;
    /// The string under key, or fallback when missing or not a string.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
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

/// A store kept in memory only: tests, and the fallback when no file can be used.
class MemoryPrefsStore : public IPrefsStore {
public:
    using Value = std::variant<std::string, int>;

    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
            return fallback;
        return std::get<std::string>(it->second);
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    int GetInt(const std::string& key, int fallback = 0) const override {
        auto it = values_.find(key);
        if (it == values_.end() || !std::holds_alternative<int>(it->second))
            return fallback;
        return std::get<int>(it->second);
    }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    bool Save() override {
        ++saveCount_;
        return true;
    }

    /// Every value, for stores built on this one and for tests.
    const std::map<std::string, Value>& Values() const { return values_; }
    /// Replaces every value at once.
    void SetValues(std::map<std::string, Value> values) { values_ = std::move(values); }
    /// How many times Save() was called (tests check that writes are saved at once).
    int SaveCount() const { return saveCount_; }

private:
    std::map<std::string, Value> values_;
    int saveCount_ = 0;
};

} // namespace platform

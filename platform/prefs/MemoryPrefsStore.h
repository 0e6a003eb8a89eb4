#pragma once
// A preference store kept in memory only: the values of the file store between
// its loads and saves, the stores of tests, and the fallback when no file can
// be used.

#include "platform/PrefsStore.h"

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace platform {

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
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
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

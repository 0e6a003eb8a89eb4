#pragma once
// The error raised when a stored or packaged text cannot be read as the record
// it should hold; callers that can go on catch it, log it and use defaults.

#include <stdexcept>
#include <string>

namespace storage {

/// A stored text (preference value or settings asset) that does not hold the expected record.
class StoredDataError : public std::runtime_error {
public:
    /// An error with a text naming the record and what was wrong with it.
    explicit StoredDataError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace storage

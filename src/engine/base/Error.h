#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

enum class ErrorKind {
    General,
    AmbiguousMatch,
    DivideByZero,
    FileNotFound,
    Format,
    InvalidArgument,
    InvalidCast,
    InvalidOperation,
    Io,
    MissingMember,
    NotFound,
    NotSupported,
    NullReference,
    OutOfRange,
    Overflow,
    Timeout,
};

/// A failure with a kind and a message. It is thrown by value, and handed around as an `ErrorPtr`.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : Error(ErrorKind::General, message) {}
    Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    ErrorKind Kind() const { return kind_; }
    std::string Message() const { return what(); }

    /// The kind's name and the message, as the log shows them.
    std::string ToString() const;

private:
    ErrorKind kind_;
};

using ErrorPtr = std::shared_ptr<const Error>;

ErrorPtr MakeError(const std::string& message);
ErrorPtr MakeError(ErrorKind kind, const std::string& message);

/// The exception being handled, whatever its type. Call it only inside a `catch` block.
ErrorPtr CurrentError();

} // namespace Engine

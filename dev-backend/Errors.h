#pragma once

#include <stdexcept>

namespace DevBackend {

/// How a failed call is named in its envelope.
struct ErrorKind {
    int code;
    const char* name;
    int httpStatus = 400;
    const char* httpName = "BadRequest";
};

namespace Errors {
constexpr ErrorKind InvalidParams{1000, "InvalidParams"};
constexpr ErrorKind NoSuchAddress{1000, "InvalidParams", 404, "NotFound"};
constexpr ErrorKind BodyTooLarge{1000, "InvalidParams", 413, "PayloadTooLarge"};
constexpr ErrorKind AccountNotFound{1001, "AccountNotFound"};
constexpr ErrorKind InvalidTitleId{1004, "InvalidTitleId"};
constexpr ErrorKind AccountAlreadyLinked{1011, "AccountAlreadyLinked"};
constexpr ErrorKind LinkedAccountAlreadyClaimed{1012, "LinkedAccountAlreadyClaimed"};
constexpr ErrorKind InvalidFacebookToken{1013, "InvalidFacebookToken"};
constexpr ErrorKind AccountNotLinked{1014, "AccountNotLinked"};
constexpr ErrorKind NotAuthenticated{1074, "NotAuthenticated", 401, "Unauthorized"};
constexpr ErrorKind InvalidSessionTicket{1100, "InvalidSessionTicket", 401, "Unauthorized"};
constexpr ErrorKind InternalServerError{1110, "InternalServerError", 500, "InternalServerError"};
} // namespace Errors

/// Ends a call with a failure envelope and undoes its changes.
struct CallError : std::runtime_error {
    CallError(ErrorKind kind, const std::string& message) : runtime_error(message), kind(kind) {}
    ErrorKind kind;
};

/// A request that is malformed or against the rules. A call that meets one fails with InvalidParams; a script answers
/// code 400 with the text. Either way its changes are undone. The text never quotes a value that the client sent.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace DevBackend

#pragma once

#include <string>

namespace Platform {

/// A server may send codes that are not listed here.
enum class BackendErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    NotAuthenticated = 1074,
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    /// Also a refused connection, a time-out and an answer that cannot be read.
    ServiceUnavailable = 1123,
    AccountDeleted = 1322,
};

/// Why a call failed.
struct BackendError {
    /// "AccountNotFound"; the number, for a code that has no name here.
    std::string CodeName() const;

    /// The code's name and the message.
    std::string ToString() const;

    BackendErrorCode code = BackendErrorCode::ServiceUnavailable;
    std::string message;
};

} // namespace Platform

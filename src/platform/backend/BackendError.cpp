/*
 * Makes readable text of a backend error, with ToString building on CodeName: code 1001 with the
 * message "no user" gives "AccountNotFound: no user".
 */
#include "platform/backend/BackendError.h"

namespace Platform {

std::string BackendError::CodeName() const {
    using enum BackendErrorCode;
    // There is no default case, so a compiler can warn when a new code has no name here.
    switch (code) {
    case InvalidParams: return "InvalidParams";
    case AccountNotFound: return "AccountNotFound";
    case InvalidTitleId: return "InvalidTitleId";
    case AccountAlreadyLinked: return "AccountAlreadyLinked";
    case LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
    case InvalidFacebookToken: return "InvalidFacebookToken";
    case AccountNotLinked: return "AccountNotLinked";
    case NotAuthenticated: return "NotAuthenticated";
    case InvalidSessionTicket: return "InvalidSessionTicket";
    case InternalServerError: return "InternalServerError";
    case ServiceUnavailable: return "ServiceUnavailable";
    case AccountDeleted: return "AccountDeleted";
    }
    // The enum can hold values that it does not list, so a server's 1199 ends up here and becomes
    // "1199".
    return std::to_string(static_cast<int>(code));
}

std::string BackendError::ToString() const {
    return CodeName() + ": " + message;
}

} // namespace Platform

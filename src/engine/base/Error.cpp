/*
 * Builds shared errors and turns the exception being handled into one. An Error keeps its kind,
 * while other exceptions become General, with their own message if they derive from
 * std::exception.
 */
#include "engine/base/Error.h"

namespace Engine {
namespace {

const char* NameOf(ErrorKind kind) {
    switch (kind) {
    // General shares the fallback below, so it prints as "Error".
    case ErrorKind::General: break;
    case ErrorKind::AmbiguousMatch: return "AmbiguousMatch";
    case ErrorKind::DivideByZero: return "DivideByZero";
    case ErrorKind::FileNotFound: return "FileNotFound";
    case ErrorKind::Format: return "Format";
    case ErrorKind::InvalidArgument: return "InvalidArgument";
    case ErrorKind::InvalidCast: return "InvalidCast";
    case ErrorKind::InvalidOperation: return "InvalidOperation";
    case ErrorKind::Io: return "Io";
    case ErrorKind::MissingMember: return "MissingMember";
    case ErrorKind::NotFound: return "NotFound";
    case ErrorKind::NotSupported: return "NotSupported";
    case ErrorKind::NullReference: return "NullReference";
    case ErrorKind::OutOfRange: return "OutOfRange";
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::Timeout: return "Timeout";
    }
    return "Error";
}

} // namespace

std::string Error::ToString() const {
    return std::string(NameOf(kind_)) + ": " + what();
}

ErrorPtr MakeError(const std::string& message) {
    return MakeError(ErrorKind::General, message);
}

ErrorPtr MakeError(ErrorKind kind, const std::string& message) {
    return std::make_shared<const Error>(kind, message);
}

ErrorPtr CurrentError() {
    try {
        // Rethrowing recovers the exception's type for the clauses below; with no exception being
        // handled, it would end the program.
        throw;
    } catch (const Error& error) {
        // This clause must come before std::exception, a base of Error, or the kind would be lost.
        return std::make_shared<const Error>(error);
    } catch (const std::exception& error) {
        return MakeError(error.what());
    } catch (...) {
        return MakeError("Unknown exception");
    }
}

} // namespace Engine

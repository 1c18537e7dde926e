#include "platform/backend/BackendClient.h"

#include "engine/base/Format.h"
#include "engine/base/Slot.h"
#include "engine/base/Text.h"
#include "engine/net/HttpTransport.h"

#include <variant>

namespace Platform {
using namespace Engine;
namespace {

bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Tickets and login ids may travel in the clear only while they stay on this machine.
bool IsSafeAddress(const std::string& address) {
    const std::string lower = ToLowerAscii(address);
    if (!lower.starts_with("http://"))
        return lower.starts_with("https://");
    std::string_view host = Split(lower, '/').at(2);
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos && IsNumber(host.substr(colon + 1)))
        host = host.substr(0, colon);
    // These, and no other loopback addresses, are the ones that the engine keeps away from a proxy.
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

JsonView Require(JsonView object, std::string_view key) {
    const std::optional<JsonView> value = object.Find(key);
    if (!value)
        throw JsonError(Format("\"{0}\" is missing", key));
    return *value;
}

std::string_view ReadTicket(JsonView loginData) {
    const std::string_view ticket = Require(loginData, "SessionTicket").AsString();
    if (ticket.empty())
        throw JsonError("\"SessionTicket\" is empty");
    return ticket;
}

class HttpBackendClient final : public BackendClient {
public:
    bool IsLoggedIn() const override { return !ticket_.empty(); }
    void ForgetAllCredentials() override { ticket_.clear(); }

private:
    ErrorPtr Call(std::string_view name, std::string body, const Type& resultType, Action<const Value&> onResult,
                  ErrorHandler onError) override {
        const BackendSettings& settings = Slot<BackendSettings>();
        const bool isLogin = resultType == TypeOf<LoginResult>();
        if (!IsSafeAddress(settings.address))
            return MakeError(ErrorKind::InvalidArgument,
                             "The backend's address must be https, or http on this machine");
        if (!isLogin && !IsLoggedIn())
            return MakeError(ErrorKind::InvalidOperation, "Must be logged in to call this method");

        HttpRequest request{
            .url = Format("{0}{1}Client/{2}", settings.address, settings.address.ends_with('/') ? "" : "/", name),
            .method = HttpMethod::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeoutSeconds = settings.timeoutSeconds,
            .followRedirects = false};
        if (!isLogin)
            request.headers.push_back({"X-Authorization", ticket_});
        Slot<HttpTransport>().Send(std::move(request),
                                   Guard(this, [this, &resultType, onResult, onError](const HttpResponse& response) {
                                       const std::variant<Value, BackendError> outcome = Open(response, resultType);
                                       if (const Value* result = std::get_if<Value>(&outcome))
                                           onResult(*result);
                                       else
                                           onError(std::get<BackendError>(outcome));
                                   }));
        return nullptr;
    }

    std::variant<Value, BackendError> Open(const HttpResponse& response, const Type& resultType) {
        if (response.status == 0)
            return BackendError{BackendErrorCode::ServiceUnavailable, response.error};
        try {
            const JsonDocument document(response.body);
            if (response.status != 200) {
                const std::optional<JsonView> message = document.Root().Find("errorMessage");
                return BackendError{FromJson<BackendErrorCode>(Require(document.Root(), "errorCode")),
                                    message && !message->IsNull() ? std::string(message->AsString()) : ""};
            }
            const JsonView data = Require(document.Root(), "data");
            Value result = FromJson(data, resultType);
            if (resultType == TypeOf<LoginResult>())
                ticket_ = ReadTicket(data);
            return result;
        } catch (const JsonError& error) {
            return BackendError{BackendErrorCode::ServiceUnavailable,
                                Format("The answer (HTTP {0}) cannot be read: {1}", response.status, error.Message())};
        }
    }

    std::string ticket_;
};

} // namespace

std::shared_ptr<BackendClient> BackendClient::CreateDefault() {
    return std::make_shared<HttpBackendClient>();
}

} // namespace Platform

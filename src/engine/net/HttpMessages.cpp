/*
 * Builds responses: an answer below 400 is a success, one from 400 on keeps its body beside an
 * error text.
 */
#include "engine/net/HttpMessages.h"

namespace Engine {

HttpResponse HttpResponse::Answered(int status, std::string body) {
    if (status < 400)
        return {status, std::move(body), HttpFailure::None, {}};
    return {status, std::move(body), HttpFailure::Status, "HTTP error " + std::to_string(status)};
}

HttpResponse HttpResponse::Failed(HttpFailure failure, std::string error) {
    return {0, {}, failure, std::move(error)};
}

} // namespace Engine

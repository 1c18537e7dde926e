#pragma once

#include "engine/base/Error.h"

/// The kind and the message of what `action` throws, as the log would show them.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const Engine::Error& error) {
        return error.ToString();
    }
    return "(no failure)";
}

#define EXPECT_FAILURE(expression, text) EXPECT_THAT(FailureOf([&] { (void)(expression); }), testing::HasSubstr(text))

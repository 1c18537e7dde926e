#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

// The SDK is written in the vocabulary of the framework, and so of the engine.
namespace VantrelSDK {
using namespace QuenvarFramework;
}

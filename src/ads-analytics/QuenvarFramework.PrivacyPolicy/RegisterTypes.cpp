/*
 * Registers the consent module, its config and its window under one name, after the utility types,
 * which include widgets of the kind the window uses.
 */
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/RegisterTypes.h"

#include "QuenvarFramework.Utils/RegisterTypes.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyProvider.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyWindow.h"

namespace QuenvarFramework {

void RegisterPrivacyTypes() {
    RegisterUtilsTypes();
    TypeRegistry::Add<PrivacyPolicyProvider, PrivacyPolicyConfig, PrivacyPolicyWindow>(
        "QuenvarFramework.PrivacyPolicy");
}

} // namespace QuenvarFramework

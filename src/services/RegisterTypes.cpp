/*
 * Registers by hand the types that boot and data files may need to find by name. The graphics and
 * core types go in first, then each service under the name of its folder. `RegisterServiceTypes`
 * is the single entry point, and a service class that is not listed in it is not registered here.
 */
#include "services/RegisterTypes.h"

#include "QuenvarFramework.Core/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"
#include "services/QuenvarFramework.CoroutimeTimer/CoroutineTimer.h"
#include "services/QuenvarFramework.CoroutineManager/CoroutineManager.h"
#include "services/QuenvarFramework.JsonSerializator/JsonSerializator.h"
#include "services/QuenvarFramework.LocalizationManager/LocalizationManager.h"
#include "services/QuenvarFramework.NetworkManager/NetworkManager.h"
#include "services/QuenvarFramework.Notifications/NotificationsCache.h"
#include "services/QuenvarFramework.Notifications/NotificationsConfig.h"
#include "services/QuenvarFramework.ResourcesManager/ResourcesManager.h"
#include "services/QuenvarFramework.ServerTimeManager/ServerTimeManager.h"

namespace QuenvarFramework {

void RegisterServiceTypes() {
    RegisterGraphicsTypes();
    RegisterCoreTypes();
    // The name follows the spelling of the folder, which differs from that of the class.
    TypeRegistry::Add<CoroutineTimer>("QuenvarFramework.CoroutimeTimer");
    TypeRegistry::Add<JsonSerializator>("QuenvarFramework.JsonSerializator");
    TypeRegistry::Add<ServerTimeManager>("QuenvarFramework.ServerTimeManager");
    // One call can add several types under the same name; here the module goes in together with
    // its configuration.
    TypeRegistry::Add<LocalizationManager, LocalizationConfig>("QuenvarFramework.LocalizationManager");
    TypeRegistry::Add<NetworkManager>("QuenvarFramework.NetworkManager");
    TypeRegistry::Add<ResourcesManager>("QuenvarFramework.ResourcesManager");
    TypeRegistry::Add<CoroutineManager>("QuenvarFramework.CoroutineManager");
    // This group holds assets, a configuration and the cache but no module class, since the host
    // supplies the notifications module.
    TypeRegistry::Add<Notification, NotificationChannel, NotificationsConfig, NotificationsCache>(
        "QuenvarFramework.Notifications");
}

} // namespace QuenvarFramework

/*
 * Tells the reflection layer which fields the notification assets have and under what names, and
 * gives both link types their folder attribute. Each name is a plain string beside a member
 * pointer, so renaming a member in the header leaves the described name as it was until the string
 * is changed too.
 */
#include "services/QuenvarFramework.Notifications/Notification.h"

#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Notification::Describe(TypeBuilder<Notification>& type) {
    type.Namespace("QuenvarFramework.Notifications")
        .Field("titleKey", &Notification::titleKey)
        .Field("textKey", &Notification::textKey)
        .Field("smallIconId", &Notification::smallIconId)
        .Field("largeIconId", &Notification::largeIconId);
}

void Describe(EnumBuilder<NotificationImportance>& type) {
    // The names stand in the order of the enumerators, so a new importance needs a name at the
    // same position here.
    type.Values({"None", "Low", "High"});
}

void NotificationChannel::Describe(TypeBuilder<NotificationChannel>& type) {
    type.Namespace("QuenvarFramework.Notifications")
        .Field("id", &NotificationChannel::id)
        .Field("nameKey", &NotificationChannel::nameKey)
        .Field("description", &NotificationChannel::description)
        .Field("importance", &NotificationChannel::importance);
}

void NotificationLink::Describe(TypeBuilder<NotificationLink>& type) {
    type.Base<Link>().Declare(LinkFolderAttribute{"Configs"});
}

void NotificationChannelLink::Describe(TypeBuilder<NotificationChannelLink>& type) {
    type.Base<Link>().Declare(LinkFolderAttribute{"Configs"});
}

} // namespace QuenvarFramework

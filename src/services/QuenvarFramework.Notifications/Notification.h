/*
 * Holds the data for local notifications: the notification itself, the channel with its
 * importance, and a typed link to each. Other data refers to these assets through the links and
 * not by holding them. The `Describe` functions expose the fields to reflection.
 */
#pragma once

#include "QuenvarFramework.Core/Links/LinkTo.h"

namespace QuenvarFramework {

/// An asset that describes one local notification.
struct Notification : Asset {
    static void Describe(TypeBuilder<Notification>& type);

    std::string titleKey;
    std::string textKey;

    /// The platform's identifiers.
    std::string smallIconId;
    std::string largeIconId;
};

enum class NotificationImportance { None, Low, High };

void Describe(EnumBuilder<NotificationImportance>& type);

/// An asset that describes a channel of notifications.
struct NotificationChannel : Asset {
    static void Describe(TypeBuilder<NotificationChannel>& type);

    std::string id;
    std::string nameKey;
    std::string description;
    // A channel whose data leaves the importance out keeps High.
    NotificationImportance importance = NotificationImportance::High;
};

class NotificationLink : public LinkTo<Notification> {
public:
    using LinkTo::LinkTo;

    static void Describe(TypeBuilder<NotificationLink>& type);

    // The path of the linked asset doubles as its identifier, so moving the asset to another path
    // changes the identifier.
    const std::string& Id() const { return GetPath(); }
};

class NotificationChannelLink : public LinkTo<NotificationChannel> {
public:
    using LinkTo::LinkTo;

    static void Describe(TypeBuilder<NotificationChannelLink>& type);
};

} // namespace QuenvarFramework

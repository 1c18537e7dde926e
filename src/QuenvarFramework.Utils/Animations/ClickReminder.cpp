/*
 * Decides in the first frame whether the reminder icon shows, by comparing the stored time of the
 * last click with the current UTC time. A click hides the icon at once and stores the new time for
 * later runs.
 */
#include "QuenvarFramework.Utils/Animations/ClickReminder.h"

#include "engine/base/Slot.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

void ClickReminder::Describe(TypeBuilder<ClickReminder>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("button", &ClickReminder::button_)
        .Field("durationHours", &ClickReminder::durationHours_)
        .Field("reminderIcon", &ClickReminder::reminderIcon_);
}

void ClickReminder::OnFirstFrame() {
    button_->onClick.Subscribe(Bind(this, &ClickReminder::OnClick));
    const std::optional<DateTime> lastClick = DateTime::Parse(Slot<Preferences>().GetString(Key()));
    // A stored text that does not parse counts as no click. With 24 hours, a click 23 hours ago
    // hides the icon and one 25 hours ago shows it.
    reminderIcon_->SetActive(!lastClick || Time::UtcNow() - *lastClick > Duration::FromHours(durationHours_));
}

void ClickReminder::OnClick() {
    reminderIcon_->SetActive(false);
    Slot<Preferences>().SetString(Key(), Time::UtcNow().ToString());
    Slot<Preferences>().Save();
}

} // namespace QuenvarFramework

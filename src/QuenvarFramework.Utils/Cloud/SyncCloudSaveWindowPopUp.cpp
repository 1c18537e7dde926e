/*
 * Asks the player whether to apply a cloud save. Each showing fills one row for each described
 * value and writes how long ago the save was made, and a click on the button resolves the window's
 * result and hides it.
 */
#include "QuenvarFramework.Utils/Cloud/SyncCloudSaveWindowPopUp.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "engine/base/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void CloudSaveValueDescription::Describe(TypeBuilder<CloudSaveValueDescription>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Element>()
        .Field("nameText", &CloudSaveValueDescription::nameText_)
        .Field("valueText", &CloudSaveValueDescription::valueText_);
}

void CloudSaveValueDescription::OnSetUp(const std::pair<std::string, std::string>& value) {
    nameText_->SetText(App<>::Core()->Local()->GetText(value.first));
    valueText_->SetText(value.second);
}

void SyncCloudSaveWindowPopUp::Describe(TypeBuilder<SyncCloudSaveWindowPopUp>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("syncCloudSaveButton", &SyncCloudSaveWindowPopUp::syncCloudSaveButton_)
        .Field("cloudSaveValues", &SyncCloudSaveWindowPopUp::cloudSaveValues_)
        .Field("saveTimestampText", &SyncCloudSaveWindowPopUp::saveTimestampText_);
}

void SyncCloudSaveWindowPopUp::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    syncCloudSaveButton_->onClick.Subscribe(Bind(this, &SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick));
}

void SyncCloudSaveWindowPopUp::OnStartShowing(const std::shared_ptr<ICloudSave>& save) {
    // Rows of an earlier showing are reused and surplus ones stay hidden, so a save with fewer
    // values leaves no old ones visible.
    cloudSaveValues_->SetUp<CloudSaveValueDescription>(save->GetValuesDescription());

    const Ref<IApp> app = App<>::Core();
    // The subtraction saturates, so an extreme timestamp cannot wrap around. At time 1000 a save
    // from 940 is 60 seconds old; one from 1030 gives -30, which becomes 0 below.
    const std::int64_t seconds = SaturatingSubtract(app->ServerTime()->Now().Value(), save->SaveTimestamp());
    // The clock of the device that made the save may be ahead of this one's.
    const Duration age = Duration::FromSeconds(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
    saveTimestampText_->SetText(app->Local()->GetText("#saved") + " " +
                                UIExtentions::ToTimeAgoString(age, *app->Local()));
}

// No path in this class answers false, so a caller cannot count on hearing of a refusal.
void SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick() {
    Resolve(true);
    Hide();
}

} // namespace QuenvarFramework

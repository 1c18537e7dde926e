#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudSave.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"
#include "QuenvarFramework.Windows/WindowWithResult.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// One value of a save: the localization key of its name, and its text.
class CloudSaveValueDescription : public ElementFor<std::pair<std::string, std::string>> {
public:
    static void Describe(TypeBuilder<CloudSaveValueDescription>& type);

private:
    void OnSetUp(const std::pair<std::string, std::string>& value) override;

    Ref<Label> nameText_;
    Ref<Label> valueText_;
};

/// Shows a cloud save's values and age, and answers true if the player applies it. Closing leaves the answer pending.
class SyncCloudSaveWindowPopUp : public WindowWithArgsAndResult<std::shared_ptr<ICloudSave>, bool> {
public:
    static void Describe(TypeBuilder<SyncCloudSaveWindowPopUp>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const std::shared_ptr<ICloudSave>& save) override;
    void OnSyncCloudSaveClick();

    Ref<Button> syncCloudSaveButton_;
    Ref<ElementSet> cloudSaveValues_;
    Ref<Label> saveTimestampText_;
};

} // namespace QuenvarFramework

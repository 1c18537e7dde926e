/*
 * Holds an on or off state and activates the object that matches it. Toggle notifies and then
 * redraws, while SetValue only redraws.
 */
#include "QuenvarFramework.Utils/Widgets/SimpleToggle.h"

namespace QuenvarFramework {

void SimpleToggle::Describe(TypeBuilder<SimpleToggle>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Element>()
        .Field("isOn", &SimpleToggle::isOn_)
        .Field("onValueChanged", &SimpleToggle::bindings_)
        .Field("enabledStateObject", &SimpleToggle::enabledStateObject_)
        .Field("disabledStateObject", &SimpleToggle::disabledStateObject_);
}

void SimpleToggle::SetValue(bool isOn) {
    isOn_ = isOn;
    SetGraphics();
}

void SimpleToggle::Toggle() {
    isOn_ = !isOn_;
    bindings_.Invoke(Value::Of(isOn_));
    onValueChanged_.Raise(isOn_);
    // Reads isOn_ afresh, so a listener can refuse the flip: if it calls SetValue(false) during a
    // change to true, the disabled object is shown.
    SetGraphics();
}

void SimpleToggle::SetGraphics() {
    enabledStateObject_->SetActive(isOn_);
    disabledStateObject_->SetActive(!isOn_);
}

} // namespace QuenvarFramework

// Hides its object on the first frame and shows it again whenever the store refuses a
// purchase or a use, or a rewarded ad fails. Hiding it again is left to the object's content.
#pragma once

#include "engine/component.h"

class Behaviour_ShowOnStoreFailBuy : public Zorvikon::Component {
protected:
    void OnFirstFrame() override;

private:
    void EnableThisObject();
};

// A button that buys one in-app product, named by its short identifier.
#pragma once

#include <string>

#include "engine/component.h"

namespace Zorvikon::IAP {

class Behaviour_IAPButton : public Component {
public:
    std::string _iapID;

protected:
    void OnFirstFrame() override;

private:
    void Purchase();
};

}  // namespace Zorvikon::IAP

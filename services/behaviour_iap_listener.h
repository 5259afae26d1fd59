// Forwards purchase start, success and failure (of one product, or of all) to wired lists,
// from its first frame until it is first disabled.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon::IAP {

class Behaviour_IAPListener : public Component {
public:
    std::string _iapID;  // short identifier; empty: every product
    bool _dontDestroyOnLoad = false;
    WiredEvent<> OnPurchaseStart;
    WiredEvent<> OnPurchaseSucess;
    WiredEvent<> OnPurchaseFail;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    bool Concerns(const std::string& fullId) const;
    void ForwardStart(const std::string& fullId);
    void ForwardSucess(const std::string& fullId);
    void ForwardFail(const std::string& fullId);
};

}  // namespace Zorvikon::IAP

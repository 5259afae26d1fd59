// The social network the game reports app activations to, and its desktop stand-in.
#pragma once

#include <functional>

namespace Zorvikon {

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    // Calls `done` when the attempt ended, whether or not it succeeded.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

// Succeeds at once and logs what a phone would send.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;

private:
    bool initialized_ = false;
};

}  // namespace Zorvikon

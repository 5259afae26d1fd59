// What the program knows about itself and its device: version, bundle identifier, frame
// pacing wishes, and the way out to a browser.
#pragma once

#include <functional>
#include <string>

namespace Zorvikon {

enum class RuntimePlatform { Desktop, Android, IPhone };

class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    Application();

    const std::string& Version() const { return version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }
    const std::string& BundleIdentifier() const { return bundleIdentifier_; }
    void SetBundleIdentifier(std::string identifier) { bundleIdentifier_ = std::move(identifier); }
    RuntimePlatform Platform() const { return platform_; }
    void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
    bool IsEditor() const { return isEditor_; }
    void SetIsEditor(bool editor) { isEditor_ = editor; }
    // A development build carries the tools for developers and testers (the debug menu).
    // It starts as this program was built (the CMake option ZORVIKON_DEVELOPMENT_BUILD).
    bool IsDevelopmentBuild() const { return isDevelopmentBuild_; }
    void SetIsDevelopmentBuild(bool development) { isDevelopmentBuild_ = development; }

    // Frames per second the front-end aims for; -1 lets it choose.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // 0: do not wait for the display; n: present every n-th refresh.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    int DisplayRefreshRate() const { return refreshRate_; }
    void SetDisplayRefreshRate(int hertz) { refreshRate_ = hertz; }

    // Hands the URL to the front-end's opener; without one the wish is only logged.
    void OpenURL(const std::string& url) const;
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

private:
    std::string version_ = "0.1.0";
    // Neutral: each game sets its own.
    std::string bundleIdentifier_ = "com.zorvikon.app";
    RuntimePlatform platform_ = RuntimePlatform::Desktop;
    bool isEditor_ = false;
    bool isDevelopmentBuild_;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    int refreshRate_ = 60;
    UrlOpener opener_;
};

}  // namespace Zorvikon

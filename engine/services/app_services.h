#pragma once
// What the app asks of the device beyond drawing and sound.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetFullScreen(bool on) = 0;
    // Opens a link in the system's handler, started as a process with an argument vector
    // (never through a shell). True when it was handed over.
    virtual bool OpenUrl(const std::string& url) = 0;
    // True when the device has a handler for links of this kind (its scheme).
    virtual bool CanOpenUrl(const std::string& url) const = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual int TargetFrameRate() const = 0;
};

// True for http:// and https:// links.
bool IsWebLink(std::string_view url);

// Records every request; opening a link succeeds unless told otherwise (tests, scripted runs).
// By default it stands for a device with a handler for every kind of link; told to open
// only web links, it refuses the others as the desktop does, without recording them.
class RecordingAppServices : public AppServices {
public:
    void SetTargetFrameRate(int fps) override { m_frameRate = fps; m_frameRateRequests.push_back(fps); }
    void SetFullScreen(bool on) override { m_fullScreenRequests.push_back(on); }
    bool OpenUrl(const std::string& url) override {
        if (!CanOpenUrl(url)) return false;
        m_openedUrls.push_back(url);
        return m_openSucceeds;
    }
    bool CanOpenUrl(const std::string& url) const override { return !m_onlyWebLinks || IsWebLink(url); }
    void Quit() override { m_quit = true; }
    bool QuitRequested() const override { return m_quit; }
    int TargetFrameRate() const override { return m_frameRate; }

    void SetOpenSucceeds(bool ok) { m_openSucceeds = ok; }
    void SetOpensOnlyWebLinks(bool only) { m_onlyWebLinks = only; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    const std::vector<int>& FrameRateRequests() const { return m_frameRateRequests; }
    const std::vector<bool>& FullScreenRequests() const { return m_fullScreenRequests; }

private:
    int m_frameRate = 60;
    bool m_quit = false;
    bool m_openSucceeds = true;
    bool m_onlyWebLinks = false;
    std::vector<std::string> m_openedUrls;
    std::vector<int> m_frameRateRequests;
    std::vector<bool> m_fullScreenRequests;
};

// Starts the desktop's link handler (xdg-open) with the URL as its single argument; web
// links only, others are refused with a log line. True when the handler took the link.
bool OpenUrlWithSystemHandler(const std::string& url);
// The same with another handler program (looked up on PATH when it has no slash).
bool OpenUrlWithHandler(const std::string& url, const std::string& handler);

} // namespace eng

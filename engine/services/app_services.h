#pragma once
// What the app asks of the device beyond drawing and sound.
#include <string>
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
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual int TargetFrameRate() const = 0;
};

// Records every request; opening a link succeeds unless told otherwise (tests, scripted runs).
class RecordingAppServices : public AppServices {
public:
    void SetTargetFrameRate(int fps) override { m_frameRate = fps; m_frameRateRequests.push_back(fps); }
    void SetFullScreen(bool on) override { m_fullScreenRequests.push_back(on); }
    bool OpenUrl(const std::string& url) override { m_openedUrls.push_back(url); return m_openSucceeds; }
    void Quit() override { m_quit = true; }
    bool QuitRequested() const override { return m_quit; }
    int TargetFrameRate() const override { return m_frameRate; }

    void SetOpenSucceeds(bool ok) { m_openSucceeds = ok; }
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    const std::vector<int>& FrameRateRequests() const { return m_frameRateRequests; }
    const std::vector<bool>& FullScreenRequests() const { return m_fullScreenRequests; }

private:
    int m_frameRate = 60;
    bool m_quit = false;
    bool m_openSucceeds = true;
    std::vector<std::string> m_openedUrls;
    std::vector<int> m_frameRateRequests;
    std::vector<bool> m_fullScreenRequests;
};

// Starts the desktop's link handler (xdg-open) with the URL as its single argument.
bool OpenUrlWithSystemHandler(const std::string& url);

} // namespace eng

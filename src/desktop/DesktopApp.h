// The desktop program: window, fixed-step game loop, drawing, input, sound and the screenshot of the last frame.
#pragma once

#include <memory>

#include "desktop/DesktopOptions.h"
#include "desktop/SdlPtr.h"

namespace eng {
class Engine;
}

namespace desk {

class ArtCache;
class Painter;
class SceneRenderer;
class SdlInput;
class VideoPanelPresenter;

class DesktopApp {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs until the window closes (or the frames asked for are done); the process exit code.
    int run();

private:
    bool openWindow();
    void startGame();
    int prepareLevel(int level);
    // False once the window was closed.
    bool pollEvents();
    void drawFrame();
    bool saveScreenshot();
    void quit();

    DesktopOptions options_;
    bool sdlStarted_ = false;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    bool vsync_ = false;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<VideoPanelPresenter> video_;
    bool paused_ = false;
};

}  // namespace desk

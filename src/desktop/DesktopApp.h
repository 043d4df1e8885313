// The desktop program: window, fixed-step game loop, drawing, input, sound and the screenshot of the last frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/ClickReplay.h"
#include "desktop/DesktopOptions.h"
#include "desktop/SdlPtr.h"
#include "engine/Math.h"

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
    void openSound();
    void startGame();
    int prepareLevel(int level);
    // False once the window was closed.
    bool pollEvents();
    void drawFrame();
    // Pushes this frame's replayed taps and drags into the window's event queue (the release of a tap comes a
    // frame later, a drag's moves and release over the frames after it) and writes its reports.
    void playReplay(int frame);
    void reportLevel(int frame) const;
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
    bool soundOpen_ = false;
    bool menuShown_ = false;
    std::optional<ClickReplay> replay_;
    struct MouseEvent {
        int frame;
        std::uint32_t type;  // SDL event type
        eng::Vec2 at;        // window point
    };
    std::vector<MouseEvent> mouseLater_;  // replayed moves and releases, by the frame they are due
};

}  // namespace desk

// Start-up, the game loop with its fixed 60 Hz step, window events, the screenshot and the orderly quit.
#include "desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <random>

#include "desktop/ArtCache.h"
#include "desktop/ImageLibrary.h"
#include "desktop/MixerLibrary.h"
#include "desktop/Painter.h"
#include "desktop/PlaceholderScene.h"
#include "desktop/ReferenceCanvas.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlAudioBackend.h"
#include "desktop/SdlInput.h"
#include "desktop/SoundFolder.h"
#include "desktop/TtfLibrary.h"
#include "desktop/VideoPanelPresenter.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/SetData.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/LevelPick.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"

namespace desk {
namespace {

constexpr const char* kTitle = "Skilloro";
constexpr double kMaxCatchUp = 0.25;  // after a stall, drop time rather than run many steps at once

double now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    plat::RewardedVideo::setDefaultPresenter(nullptr);
    sceneRenderer_.reset();
    art_.reset();
    painter_.reset();
    engine_.reset();  // closes the sound device with its player
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) {
        if (const TtfLibrary* ttf = TtfLibrary::ifLoaded()) ttf->Quit();
        if (const ImageLibrary* image = ImageLibrary::ifLoaded()) image->Quit();
        if (const MixerLibrary* mixer = MixerLibrary::ifLoaded()) mixer->Quit();
        SDL_Quit();
    }
}

bool DesktopApp::openWindow() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        plat::Log::errorf("desktop: cannot start SDL video: {}", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // SDL_ttf is loaded and the faces opened on a second thread meanwhile: nothing else uses it until they are in.
    std::future<ArtCache::Fonts> fonts = std::async(std::launch::async, &ArtCache::openFonts);
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.window.width,
                                   options_.window.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        plat::Log::errorf("desktop: cannot open a window: {}", SDL_GetError());
        return false;
    }
    const bool paced = !options_.runsUnpaced();
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | (paced ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        plat::Log::errorf("desktop: cannot draw in the window: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    plat::Log::infof("desktop: {}x{} window, {} renderer{}", options_.window.width, options_.window.height,
                     info.name ? info.name : "?", vsync_ ? " with vsync" : "");
    painter_ = std::make_unique<Painter>(renderer_.get());
    ArtCache::Fonts faces = fonts.get();
    if (!TtfLibrary::ifLoaded()) return false;  // its load logged why
    art_ = std::make_unique<ArtCache>(renderer_.get(), std::filesystem::path(options_.dataDir) / "art", std::move(faces));
    sceneRenderer_ = std::make_unique<SceneRenderer>(*art_, *painter_);
    input_ = std::make_unique<SdlInput>();
    return true;
}

// The sound device opens after the first frame is shown, so that the window never waits for it; until then, and
// without a device, the game plays silently. A device that appears later is opened then. Either way the sources
// that were playing start their clips again on it.
void DesktopApp::openSound() {
    if (options_.mute || soundOpen_) return;
    if (auto player = SdlAudioBackend::open(std::filesystem::path(options_.dataDir) / "sound")) {
        engine_->audio().setBackend(std::move(player));
        soundOpen_ = true;
    }
}

void DesktopApp::startGame() {
    std::uint64_t seed = options_.seedGiven ? options_.seed : std::random_device{}();
    engine_ = std::make_unique<eng::Engine>(seed);
    // The clips are known before any template asks for one; their samples load as they first play.
    const int clips = SoundFolder::registerClips(engine_->resources(), std::filesystem::path(options_.dataDir) / "sound");
    plat::Log::infof("desktop: {} clips in the sound folder", clips);

    // Rewarded videos show as a timed panel in the window.
    video_ = std::make_unique<VideoPanelPresenter>();
    plat::RewardedVideo::setDefaultPresenter(video_.get());

    // The game starts at build index 0; when that scene is missing (or when asked) the front end shows its own.
    scenes::registerScenes(*engine_);
    eng::SceneManager& scenes = engine_->scenes();
    int start = 0;
    if (options_.placeholderScene || !scenes.has(0)) {
        while (scenes.has(start)) ++start;
        scenes.add(start, PlaceholderScene::kName, &PlaceholderScene::build);
    }
    if (options_.level > 0 && !options_.placeholderScene) start = prepareLevel(options_.level);
    engine_->loadSceneNow(start);
}

// What the main menu and the map do before a level: the upgrade state, then the shared level pick.
int DesktopApp::prepareLevel(int level) {
    SetData().InitValue();
    // The start-up scene's sound player, skipped here, would have set the volumes before the kitchen's music.
    SoundManager::loadVolumes();
    return LevelPick::prepare(level);
}

bool DesktopApp::pollEvents() {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    ReferenceCanvas canvas(pw, ph);
    eng::Vec2 ratio{static_cast<float>(pw) / std::max(ww, 1), static_cast<float>(ph) / std::max(wh, 1)};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_AUDIODEVICEADDED && !e.adevice.iscapture) openSound();
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            // Minimised is the mobile game's "sent to the background".
            bool minimised = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
            bool back = e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN;
            if ((minimised && !paused_) || (back && paused_)) {
                paused_ = minimised;
                input_->release(engine_->input());
                engine_->applicationPause(paused_);  // a pause also commits the settings
            }
        }
        input_->handle(e, engine_->input(), canvas, ratio);
    }
    return true;
}

void DesktopApp::playReplay(int frame) {
    constexpr int kDragMoves = 4;
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    const ReferenceCanvas canvas(pw, ph);
    auto push = [](std::uint32_t type, eng::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        SDL_PushEvent(&e);
    };
    std::erase_if(mouseLater_, [&](const MouseEvent& m) {
        if (m.frame != frame) return false;
        push(m.type, m.at);
        return true;
    });
    // An object's centre in window coordinates (the drawable may have more pixels than the window).
    auto centre = [&](const std::string& path, eng::Vec2& at) {
        eng::GameObject* target = engine_->find(path);
        if (!target) {
            plat::Log::warningf("replay: frame {}: no shown object {}", frame, path);
            return false;
        }
        const eng::Vec2 pixel = canvas.fromEngineScreen(eng::UiLayout::screenCenter(target->transform()));
        at = {pixel.x * ww / std::max(pw, 1), pixel.y * wh / std::max(ph, 1)};
        return true;
    };
    for (const ClickReplay::Step& step : replay_->due(frame)) {
        eng::Vec2 from, to;
        switch (step.kind) {
        case ClickReplay::Step::Kind::Report: reportLevel(frame); break;
        case ClickReplay::Step::Kind::Tap:
            if (!centre(step.path, from)) break;
            push(SDL_MOUSEBUTTONDOWN, from);
            mouseLater_.push_back({frame + 1, SDL_MOUSEBUTTONUP, from});
            break;
        case ClickReplay::Step::Kind::Drag:
            if (!centre(step.path, from) || !centre(step.to, to)) break;
            push(SDL_MOUSEBUTTONDOWN, from);
            for (int i = 1; i <= kDragMoves; ++i)
                mouseLater_.push_back({frame + i, SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / kDragMoves)});
            mouseLater_.push_back({frame + kDragMoves + 1, SDL_MOUSEBUTTONUP, to});
            break;
        }
    }
}

void DesktopApp::reportLevel(int frame) const {
    GameManage* level = GameManage::current();
    if (!level) {
        plat::Log::infof("replay: frame {}: no level", frame);
        return;
    }
    std::string stations;
    for (const StateRegistry* r : {&level->SetState_Round_Pan, &level->SetState_ListDish_Bugger, &level->List_Fried})
        for (const auto& [key, value] : r->entries()) stations += " " + key + "=" + std::to_string(value);
    // Where the top bar and its buttons are drawn, in renderer pixels, for the checks that they stay on screen.
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    const ReferenceCanvas canvas(pw, ph);
    const eng::Camera::View view = eng::Camera::mainView();
    std::string bar;
    for (const char* path : {"TopBar", "TopBar/btnPause", "TopBar/btnMission", "TopBar/imgCoin"}) {
        eng::GameObject* o = level->gameObject()->find(path);
        if (!o || !o->activeInHierarchy()) continue;
        const auto c = eng::UiLayout::screenCorners(o->transform(), view);
        const eng::Vec2 a = canvas.fromEngineScreen(c[3]), b = canvas.fromEngineScreen(c[1]);
        bar += fmt::format(" {} {:.0f},{:.0f},{:.0f},{:.0f}", path, std::min(a.x, b.x), std::min(a.y, b.y),
                           std::max(a.x, b.x), std::max(a.y, b.y));
    }
    const eng::Rect vp = canvas.viewport();
    const char* state = GameManage::isShowing(level->_gameWin)    ? "won"
                        : GameManage::isShowing(level->_gameLose) ? "lost"
                                                                  : "playing";
    plat::Log::infof("replay: frame {}: coins {}{} {} screen {:.0f},{:.0f},{:.0f},{:.0f}{}", frame,
                     GameSetting::Current_Coins, stations, state, vp.x, vp.y, vp.x + vp.w, vp.y + vp.h, bar);
}

void DesktopApp::drawFrame() {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    sceneRenderer_->draw(*engine_, ReferenceCanvas(pw, ph));
}

bool DesktopApp::saveScreenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                      shot->pitch) != 0) {
        plat::Log::errorf("desktop: cannot read the frame back: {}", SDL_GetError());
        return false;
    }
    // The window has no transparency; some drivers leave the alpha byte empty.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    const ImageLibrary* image = ImageLibrary::get();
    if (!image || image->SavePNG(shot.get(), options_.screenshot.c_str()) != 0) {
        plat::Log::errorf("desktop: cannot write {}: {}", options_.screenshot,
                          image ? IMG_GetError() : ImageLibrary::kFile);
        return false;
    }
    plat::Log::infof("desktop: saved the frame as {}", options_.screenshot);
    return true;
}

void DesktopApp::quit() {
    // Closing the window is the application's quit: components hear it, then the engine commits the settings.
    engine_->applicationQuit();
    plat::SettingsStore::resetCurrent();
}

int DesktopApp::run() {
    plat::Paths::setDataPath(options_.dataDir);
    if (!options_.saveDir.empty()) plat::Paths::setPersistentDataPath(options_.saveDir);
    if (!openWindow()) return 1;
    if (!options_.replay.empty()) {
        std::string error;
        replay_ = ClickReplay::load(options_.replay, error);
        if (!replay_) {
            plat::Log::errorf("desktop: replay {}: {}", options_.replay, error);
            return 2;
        }
    }
    startGame();

    bool ok = true;
    double last = now(), carried = 0;
    for (int frame = 1;; ++frame) {
        double frameStart = now();
        if (replay_) playReplay(frame);
        if (!pollEvents()) break;
        if (paused_) {
            SDL_Delay(50);
            last = now();
            continue;
        }
        if (options_.frames > 0) {
            // A counted run steps exactly once a frame, so it plays the same every time.
            engine_->step(static_cast<float>(kStep));
        } else {
            carried += std::min(frameStart - last, kMaxCatchUp);
            while (carried >= kStep) {
                engine_->step(static_cast<float>(kStep));
                carried -= kStep;
            }
        }
        last = frameStart;
        drawFrame();
        bool lastFrame = options_.frames > 0 && frame >= options_.frames;
        if (lastFrame && !options_.screenshot.empty()) ok = saveScreenshot();
        SDL_RenderPresent(renderer_.get());
        if (!menuShown_ && engine_->activeSceneName() == "MainMenu") {
            // For the cold-start comparison (scripts/cold-start).
            menuShown_ = true;
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            plat::Log::infof("desktop: the main menu's first frame at {} us since the epoch",
                             std::chrono::duration_cast<std::chrono::microseconds>(since).count());
        }
        if (frame == 1) openSound();
        if (lastFrame) break;
        if (!vsync_ && !options_.runsUnpaced()) {
            double left = kStep - (now() - frameStart);
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
    }
    quit();
    return ok ? 0 : 1;
}

}  // namespace desk

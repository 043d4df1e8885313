// The full-screen panel of the placeholder rewarded video, kept above every scene until it has run.
#include "desktop/VideoPanelPresenter.h"

#include "desktop/VideoPanel.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace desk {

// Builds the panel as a detached object tree, a root canvas holding a stretched backdrop with a
// caption and a counter, and hands it to the persistent scene. The VideoPanel on the root gets the
// duration, the callback and a reference to the counter's text, and from then on it runs the
// countdown itself.
void VideoPanelPresenter::present(std::string_view, float seconds, std::function<void()> done) {
    eng::Engine& engine = eng::Engine::get();
    auto root = eng::GameObject::make(kPanelName);
    root->addComponent<eng::Canvas>()->sortingOrder = 1000;

    eng::GameObject* screen = root->createChild("Screen");
    screen->transform().stretch = true;
    auto* backdrop = screen->addComponent<eng::Image>();
    backdrop->color = {0.05f, 0.05f, 0.08f, 0.92f};  // takes every tap while the video runs

    eng::GameObject* caption = screen->createChild("Caption");
    caption->transform().size = {1200, 120};
    caption->transform().localPosition = {0, 80, 0};
    auto* title = caption->addComponent<eng::Text>();
    title->text = "Rewarded video";
    title->fontSize = 72;
    title->alignment = eng::TextAlignment::MiddleCenter;

    eng::GameObject* counter = screen->createChild("Countdown");
    counter->transform().size = {400, 160};
    counter->transform().localPosition = {0, -80, 0};
    auto* count = counter->addComponent<eng::Text>();
    count->fontSize = 120;
    count->alignment = eng::TextAlignment::MiddleCenter;

    auto* panel = root->addComponent<VideoPanel>();
    // secondsLeft starts at 0, which update() takes as finished, so the real duration is set
    // before the root joins the scene.
    panel->secondsLeft = seconds;
    panel->done = std::move(done);
    panel->countdown = eng::Ref<eng::Text>(count);

    // Ownership of the whole tree passes to the scene here, after everything is wired.
    engine.persistentScene().addRoot(std::move(root));
}

}  // namespace desk

// The content download object: a downloader of its own, the build's addresses (empty unless set) and the caption.
#include "scenes/ContentDownloaderTemplate.h"

#include <string>

#include "core/ContentDownloader.h"
#include "core/GameConstan.h"
#include "core/RefreshAndroidGallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "platform/Downloader.h"

// The level database's download address; a setting of the build, empty as shipped.
#ifndef GAME_CONTENT_DATABASE_URL
#define GAME_CONTENT_DATABASE_URL ""
#endif

namespace scenes {

std::unique_ptr<eng::GameObject> makeContentDownloaderTemplate() {
    auto root = eng::GameObject::make("ContentDownloader");
    root->transform().size = {1920, 1080};
    auto* downloader = root->addComponent<ContentDownloader>();
    root->addComponent<RefreshAndroidGallery>();
    downloader->downloader = std::make_shared<plat::Downloader>();
    downloader->fileUrlForDownload = GAME_CONTENT_DATABASE_URL;
    downloader->plistUrlForDownload = std::string(GameConstan::LINK_PLIST);

    eng::GameObject* caption = root->createChild("loadingTxt");
    caption->transform().localPosition = {0, -380, 0};
    caption->transform().size = {800, 100};
    auto* text = caption->addComponent<eng::Text>();
    text->text = "Loading...";
    text->fontSize = 56;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->setAlpha(0);
    downloader->loadingTxt = text;
    return root;
}

void registerContentDownloaderTemplate(eng::Resources& resources) {
    resources.registerTemplate("Prefab/ContentDownloader", makeContentDownloaderTemplate);
}

}  // namespace scenes

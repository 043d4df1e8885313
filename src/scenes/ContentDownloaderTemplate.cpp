// The content download object: a downloader of its own and the build's addresses (empty unless set).
#include "scenes/ContentDownloaderTemplate.h"

#include <string>

#include "core/ContentDownloader.h"
#include "core/GameConstan.h"
#include "core/RefreshAndroidGallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "platform/Downloader.h"

// The level database's download address; a setting of the build, empty as shipped.
#ifndef GAME_CONTENT_DATABASE_URL
#define GAME_CONTENT_DATABASE_URL ""
#endif

namespace scenes {

static std::unique_ptr<eng::GameObject> makeContentDownloaderTemplate() {
    auto root = eng::GameObject::make("ContentDownloader");
    auto* content = root->addComponent<ContentDownloader>();
    root->addComponent<RefreshAndroidGallery>();
    content->downloader = std::make_shared<plat::Downloader>();
    content->fileUrlForDownload = GAME_CONTENT_DATABASE_URL;
    content->plistUrlForDownload = std::string(GameConstan::LINK_PLIST);
    return root;
}

void registerContentDownloaderTemplate(eng::Resources& resources) {
    resources.registerTemplate("Prefab/ContentDownloader", makeContentDownloaderTemplate);
}

}  // namespace scenes

// The start-up scene's content download object ("Prefab/ContentDownloader"): its downloader, the download
// addresses of the build and the blinking "Loading..." text. The start-up scene (build index 0) holds one, under
// its canvas.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeContentDownloaderTemplate();
void registerContentDownloaderTemplate(eng::Resources& resources);

}  // namespace scenes

// The start-up scene's content download object ("Prefab/ContentDownloader"): its downloader and the download
// addresses of the build. The start-up scene (build index 0) holds one and points its `loadingTxt` at the
// scene's "Loading..." text; with the addresses empty it opens "MainMenu" in the first frame.
#pragma once

namespace eng {
class Resources;
}

namespace scenes {

void registerContentDownloaderTemplate(eng::Resources& resources);

}  // namespace scenes

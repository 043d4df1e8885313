// Registers a saved download with the Android media gallery; this platform has no gallery, so it does nothing.
#pragma once

#include <string>

#include "engine/Component.h"

class RefreshAndroidGallery : public eng::Behaviour<RefreshAndroidGallery> {
public:
    // The message "RefreshGallery" an Android downloader sends after each save.
    void RefreshGallery(const std::string& path);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};

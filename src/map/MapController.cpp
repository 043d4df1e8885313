// The world map's music.
#include "map/MapController.h"

#include "core/SettingSoundMusic.h"
#include "engine/Engine.h"

void MapController::start() {
    eng::AudioSource* music = audioMap.get();
    if (!music) return;
    music->setClip(eng::Engine::get().resources().clip("Music/myMusic/R0_music_Menus"));
    music->setVolume(SettingSoundMusic::volumMusic);
    music->play();
}

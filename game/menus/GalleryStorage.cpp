/*
 * Stores exhibit states as integers and hands out newly reached exhibits one per question:
 * IsNewUnlocked writes opened before it answers true, so its next call passes over that exhibit
 * and can find the following one.
 */
#include "game/menus/GalleryStorage.h"

#include "engine/core/Log.h"
using engine::Log;

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/menus/Gallery.h"

GalleryStorage::ExhibitStates GalleryStorage::GetExhibitState(int stars) const {
    const int v = GetValue<int>(std::to_string(stars));
    // Checked before the cast, so a stored 3 or -1 reads as none and its exhibit can count as new
    // again.
    if (v < 0 || v > 2) {
        Log::Error("Gallery: the stored state {0} of the exhibit {1} is not a state; read as none", v, stars);
        return ExhibitStates::none;
    }
    return static_cast<ExhibitStates>(v);
}

void GalleryStorage::SetExhbitState(int stars, ExhibitStates state) {
    SetValue(std::to_string(stars), static_cast<int>(state));
}

bool GalleryStorage::IsNewUnlocked() {
    IGameManager* gm = IGameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    const int found = tools ? tools->GetAllFoundStars() : 0;
    auto* list = engine::Resources::Load<GalleryList>("Gallery/GalleryList");
    if (!list) return false;
    for (const ExhibitRoom& room : list->exhibitRooms) {
        for (const Exhibit* exhibit : {&room.exhibitL, &room.exhibitR}) {
            if (exhibit->stars == 0) continue;
            // Ending the walk here relies on thresholds that never fall along the list: with 10
            // found and thresholds 5, 15, 8, the 8 is not looked at.
            if (exhibit->stars > found) return false;
            if (GetExhibitState(exhibit->stars) == ExhibitStates::none) {
                SetExhbitState(exhibit->stars, ExhibitStates::opened);
                return true;
            }
        }
    }
    return false;
}

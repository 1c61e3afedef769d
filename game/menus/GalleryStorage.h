#pragma once
// The "Gallery" store: exhibit states keyed by their star threshold ("15").
#include "game/core/ActiveStorage.h"

class GalleryStorage : public ActiveStorage {
public:
    /// Stored as integers; a missing key reads as none.
    enum class ExhibitStates { none = 0, opened = 1, shown = 2 };

    GalleryStorage() : ActiveStorage("Gallery") { Load(); }

    ExhibitStates GetState(int stars) const { return static_cast<ExhibitStates>(GetValue<int>(std::to_string(stars))); }
    void SetState(int stars, ExhibitStates state) { SetValue(std::to_string(stars), static_cast<int>(state)); }
};

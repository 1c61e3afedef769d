#pragma once
// The "Gallery" store: exhibit states keyed by their star threshold ("15"), and the question the
// level-complete window asks after a level.
#include "game/core/ActiveStorage.h"

class GalleryStorage : public ActiveStorage {
public:
    /// Stored as integers; a missing key reads as none. States only move forward.
    enum class ExhibitStates { none = 0, opened = 1, shown = 2 };

    GalleryStorage() : ActiveStorage("Gallery") { Load(); }

    ExhibitStates GetExhibitState(int stars) const;
    /// Not silent: the store raises onItemUpdated.
    void SetExhbitState(int stars, ExhibitStates state);
    /// Walks the gallery's exhibits in order: false at the first one the found stars do not reach;
    /// true, with the exhibit recorded as opened, at the first reached one still at none.
    virtual bool IsNewUnlocked();
};

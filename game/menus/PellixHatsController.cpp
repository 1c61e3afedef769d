/*
 * Keeps the player's suit records and the worn suit in preferences, and tells listeners when a
 * suit is shown or put on. The records form one JSON text that is parsed afresh on each read and
 * rewritten whole on each save. The suit list resource supplies the market data and may be null;
 * lookups then give null or an empty list. onSuitChanged_ carries a suit to display,
 * onCurrentSuitSet_ the suit stored as worn, and UpdateByCurrent raises both, so a listener that
 * has just subscribed can ask for the present state.
 */
#include "game/menus/PellixHatsController.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/core/IGameManager.h"

using engine::Log;

namespace PellixScripts {

namespace {

std::string StoredSuitsToJson(const std::vector<StoredSuit>& suits) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const StoredSuit& s : suits) {
        nlohmann::ordered_json e;
        // The suit is saved by number, crown as 2, so renumbering the enumeration would turn saved
        // records into records of other suits.
        e["suitName"] = static_cast<int>(s.suitName);
        e["watchedAd"] = s.watchedAd;
        e["owned"] = s.owned;
        list.push_back(std::move(e));
    }
    nlohmann::ordered_json j;
    j["storedSuits"] = std::move(list);
    return engine::json::dumpCompact(j);
}

// A broken entry is logged and read as no records, so that the wardrobe still opens.
std::vector<StoredSuit> StoredSuitsFromJson(const std::string& text) {
    std::vector<StoredSuit> out;
    if (engine::json::detail::isBlank(text)) return out;
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::json::tryParse(text, j, &error) || !j.is_object()) {
        Log::Error("StoredSuits: unreadable ({0}); no suits are read", error.empty() ? "not a JSON object" : error);
        return out;
    }
    auto it = j.find("storedSuits");
    if (it == j.end()) return out;
    if (!it->is_array()) {
        Log::Error("StoredSuits: \"storedSuits\" is not a list; no suits are read");
        return out;
    }
    for (const auto& e : *it) {
        StoredSuit s;
        engine::json::get(e, "suitName", s.suitName);
        engine::json::get(e, "watchedAd", s.watchedAd);
        engine::json::get(e, "owned", s.owned);
        out.push_back(s);
    }
    return out;
}

// The pointer leads into `suits`, so the vector must outlive its use. With duplicate records the
// earliest counts, the same one that SaveStoredSuit replaces.
const StoredSuit* FirstRecord(const std::vector<StoredSuit>& suits, PellixSuitName name) {
    auto it = std::find_if(suits.begin(), suits.end(), [name](const StoredSuit& s) { return s.suitName == name; });
    return it == suits.end() ? nullptr : &*it;
}

}  // namespace

PellixHatsController::PellixHatsController()
    : pellixSuitsList_(engine::Resources::Load<PellixSuitsList>(PellixSuitsList::RESOURCE_PATH)) {
    if (!pellixSuitsList_) Log::Error("PellixHatsController: the resource \"PellixSuitsList\" has no PellixSuitsList; no suits");
}

// Only announces a suit for display: nothing is stored, and onCurrentSuitSet_ stays silent, so the
// hero in a level keeps the worn suit during a preview.
void PellixHatsController::ChangeSuit(PellixSuitName newHat) { onSuitChanged_.invoke(newHat); }

// Not a pure read: a worn suit that the settings no longer list is replaced in the preferences.
// With 5 stored and ids 0, 1, 2 it stores none, raises onCurrentSuitSet_ and returns none. A
// listener that calls back here then reads 0, which skips the check, so there is no endless
// recursion.
PellixSuitName PellixHatsController::GetCurrentSuitName() {
    const int current = engine::Prefs::GetInt(CURRENT_SUIT, 0);
    if (current >= 1) {
        const std::vector<int> ids = SuitsSettings::GetSettings().availableSuitsIds;
        if (std::find(ids.begin(), ids.end(), current) == ids.end()) {
            Log::Info("Костюм {0} не доступен согласно настройкам, меняем текущий костюм на none", current);
            SetCurrentSuit(PellixSuitName::none);
            return PellixSuitName::none;
        }
    }
    // Values below 0 are not suits and were never stored by the game.
    return current < 0 ? PellixSuitName::none : static_cast<PellixSuitName>(current);
}

void PellixHatsController::SetCurrentSuit(PellixSuitName newHat) {
    // Stored before the event, so that a listener asking for the current suit already gets the new
    // one. Availability is not checked here but at the next read.
    engine::Prefs::SetInt(CURRENT_SUIT, static_cast<int>(newHat));
    onCurrentSuitSet_.invoke(newHat);
}

// The result points into the list's own entries. UpdateSettings changes prices in place, so the
// pointer stays usable across it, but not after marketSuits is resized or the list is released.
const SuitMarket* PellixHatsController::GetMarketSuitByName(PellixSuitName name) {
    PellixSuitsList* list = pellixSuitsList_.get();
    if (!list) return nullptr;
    for (const SuitMarket& m : list->marketSuits)
        if (m.suit.suitName == name) return &m;
    return nullptr;
}

void PellixHatsController::UpdateByCurrent() {
    // Read once before either event, since the read itself may reset the worn suit; in that case
    // onCurrentSuitSet_ fires twice, both times with none.
    const PellixSuitName current = GetCurrentSuitName();
    onSuitChanged_.invoke(current);
    onCurrentSuitSet_.invoke(current);
}

std::vector<StoredSuit> PellixHatsController::GetStoredSuits() { return StoredSuitsFromJson(engine::Prefs::GetString(STORED_SUITS)); }

void PellixHatsController::SaveStoredSuit(const StoredSuit& storedSuit) {
    std::vector<StoredSuit> suits = GetStoredSuits();
    auto it = std::find_if(suits.begin(), suits.end(), [&](const StoredSuit& s) { return s.suitName == storedSuit.suitName; });
    // The whole record is replaced, watchedAd included, so callers must pass the flags they want
    // kept.
    if (it != suits.end()) *it = storedSuit;
    else suits.push_back(storedSuit);
    engine::Prefs::SetString(STORED_SUITS, StoredSuitsToJson(suits));
}

void PellixHatsController::UpdateSettings() {
    Log::Info("Обновляем настройки костюмов");
    // The list holds its own copies of the prices, so changed settings show there only after this
    // call.
    if (PellixSuitsList* list = pellixSuitsList_.get()) list->SetSuitsList(SuitsSettings::GetSettings().suitList);
}

std::vector<SuitMarket> PellixHatsController::GetAllAvailableBySettingsSuits() {
    PellixSuitsList* list = pellixSuitsList_.get();
    return list ? list->GetAvailableSuitsList() : std::vector<SuitMarket>{};
}

std::vector<SuitMarket> PellixHatsController::GetFreeNonPlayerSuits(bool excludeNone) {
    const std::vector<StoredSuit> stored = GetStoredSuits();
    std::vector<SuitMarket> free;
    for (SuitMarket& m : GetAllAvailableBySettingsSuits()) {
        if (excludeNone && m.suit.suitName == PellixSuitName::none) continue;
        const StoredSuit* record = FirstRecord(stored, m.suit.suitName);
        // A record alone does not exclude a suit: one with watchedAd set but owned false still
        // counts as free.
        if (record && record->owned) continue;
        // The entries are copies made for this call, so moving them out leaves the list resource
        // untouched.
        free.push_back(std::move(m));
    }
    return free;
}

void PellixHatsController::AddSuitToPlayer(PellixSuitName suit, bool setAsCurrent) {
    Log::Info("Игрок получает новую шапку:{0}", ToString(suit));
    const std::vector<StoredSuit> stored = GetStoredSuits();
    const StoredSuit* found = FirstRecord(stored, suit);
    // An existing record is the starting point, so its watchedAd survives the change of ownership.
    StoredSuit record = found ? *found : StoredSuit(suit);
    record.owned = true;
    // Saved through the holder's service, so that a service the holder swapped in sees it.
    IGameManager* gm = IGameManager::Existing();
    IPellixHatsController* service = gm && gm->PellixSuitsController() ? gm->PellixSuitsController() : this;
    service->SaveStoredSuit(record);
    // Comes after the save, so listeners to the worn suit already find the ownership record.
    if (setAsCurrent) SetCurrentSuit(suit);
}

bool PellixHatsController::IsSuitPlayerOwned(PellixSuitName suit) { return FirstRecord(GetStoredSuits(), suit) != nullptr; }

}  // namespace PellixScripts

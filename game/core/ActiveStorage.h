#pragma once
// The base of the key-value stores: the items in memory and their one stored JSON text
// {"items":[{"key":"Music","value":"true"},...]} under the store's name.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/IActiveStorage.h"

class ActiveStorage : public virtual IActiveStorage {
public:
    /// One item: its key and its value in text form, written to JSON in this order.
    struct ItemState {
        std::string key;
        std::string value;
        bool operator==(const ItemState&) const = default;
    };

    explicit ActiveStorage(std::string storageName = "STORAGE");
    ~ActiveStorage() override = default;
    ActiveStorage(const ActiveStorage&) = delete;
    ActiveStorage& operator=(const ActiveStorage&) = delete;

    engine::Event<const std::string&>& onItemUpdated() override { return itemUpdated; }
    std::optional<std::string> GetValueText(const std::string& name) const override;
    void SetValueText(const std::string& name, const std::string& text, bool silent) override;
    /// The base store has no defaults.
    void SetDefaults() override {}
    /// Deletes the stored entry; the items in memory go too and the defaults are put back
    /// (unwritten), so the store reads as on a first run.
    void Clear() override;

    /// Reads the stored entry over the items: a stored `items` array replaces them all; an absent
    /// or empty entry changes nothing. An entry that cannot be read is logged at error level and
    /// its text kept under the store's name + ".unreadable"; the items then stay as they were.
    virtual void Load();

    /// The preference key of the store.
    const std::string& StorageName() const { return STORAGE; }
    /// A copy of the items, in store order.
    std::vector<ItemState> ToList() const { return items; }
    /// The store's JSON text, as it is written.
    std::string ToJSON() const;

protected:
    /// Writes the whole store under its name, then raises `onItemUpdated(updatedOptionName)` unless `silent`.
    void SaveAndUpdate(const std::string& updatedOptionName, bool silent);

    std::string STORAGE;
    /// In insertion order; keys are unique.
    std::vector<ItemState> items;
    engine::Event<const std::string&> itemUpdated;
};

#pragma once
// Preference entries that hold one JSON text each, and what happens to one that cannot be read.
#include <string>
#include <string_view>

/// The text stored under `key`; empty when the key is absent. An entry of the wrong kind (an
/// integer) is handed to KeepUnreadableEntry and reads as empty.
std::string ReadStoredText(const std::string& key);

/// Logs at error level why the entry under `key` cannot be read and copies it, as it stands, to
/// `key` + ".unreadable", so that the next write under `key` loses nothing.
void KeepUnreadableEntry(const std::string& key, std::string_view reason);

/// True when `text` holds nothing but blanks.
bool IsBlankText(std::string_view text);

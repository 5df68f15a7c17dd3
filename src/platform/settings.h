// The player's settings kept between runs: the sound volume, whether it is muted, the language.
// A small text file in the player's config folder, written atomically.
#pragma once

#include <iosfwd>
#include <string>

struct Settings {
    int volume = 100;  // percent, in steps of kVolumeStep
    bool muted = false;
    std::string language = "";  // "de" or "en"; empty: the system's
};

constexpr int kVolumeStep = 10;

// Reads "key=value" lines ('#' comments). False, with "line N: what" in error, on anything
// it does not know; settings is then left as it was.
bool parse_settings(std::istream& in, Settings& settings, std::string& error);
std::string format_settings(const Settings& settings);

// $XDG_CONFIG_HOME/tromsel, else ~/.config/tromsel; empty when neither can be named.
std::string settings_config_dir();

// The settings of this run: read once at start; a damaged file is ignored with a message.
Settings& settings();
void settings_load();
// Writes the current settings; a message and false when that fails.
bool settings_save();

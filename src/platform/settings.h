// The player's settings kept between runs: the volumes, muting, the scaling, the language and
// the keys. A small text file in the player's config folder (or --settings FILE), written
// atomically.
#pragma once

#include "platform/keymap.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

struct Settings {
    int volume = 100;  // percent, in steps of kVolumeStep: everything together (the - and + keys)
    bool muted = false;
    std::string language = "";  // "de" or "en"; empty: the system's
    int music = 100;            // the music alone, percent in steps of kVolumeStep
    int effects = 100;          // the sound effects alone
    bool smooth = true;         // scaled to fill, smoothed; else by whole factors, sharp
    Keymap keys = Keymap::defaults();
    // Lines this game does not know (a newer one's settings, the player's comments among and
    // after them), written back as they were.
    std::vector<std::string> unknown;
    // The player's comment and blank lines before a known key, and the comment at the end of its
    // line, by the key's name: written back around that key.
    struct Notes {
        std::vector<std::string> before;
        std::string after;  // "# ...", or empty
    };
    std::map<std::string, Notes> notes;
};

constexpr int kVolumeStep = 10;

// Reads "key=value" lines ('#' comments). Every good line is taken; a damaged one (no key=value,
// a known key with a value it cannot have) leaves the default in its place and is named in
// error ("line N: 'text'", several joined by "; "), and the result is false. Keys it does not
// know are kept in unknown, as they stand, and the comments in notes or unknown.
bool parse_settings(std::istream& in, Settings& settings, std::string& error);
std::string format_settings(const Settings& settings);

// $XDG_CONFIG_HOME/tromsel, else ~/.config/tromsel; empty when neither can be named.
std::string settings_config_dir();

// The settings of this run: read once at start. Damaged lines are named once and the file is
// written again at once with the defaults in their place; a file that cannot be read at all
// (not a plain file, too large) is ignored with a message and replaced at the next change.
Settings& settings();
void settings_load();
// The volumes put into effect; the scaling and the keys count at the next frame and key anyway.
void settings_apply();
// Writes the current settings; a message and false when that fails.
bool settings_save();

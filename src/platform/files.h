// Game paths ("bilder/x.png", "Musik/...") are relative to the data directory; when the exact
// path is missing each component is matched case-insensitively, as the game's first home did.
#pragma once

#include <string>

// The file system path for a game path, or an empty string when nothing matches.
std::string platform_resolve_path(const char* gamePath);

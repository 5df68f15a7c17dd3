#include "platform/files.h"

#include "platform/runtime.h"

#include <filesystem>
#include <strings.h>

namespace fs = std::filesystem;

std::string platform_resolve_path(const char* gamePath) {
    if (!gamePath || !*gamePath) return {};
    std::string relative(gamePath);
    for (char& c : relative)
        if (c == '\\') c = '/';
    const fs::path base = platform_data_dir().empty() ? fs::current_path() : fs::path(platform_data_dir());
    std::error_code ec;
    fs::path exact = base / relative;
    if (fs::exists(exact, ec)) return exact.string();

    // Walk the components, taking the first entry whose name matches regardless of case.
    fs::path current = base;
    for (const fs::path& part : fs::path(relative)) {
        const std::string name = part.string();
        if (name.empty() || name == ".") continue;
        if (name == "..") return {};  // game paths never climb out of the data directory
        fs::path next = current / part;
        if (!fs::exists(next, ec)) {
            next.clear();
            for (const auto& entry : fs::directory_iterator(current, ec)) {
                if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) {
                    next = entry.path();
                    break;
                }
            }
            if (next.empty()) return {};
        }
        current = next;
    }
    return current.string();
}

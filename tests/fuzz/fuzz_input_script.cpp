// The input-script parser over any text: a script it takes must read the same again when
// written out line by line, as --record writes it.
#include "platform/harness.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool Same(const ScriptEvent& a, const ScriptEvent& b)
{
    return a.frame == b.frame && a.kind == b.kind && a.scancode == b.scancode && a.x == b.x && a.y == b.y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    InputScript script;
    std::string error;
    if (!parse_input_script(in, "fuzz", script, error)) {
        if (error.rfind("fuzz:", 0) != 0) std::abort();
        return 0;
    }
    std::string written = script.seedGiven ? "seed " + std::to_string(script.seed) + "\n" : std::string();
    for (const ScriptEvent& e : script.events) written += format_script_event(e) + "\n";
    std::istringstream back(written);
    InputScript again;
    if (!parse_input_script(back, "again", again, error)) std::abort();
    if (again.seedGiven != script.seedGiven || again.seed != script.seed || again.events.size() != script.events.size())
        std::abort();
    for (std::size_t i = 0; i < script.events.size(); ++i)
        if (!Same(script.events[i], again.events[i])) std::abort();
    return 0;
}

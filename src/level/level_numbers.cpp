/*
 * Builds the level-number text from kLevelRanges, so it follows a changed range list.
 */
#include "level/level_numbers.h"

std::string LevelNumbersText()
{
    std::string text;
    for (const LevelRange& r : kLevelRanges) {
        if (!text.empty()) text += " or ";
        text += std::to_string(r.first) + " ... " + std::to_string(r.last);
    }
    return text;
}

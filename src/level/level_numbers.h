// The game's level numbers: 1 ... 34 are the three worlds' levels on the world map, 40 is the
// meadow a new game begins in, 41 ... 44 are the bonus levels and 45 is the finale. No other
// number is a level: layouts, level records, solutions and the --level option go by this list.
#pragma once

#include <array>
#include <cstddef>
#include <string>

struct LevelRange {
    int first, last;
};

inline constexpr LevelRange kLevelRanges[] = {{1, 34}, {40, 45}};

constexpr std::size_t LevelCount()
{
    std::size_t n = 0;
    for (const LevelRange& r : kLevelRanges) n += static_cast<std::size_t>(r.last - r.first + 1);
    return n;
}

// Every level number, in increasing order.
inline constexpr std::array<int, LevelCount()> kLevelNumbers = [] {
    std::array<int, LevelCount()> numbers{};
    std::size_t i = 0;
    for (const LevelRange& r : kLevelRanges)
        for (int n = r.first; n <= r.last; ++n) numbers[i++] = n;
    return numbers;
}();

constexpr bool IsLevel(int number)
{
    for (const LevelRange& r : kLevelRanges)
        if (number >= r.first && number <= r.last) return true;
    return false;
}

// The level numbers as messages and the help name them: "1 ... 34 or 40 ... 45".
std::string LevelNumbersText();

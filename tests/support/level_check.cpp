/*
 * Checks level layouts for the tests: shipped files are read on first use, joined with their
 * records and a hand-written table of item and monster counts, and compared. FindLevelFacts
 * supplies what a layout is held to, ShippedCells the layout; CheckLevel and WinnableAvoiding then
 * build a Checker for one call. The Checker turns both into a LevelPlan and the legs of the
 * winning way, runs its own checks beside those of CheckLayout, and gathers the problems as text.
 * Files and facts stay cached for the rest of the process, so the references and pointers handed
 * out keep their targets.
 */
#include "support/level_check.h"

#include "level/level_numbers.h"
#include "level/level_setup.h"
#include "level/shipped_levels.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// --- How many of each code every level holds ------------------------------------------------

// Item and monster codes are listed with repeats spelled out through these helpers.
std::vector<CodeCount> Codes(std::initializer_list<std::vector<int>> groups)
{
    // The map merges repeats across the groups and sorts by code: {30, 31} with N(4, 32) and N(3,
    // 44) becomes 30 once, 31 once, 32 four times and 44 three times. A code not listed gets no
    // entry, which CheckCounts reads as zero.
    std::map<int, int> tally;
    for (const auto& group : groups)
        for (int code : group) ++tally[code];
    std::vector<CodeCount> out;
    for (auto [code, count] : tally) out.push_back({code, count});
    return out;
}

// The round brackets matter: with braces the vector would hold the two numbers count and code
// instead of count copies of code.
std::vector<int> N(int count, int code) { return std::vector<int>(count, code); }

struct LevelCounts {
    int level;
    std::vector<CodeCount> items, monsters;
};

// These counts don't come from the files, so a changed layout shows up as a mismatch. Changing a
// level's items or monsters means changing its line here as well. A level left out gets no facts,
// since AllFacts walks this table.
std::vector<LevelCounts> MakeCounts()
{
    std::vector<LevelCounts> t;
    auto add = [&](int level, std::vector<CodeCount> items, std::vector<CodeCount> monsters) {
        t.push_back({level, std::move(items), std::move(monsters)});
    };
    add(1, Codes({{30, 31}, N(4, 32), N(3, 44)}), Codes({{50, 51}, N(2, 57)}));
    add(2, Codes({{30, 31}, N(4, 34)}), Codes({N(6, 51)}));
    add(3, Codes({{30, 31}, N(4, 32), N(2, 34)}), Codes({N(2, 51), N(3, 52)}));
    add(4, Codes({{30, 31, 39}, N(3, 34)}), Codes({{50}, N(3, 51), N(4, 52)}));
    add(5, Codes({{30, 31, 35}, N(4, 34)}), Codes({N(5, 52), N(2, 53)}));
    add(6, Codes({{30, 31}, N(6, 34)}), Codes({{54}}));
    add(7, Codes({{30, 31, 46}, N(6, 34)}), Codes({N(2, 51)}));
    add(8, Codes({{30, 31}, N(3, 32)}), Codes({N(6, 55), {56}}));
    add(9, Codes({{30, 31, 35, 36}, N(4, 32)}), Codes({N(2, 52), {53}, N(2, 54), {59}}));
    add(10, Codes({{30, 31, 37}, N(4, 34)}), Codes({{53}, N(4, 54)}));
    add(11, Codes({{30, 31}, N(6, 32)}), Codes({N(8, 55)}));
    add(12, Codes({{30, 31, 47}, N(2, 35)}), Codes({N(3, 54), {55}}));
    add(13, Codes({{30, 31}, N(5, 44)}), Codes({N(2, 62), N(2, 68)}));
    add(14, Codes({{30, 31}, N(4, 32), N(2, 35)}), Codes({N(3, 54), N(4, 63), N(2, 65)}));
    add(15, Codes({{30, 31}, N(5, 32)}), Codes({{51}, N(4, 58), {59}, N(2, 60), {61}}));
    add(16, Codes({{30, 31, 36, 37}, N(4, 32)}), Codes({{51, 53}, N(2, 63), N(4, 65)}));
    add(17, Codes({{30, 31, 35}, N(3, 34)}), Codes({{53, 64}, N(2, 63), N(4, 65)}));
    add(18, Codes({{30, 31}, N(4, 34)}), Codes({N(2, 64)}));
    add(19, Codes({{30, 31, 35, 43}, N(4, 32)}), Codes({N(2, 58), N(3, 66), N(3, 67)}));
    add(20, Codes({{30, 31}, N(4, 34)}), Codes({{51, 53}, N(2, 54)}));
    add(21, Codes({{30, 30, 31, 35, 37}, N(6, 32)}), Codes({N(3, 54)}));
    add(22, Codes({{30, 31}, N(6, 34)}), Codes({N(3, 55), {66, 67}}));
    add(23, Codes({{30, 31, 41, 42, 48}}), Codes({N(4, 63), N(5, 65)}));
    add(24, Codes({{30, 31}, N(2, 35)}), Codes({{63}, N(2, 65)}));
    add(25, Codes({{30, 31, 35}, N(6, 34)}), Codes({N(2, 53)}));
    add(26, Codes({{30, 31, 36, 45}, N(5, 44)}), Codes({N(2, 51), {69}, N(3, 71), N(2, 72)}));
    add(27, Codes({{30, 31, 45, 46}, N(4, 44)}), Codes({N(4, 51), N(2, 56)}));
    add(28, Codes({{30, 31, 37}, N(6, 32)}), Codes({N(3, 69), N(4, 70), {71}}));
    add(29, Codes({{30, 31}}), Codes({N(2, 54), N(3, 55), N(3, 70), N(2, 71)}));
    add(30, Codes({{30, 31, 39}, N(3, 32)}), Codes({N(3, 51), {55}, N(3, 63), {65, 71}}));
    add(31, Codes({{30, 31, 45}, N(6, 34)}), Codes({N(2, 69)}));
    add(32, Codes({{30, 31, 37, 38, 46}, N(5, 34)}), Codes({{57}, N(2, 70)}));
    add(33, Codes({{30, 31}, N(8, 32)}), Codes({N(4, 52)}));
    add(34, Codes({{30, 31}, N(4, 34), N(2, 44)}), Codes({N(6, 51)}));
    add(40, Codes({{30, 31, 41}, N(2, 32)}), {});
    add(41, Codes({{30, 31, 35, 37}}), {});
    add(42, Codes({{30, 31, 35}, N(7, 34)}), {});
    add(43, Codes({{30, 31}, N(4, 33), N(2, 35), N(2, 44)}), {});
    add(44, Codes({{30, 31, 35, 37}, N(6, 33)}), {});
    add(45, Codes({{30}, N(7, 34), N(2, 35)}), Codes({N(4, 54), N(2, 55), {56, 64}, N(2, 69)}));
    return t;
}

// What the build places itself, as drawn: the entrance's door picture, the light switch, the
// sugar diamonds of level 41.
DirectItem Entrance(const Eingang& e) { return {0, e.x + 8, e.y + 5, 23, 31, false, "bonus-level entrance"}; }

// The record's position is cut to whole pixels. Art other than the light switch counts as a sugar
// diamond, so a new kind of build item needs a branch here, or it gets the diamond's size and
// passes as money.
DirectItem BuildItem(const DirektBonus& b)
{
    const int x = static_cast<int>(b.x), y = static_cast<int>(b.y);
    if (b.art == DirektArt::Lichtschalter) return {b.slot, x, y, 40, 40, false, "light switch"};
    return {b.slot, x, y, 29, 29, true, "sugar diamond"};
}

// Gathers a level's facts from three sources: the hero start from the file, the wand and the
// build's own items and figures from the record, and the counts from the table above. The hero has
// the wand unless the record shows him as OhneStab. Loading the file may throw.
LevelFacts FromRecord(const LevelBeschreibung& record, const LevelCounts& counts)
{
    const LevelFile& file = ShippedLevelFile(record.level);
    LevelFacts f{record.level, file.heroX, file.heroY, record.held != HeldBild::OhneStab, counts.items, counts.monsters,
                 {},           {},         0};
    if (record.eingang.wert != 0) {
        f.directItems.push_back(Entrance(record.eingang));
        f.firstItemSlot = 1;
    }
    for (const DirektBonus& b : record.boni) f.directItems.push_back(BuildItem(b));
    for (const LevelFigur& figure : record.figuren) f.directFigureSlots.push_back(figure.slot);
    return f;
}

// Every level's facts; a level without a record or counts has none and fails the tests.
const std::vector<LevelFacts>& AllFacts()
{
    // Built on the first call, which therefore reads the file of each counted level that has a
    // record. If one throws, the static stays unset and the next call tries again.
    static const std::vector<LevelFacts> all = [] {
        std::vector<LevelFacts> out;
        for (const LevelCounts& counts : MakeCounts())
            if (const LevelBeschreibung* record = FindeLevelBeschreibung(counts.level))
                out.push_back(FromRecord(*record, counts));
        return out;
    }();
    return all;
}

// A shipped level's file and the layout its build reads.
struct Shipped {
    LevelFile file;
    LevelCells cells;
};

const Shipped& FindShipped(int level)
{
    static std::map<int, std::unique_ptr<Shipped>> read;
    // A reference into the map, filled last, after loading and LevelZellen went through. When a
    // step throws, the entry stays null, so a later call reads again instead of getting a
    // half-built level.
    std::unique_ptr<Shipped>& s = read[level];
    if (!s) {
        auto shipped = std::make_unique<Shipped>();
        const LevelBeschreibung* record = FindeLevelBeschreibung(level);
        LevelFileError error;
        if (!record) throw std::runtime_error("no level " + std::to_string(level));
        if (!LoadLevelFile(TROMSEL_SOURCE_DIR "/data/" + ShippedLevelPath(level), shipped->file, error))
            throw std::runtime_error(error.Message());
        LevelZellen(shipped->file, *record, shipped->cells);
        s = std::move(shipped);
    }
    return *s;
}

}  // namespace

const LevelFile& ShippedLevelFile(int level) { return FindShipped(level).file; }
const LevelCells& ShippedCells(int level) { return FindShipped(level).cells; }

// Null also for a level number that lacks a record or a line of counts. The pointer leads into the
// static list, which doesn't change once built.
const LevelFacts* FindLevelFacts(int level)
{
    if (!IsLevel(level)) return nullptr;
    for (const LevelFacts& facts : AllFacts())
        if (facts.level == level) return &facts;
    return nullptr;
}

std::string LevelCheckResult::Text() const
{
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

// --- The check of one layout against its record ----------------------------------------------

namespace {

constexpr int kFinale = 45;

// The tables follow the codes in order, from 30 for items and 50 for monsters: 34 gives entry 4,
// "coin", and 55 gives entry 5, "bubble". A new code needs its name at the matching place,
// otherwise codes get wrong names or the read runs past the end.
const char* CodeName(int code)
{
    static const char* const kItems[] = {"door",       "key",          "diamond",     "vase",
                                         "coin",       "small energy", "see-through", "save point",
                                         "poison",     "time",         "fireball",    "wand",
                                         "wand-taker", "poison",       "sack",        "glowing wand",
                                         "surprise",   "big key",      "big lock",    "bonus-level entrance"};
    static const char* const kMonsters[] = {"frog",         "bat",         "mosquito",      "second spider",
                                            "second ghost", "bubble",      "eye",           "fire",
                                            "green drop",   "spider",      "steam",         "ghost",
                                            "tornado",      "acid",        "lightning",     "world-2 bubble",
                                            "steam left",   "steam right", "world-2 steam", "death ghost",
                                            "spike",        "stalactite",  "world-3 ghost"};
    if (IsItemCode(code)) return kItems[code - 30];
    if (IsMonsterCode(code)) return kMonsters[code - 50];
    return "tile";
}

// The pixel corner of a cell, as the level records write positions.
std::string At(Cell c)
{
    std::ostringstream out;
    out << '(' << 40 * c.x << ", " << 40 * c.y << ')';
    return out.str();
}

std::string Named(int code, Cell c) { return std::string("the ") + CodeName(code) + " at " + At(c); }

// The standing cells from which the hero's rectangle overlaps the pixel rectangle
// (x, y, w, h) of an item, with the hero lined up in the cell (3 pixels in from its corner).
std::vector<Cell> TouchCells(int x, int y, int w, int h)
{
    std::vector<Cell> out;
    for (int cy = 0; cy <= 13; ++cy)
        for (int cx = 2; cx <= 17; ++cx) {
            // In effect the hero is a square of 37 pixels, and rectangles that merely share an
            // edge stay apart. The moved door (650, 520, 42, 40) gives the cells (16, 13) and (17,
            // 13): from column 15 the hero spans 603 to 640, short of 650.
            const int hx = 40 * cx + 3, hy = 40 * cy + 3;
            const bool apart = x + w < hx + 1 || y + h < hy + 1 || x + 1 > hx + 37 || y + 1 > hy + 37;
            if (!apart) out.push_back({cx, cy});
        }
    return out;
}

// What must be touched one after the other to win, and what each leg's failure says: the key,
// then a door; in the final level the door, then the door again where the treasure moves it.
struct RecordLegs {
    // failures has one text per leg, in the order of cells, because Report picks it by the leg's
    // number.
    HeroLegs cells;
    std::vector<std::string> failures;
};

RecordLegs LegsOf(int level, const LevelPlan& plan)
{
    if (level != kFinale)
        return {KeyThenDoor(plan), {"the key cannot be reached", "no door can be reached after taking the key"}};
    std::vector<Cell> doors;
    for (const Placed& p : plan.items)
        if (p.code == 30) doors.push_back(p.cell);
    return {{doors, TouchCells(650, 520, 42, 40)},
            {"the door cannot be reached", "the moved door at (650, 520) cannot be reached after the treasure"}};
}

std::string MonsterFaultText(MonsterFault fault)
{
    switch (fault) {
        case MonsterFault::NoFloor: return "has no floor under it";
        case MonsterFault::NoRoom: return "has no room to move";
        case MonsterFault::IntoStones: return "is wider than one cell and runs into stones";
        case MonsterFault::NoStoneAbove: return "should hang from a stone";
    }
    return {};
}

// One check of one layout. The constructor does the shared work, the plan and the legs, and Run or
// WinsAvoiding then reads them. The facts are held by reference and must outlive the Checker.
class Checker {
public:
    Checker(int level, const LevelCells& cells, const LevelFacts& facts)
        : level_(level),
          facts_(facts),
          plan_(cells, facts.heroX, facts.heroY, facts.wand, facts.firstItemSlot),
          legs_(LegsOf(level, plan_))
    {
    }

    LevelCheckResult Run()
    {
        CheckFrame();
        CheckCounts();
        CheckSlots();
        CheckDirectItems();
        for (const LevelFinding& f : CheckLayout(plan_, legs_.cells)) Report(f);
        CheckDirectItemWays(plan_.grid, "");
        // Second pass for the build's own items, on the grid with the stones gone: an item has to
        // be reachable on both grids.
        if (plan_.StonesEaten()) CheckDirectItemWays(plan_.EatenGrid(), kEaten);
        if (level_ == kFinale) CheckFinale();
        return result_;
    }

    // A failedLeg equal to the number of legs means that none failed, and one winning grid is
    // enough. When no item has the code, the avoided list is empty and the answer is whether the
    // level can be won at all.
    bool WinsAvoiding(int code) const
    {
        std::vector<Cell> avoided;
        for (const Placed& p : plan_.items)
            if (p.code == code) avoided.push_back(p.cell);
        for (const TileGrid& g : {plan_.grid, plan_.EatenGrid()})
            if (FindHeroWays(plan_, g, legs_.cells, avoided, false).failedLeg == legs_.cells.size()) return true;
        return false;
    }

private:
    static constexpr const char* kEaten = " once the stone-breaking monsters have eaten their way";

    // A text is kept once, however often its fault is found. Wording that differs, such as the
    // ending kEaten, makes a separate problem.
    void Problem(std::string text)
    {
        if (std::find(result_.problems.begin(), result_.problems.end(), text) == result_.problems.end())
            result_.problems.push_back(std::move(text));
    }

    // The game's finding, said for the developer: where in pixels and what the level record has.
    void Report(const LevelFinding& f)
    {
        // The finale's build sends its monsters out of the chest, and its coins rain down from above.
        if (level_ == kFinale &&
            (f.kind == LevelFinding::MonsterMisplaced || (f.kind == LevelFinding::ItemUnreachable && f.code == 34)))
            return;
        const std::string when = f.eaten ? kEaten : "";
        switch (f.kind) {
            case LevelFinding::StrangeCode:
                Problem("cell " + At(f.cell) + " holds " + std::to_string(f.code) +
                        ", which is no level tile (0..9, 13), item or monster");
                break;
            case LevelFinding::StartInStones:
                Problem("the hero start (" + std::to_string(facts_.heroX) + ", " + std::to_string(facts_.heroY) +
                        ") is inside stones or has no floor");
                break;
            case LevelFinding::StartTaken:
                Problem("the hero starts in " + At(f.cell) + ", which holds the " + CodeName(f.code));
                break;
            case LevelFinding::TooManyMonsters:
                Problem(std::to_string(f.count) + " monsters; only slots 0..9 move");
                break;
            case LevelFinding::TooManySlots:
                Problem("the items need " + std::to_string(f.count) + " slots, there are 20");
                break;
            // Here f.count is the number of the slot, unlike in the two cases above, where it is
            // an amount.
            case LevelFinding::NotMoney:
                Problem(Named(f.code, f.cell) + " lands in item slot " + std::to_string(f.count) +
                        ", where a surprise item's product or a stone's drop would replace it; "
                        "only money may go there");
                break;
            case LevelFinding::MonsterMisplaced:
                Problem(Named(f.code, f.cell) + " " + MonsterFaultText(f.fault));
                break;
            case LevelFinding::NoLegTarget:
            case LevelFinding::LegUnreachable: Problem(legs_.failures[f.leg] + when); break;
            case LevelFinding::ItemUnreachable: Problem(Named(f.code, f.cell) + " cannot be reached" + when); break;
            case LevelFinding::Stuck: {
                std::string where;
                // At most four places are spelled out and the rest counted: seven cells give four
                // corners and " and 3 more".
                for (std::size_t k = 0; k < f.cells.size() && k < 4; ++k) where += (k ? ", " : "") + At(f.cells[k]);
                Problem("Tromsel can get stuck where the level cannot be finished any more: " + where +
                        (f.cells.size() > 4 ? " and " + std::to_string(f.cells.size() - 4) + " more" : "") + when);
                break;
            }
        }
    }

    void CheckFrame()
    {
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < kLevelColumns; ++c) {
                // Rows 0, 1 and from 16 on, and columns 0 to 2 and from 19 on, must hold 1. Level
                // 24 is the exception: in row 16 its columns 3 to 8 must hold 0, so a 1 there is a
                // problem too.
                const bool frame = r <= 1 || r >= 16 || c <= 2 || c >= 19;
                if (!frame) continue;
                const int want = (level_ == 24 && r == 16 && c >= 3 && c <= 8) ? 0 : 1;
                if (plan_.cells[r][c] != want)
                    Problem("frame: row " + std::to_string(r) + ", column " + std::to_string(c) + " holds " +
                            std::to_string(plan_.cells[r][c]) + ", not " + std::to_string(want));
            }
    }

    void CheckCounts()
    {
        // Codes from both sides are compared, so one missing from the layout and one missing from
        // the counts both show up. Reading an absent code from a map yields 0: two items of code
        // 35 without a count give "appears 2 times, its count says 0".
        auto compare = [&](const std::vector<CodeCount>& want, const std::vector<Placed>& placed, const char* what) {
            std::map<int, int> have, expected;
            for (const Placed& p : placed) ++have[p.code];
            for (const CodeCount& c : want) expected[c.code] = c.count;
            std::set<int> codes;
            for (auto [k, n] : have) codes.insert(k);
            for (auto [k, n] : expected) codes.insert(k);
            for (int k : codes)
                if (have[k] != expected[k])
                    Problem(std::string(what) + ": code " + std::to_string(k) + " (" + CodeName(k) + ") appears " +
                            std::to_string(have[k]) + " times, its count says " + std::to_string(expected[k]));
        };
        compare(facts_.items, plan_.items, "items");
        compare(facts_.monsters, plan_.monsters, "monsters");
    }

    // The slots the level build fills itself, against those of the layout's items and monsters.
    void CheckSlots()
    {
        // Codes 47 and 48, the big key and the big lock, are also held against the next slot: one
        // in slot 4 collides with a build item in slot 4 or 5.
        for (const Placed& p : plan_.items)
            for (const DirectItem& d : facts_.directItems)
                if (d.slot == p.slot || ((p.code == 47 || p.code == 48) && d.slot == p.slot + 1))
                    Problem(Named(p.code, p.cell) + " takes item slot " + std::to_string(d.slot) +
                            ", which the level build gives to the " + d.name);
        // The layout's monsters count as filling the slots from 0 up: with three of them, slots 0
        // to 2 are taken and the build's own figures must start at 3.
        const int figures = static_cast<int>(plan_.monsters.size());
        // The finale's chest takes over slot 0 from the layout's first monster on purpose.
        for (int s : facts_.directFigureSlots)
            if (s < figures && level_ != kFinale)
                Problem("monster slot " + std::to_string(s) +
                        " is set up by the level build but the layout's monsters reach it");
    }

    void CheckDirectItems()
    {
        for (const DirectItem& d : facts_.directItems) {
            // Multiplying by 0.025 divides by the cell size of 40, and the cast drops the rest: a
            // corner at (128, 85) lies in cell (3, 2).
            const Cell home{static_cast<int>(d.x * 0.025f), static_cast<int>(d.y * 0.025f)};
            // Slot 0 without money marks the entrance here. It may lie on tile 13; other build
            // items need an empty cell, code 0.
            const bool entrance = d.slot == 0 && !d.money;
            const int k = plan_.Code(home);
            if (k != 0 && !(entrance && k == 13))
                Problem(std::string("the ") + d.name + " at " + At(home) + " lies on the " + CodeName(k) +
                        "; taking it clears that cell");
        }
    }

    void CheckDirectItemWays(const TileGrid& g, const std::string& when)
    {
        const std::vector<Cell> starts = HeroStartCells(g, facts_.heroX, facts_.heroY);
        // Without a cell to start from, each build item would be reported as unreachable, although
        // the fault is the start.
        if (starts.empty()) return;
        const Reach reach = HeroReach(g, starts, facts_.wand, plan_.wandItems);
        for (const DirectItem& d : facts_.directItems) {
            const std::vector<Cell> cells = TouchCells(d.x, d.y, d.w, d.h);
            // One reachable standing cell is enough. An item with no such cell at all also counts
            // as unreachable, because none_of is true for an empty list.
            if (std::none_of(cells.begin(), cells.end(), [&](Cell c) { return reach.Touch(c); }))
                Problem(std::string("the ") + d.name + " at (" + std::to_string(d.x) + ", " + std::to_string(d.y) +
                        ") cannot be reached" + when);
        }
    }

    // The figures restarted at the chest in the final level need the statuses they are sent
    // off in.
    void CheckFinale()
    {
        // Indexed by slot; entry 0 is empty because the loop starts at slot 1. Slots 1 and 3 need
        // 5 and 6, so a mosquito (52) there, which has 3 and 4, gives two problems.
        static const std::vector<int> kNeed[10] = {
            {},           {5, 6},        {7, 8, 9, 10}, {5, 6},        {7, 8, 9, 10},
            {3, 4, 5, 6}, {7, 8, 9, 10}, {7, 8, 9, 10}, {7, 8, 9, 10}, {7, 8, 9, 10}};
        for (std::size_t slot = 1; slot < 10 && slot < plan_.monsters.size(); ++slot) {
            const Placed& m = plan_.monsters[slot];
            const std::vector<int>& has = MovingStatuses(m.code);
            for (int status : kNeed[slot])
                if (std::find(has.begin(), has.end(), status) == has.end())
                    Problem(Named(m.code, m.cell) + " is restarted at the chest in slot " + std::to_string(slot) +
                            " but has no picture for status " + std::to_string(status));
        }
    }

    // The moving statuses each monster kind has pictures for.
    static const std::vector<int>& MovingStatuses(int code)
    {
        // Static, since the function returns references to them. A code without a case below gets
        // status 4 alone, which meets none of the finale's needs except in part that of slot 5.
        static const std::vector<int> kHorizontal{3, 4}, kVertical{5, 6}, kDiagonal{7, 8, 9, 10}, kEye{3, 4, 5, 6},
            kStill{4}, kDrop{};
        switch (code) {
            case 50:
            case 51:
            case 52:
            case 53:
            case 61:
            case 62: return kHorizontal;
            case 55:
            case 59:
            case 65:
            case 72: return kVertical;
            case 54:
            case 64:
            case 69: return kDiagonal;
            case 56: return kEye;
            case 58: return kDrop;
            default: return kStill;
        }
    }

    int level_;
    const LevelFacts& facts_;
    // Must be declared before legs_: members are set up in the order of declaration, and LegsOf
    // reads the plan.
    LevelPlan plan_;
    RecordLegs legs_;
    LevelCheckResult result_;
};

}  // namespace

LevelCheckResult CheckLevel(int level, const LevelCells& cells, const LevelFacts& facts)
{
    return Checker(level, cells, facts).Run();
}

// Goes by the hero's ways alone; counts, frame and slot clashes aren't looked at, so a level that
// fails CheckLevel can still be winnable here.
bool WinnableAvoiding(int level, const LevelCells& cells, const LevelFacts& facts, int code)
{
    return Checker(level, cells, facts).WinsAvoiding(code);
}

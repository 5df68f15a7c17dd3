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
    std::map<int, int> tally;
    for (const auto& group : groups)
        for (int code : group) ++tally[code];
    std::vector<CodeCount> out;
    for (auto [code, count] : tally) out.push_back({code, count});
    return out;
}

std::vector<int> N(int count, int code) { return std::vector<int>(count, code); }

struct LevelCounts {
    int level;
    std::vector<CodeCount> items, monsters;
};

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
    add(22, Codes({{30, 31}, N(2, 35)}), Codes({{63}, N(2, 65)}));
    add(23, Codes({{30, 31, 41, 42, 48}}), Codes({N(4, 63), N(5, 65)}));
    add(24, Codes({{30, 31}, N(6, 34)}), Codes({N(3, 55), {66, 67}}));
    add(25, Codes({{30, 31, 35}, N(6, 34)}), Codes({N(2, 53)}));
    add(26, Codes({{30, 31, 45}, N(6, 34)}), Codes({N(2, 69)}));
    add(27, Codes({{30, 31, 45, 46}, N(4, 44)}), Codes({N(4, 51), N(2, 56)}));
    add(28, Codes({{30, 31, 37}, N(6, 32)}), Codes({N(3, 69), N(4, 70), {71}}));
    add(29, Codes({{30, 31}}), Codes({N(2, 54), N(3, 55), N(3, 70), N(2, 71)}));
    add(30, Codes({{30, 31, 39}, N(3, 32)}), Codes({N(3, 51), {55}, N(3, 63), {65, 71}}));
    add(31, Codes({{30, 31, 36}, N(5, 44)}), Codes({N(2, 51), {69}, N(3, 71), N(2, 72)}));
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

DirectItem BuildItem(const DirektBonus& b)
{
    const int x = static_cast<int>(b.x), y = static_cast<int>(b.y);
    if (b.art == DirektArt::Lichtschalter) return {b.slot, x, y, 40, 40, false, "light switch"};
    return {b.slot, x, y, 29, 29, true, "sugar diamond"};
}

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
    std::unique_ptr<Shipped>& s = read[level];
    if (!s) {
        auto shipped = std::make_unique<Shipped>();
        const LevelBeschreibung* record = FindeLevelBeschreibung(level);
        std::string error;
        if (!record) throw std::runtime_error("no level " + std::to_string(level));
        if (!LoadLevelFile(TROMSEL_SOURCE_DIR "/data/" + ShippedLevelPath(level), shipped->file, error))
            throw std::runtime_error(error);
        LevelZellen(shipped->file, *record, shipped->cells);
        s = std::move(shipped);
    }
    return *s;
}

}  // namespace

const LevelFile& ShippedLevelFile(int level) { return FindShipped(level).file; }
const LevelCells& ShippedCells(int level) { return FindShipped(level).cells; }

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

// --- Tile map -----------------------------------------------------------------------------

short TileGrid::At(int x, int y) const
{
    if (x < -1 || x > 20 || y < -2 || y > 19) return 1;  // beyond the grid: treat as wall
    return code[y + 2][x + 1];
}

TileGrid BuildTileGrid(const LevelCells& cells)
{
    TileGrid grid{};
    // Layout row r, column c is tile (c - 1, r - 2), i.e. grid index [r][c].
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c <= 20; ++c) {
            const int k = cells[r][c];
            grid.code[r][c] = static_cast<short>(k >= 50 ? 0 : k >= 30 ? -1 : k);
        }
    return grid;
}

bool Reach::Stand(Cell c) const
{
    return c.x >= -1 && c.x <= 20 && c.y >= -2 && c.y <= 19 && standing[c.y + 2][c.x + 1];
}

bool Reach::Touch(Cell c) const
{
    return c.x >= -1 && c.x <= 20 && c.y >= -2 && c.y <= 19 && touched[c.y + 2][c.x + 1];
}

// --- The hero model -------------------------------------------------------------------------
//
// States are standing cells: the hero's body in the cell, his feet on the cell below. The
// moves are what the hero surely manages at any frame rate: walking one cell (and falling
// straight down where the floor ends), jumping onto a step one cell up, jumping over a
// one-cell gap, jumping up into the cell overhead (taking what is there), and bumping a
// breakable stone overhead until it breaks, after which that stone is gone (see World). His
// jump rises at least 40 pixels even at the slowest frame time, and walking puts his middle
// row against the cell in front, so a tunnel one cell high is enough for him. With the wand he
// targets the cell in front at his middle row or, holding down, the cell in front below his
// feet: he can build a stone there (a step to jump on, a bridge over a gap) or remove a
// breakable one (to walk or fall in). Wand moves do not change the grid: wand stones are
// taken back or made again as needed, which the wand allows from the same standing cells.

namespace {

bool Open(const TileGrid& g, int x, int y) { return g.At(x, y) <= 0; }
bool Solid(const TileGrid& g, int x, int y) { return g.At(x, y) > 0; }
bool Buildable(const TileGrid& g, int x, int y) { return g.At(x, y) == 0; }
bool Removable(const TileGrid& g, int x, int y) { return g.At(x, y) >= 10 && g.At(x, y) <= 18; }
bool Bumpable(const TileGrid& g, int x, int y) { return g.At(x, y) >= 13 && g.At(x, y) <= 16; }

struct Move {
    Cell to;
    std::vector<Cell> touched;
};

// Falls from (x, y) straight down to the first floor, noting every cell passed.
Cell Fall(const TileGrid& g, int x, int y, std::vector<Cell>& touched)
{
    touched.push_back({x, y});
    while (y < 19 && Open(g, x, y + 1)) touched.push_back({x, ++y});
    return {x, y};
}

std::vector<Move> Moves(const TileGrid& g, Cell at, bool wand)
{
    std::vector<Move> moves;
    const int x = at.x, y = at.y;
    const bool headroom = Open(g, x, y - 1) || Bumpable(g, x, y - 1);
    if (headroom) moves.push_back({at, {{x, y - 1}}});  // jump straight up
    for (int d : {-1, 1}) {
        const int f = x + d;
        if (Open(g, f, y)) {  // walk, and fall where the floor ends
            Move m;
            m.to = Fall(g, f, y, m.touched);
            moves.push_back(m);
        }
        if (headroom && Open(g, f, y - 1) && Solid(g, f, y))  // onto a step
            moves.push_back({{f, y - 1}, {{x, y - 1}, {f, y - 1}}});
        if (headroom && Open(g, f, y) && Open(g, f, y + 1) && Open(g, f, y - 1) && Open(g, f + d, y - 1) &&
            Open(g, f + d, y)) {  // over a one-cell gap
            Move m{{}, {{f, y - 1}, {f, y}}};
            m.to = Fall(g, f + d, y, m.touched);
            moves.push_back(m);
        }
        if (!wand) continue;
        if (Buildable(g, f, y) && headroom && Open(g, f, y - 1))  // build a step, climb it
            moves.push_back({{f, y - 1}, {{x, y - 1}, {f, y - 1}}});
        if (Buildable(g, f, y + 1) && Open(g, f, y))  // bridge the gap in front
            moves.push_back({{f, y}, {{f, y}}});
        if (Removable(g, f, y)) {  // clear the stone in front, walk in
            Move m;
            m.to = Fall(g, f, y, m.touched);
            moves.push_back(m);
        }
        if (Removable(g, f, y + 1) && Open(g, f, y)) {  // dig the stone in front below, drop in
            Move m{{}, {{f, y}}};
            m.to = Fall(g, f, y + 1, m.touched);
            moves.push_back(m);
        }
    }
    return moves;
}

bool Contains(const std::vector<Cell>& cells, Cell c)
{
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// The moves from every standing state of one grid, worked out once.
class MoveTable {
public:
    explicit MoveTable(const TileGrid& g) : grid_(g) {}

    const std::vector<Move>& From(Cell c, bool wand)
    {
        Entry& e = entries_[c.y + 2][c.x + 1][wand ? 1 : 0];
        if (!e.built) {
            e.moves = Moves(grid_, c, wand);
            e.built = true;
        }
        return e.moves;
    }

private:
    struct Entry {
        bool built = false;
        std::vector<Move> moves;
    };
    const TileGrid& grid_;
    Entry entries_[22][22][2];
};

struct HeroState {
    Cell cell;
    bool wand;
    int layer = 0;  // the World's grid he is on
};

// The grids the hero plays on: the layout as built (layer 0) and, for each breakable stone his
// head breaks from below, that grid with the stone gone. One broken stone per way keeps the
// search small and stays on the safe side: a way that needs two is not counted.
class World {
public:
    explicit World(const TileGrid& g) { layers_.push_back(std::make_unique<Layer>(g)); }

    const TileGrid& Grid(int layer) const { return layers_[layer]->grid; }
    MoveTable& Table(int layer) { return layers_[layer]->table; }
    std::size_t Layers() const { return layers_.size(); }

    // The layer in which the stone is broken, made the first time it is asked for.
    int Broken(Cell stone)
    {
        const int key = (stone.y + 2) * 22 + stone.x + 1;
        auto [it, added] = broken_.try_emplace(key, static_cast<int>(layers_.size()));
        if (added) {
            TileGrid g = Grid(0);
            g.code[stone.y + 2][stone.x + 1] = 0;
            layers_.push_back(std::make_unique<Layer>(g));
        }
        return it->second;
    }

private:
    struct Layer {
        explicit Layer(const TileGrid& g) : grid(g), table(grid) {}
        TileGrid grid;
        MoveTable table;
    };
    std::vector<std::unique_ptr<Layer>> layers_;
    std::map<int, int> broken_;  // grid index of the stone -> its layer
};

// Breadth-first search over standing cells, wand possession and broken stones. Wand items on
// the way give the wand (41, 45) or take it (42).
struct Search {
    Search(World& w, std::vector<Cell> give, std::vector<Cell> take, std::vector<Cell> aims)
        : world(w), givers(std::move(give)), takers(std::move(take)), targets(std::move(aims))
    {
    }

    World& world;
    std::vector<Cell> givers, takers, targets;
    std::vector<Cell> avoided;  // cells the hero's body must not pass through
    Reach reach{};
    std::vector<HeroState> afterTarget;

    void Run(const std::vector<HeroState>& starts)
    {
        std::vector<bool> seen;
        std::vector<HeroState> queue;
        auto visit = [&](HeroState s, const std::vector<Cell>& touched) {
            if (Contains(avoided, s.cell) ||
                std::any_of(touched.begin(), touched.end(), [&](Cell c) { return Contains(avoided, c); }))
                return;
            for (Cell c : touched) {
                if (c.x < -1 || c.x > 20 || c.y < -2 || c.y > 19) continue;
                reach.touched[c.y + 2][c.x + 1] = true;
                if (Contains(takers, c)) s.wand = false;
                if (Contains(givers, c)) s.wand = true;
            }
            if (std::any_of(touched.begin(), touched.end(), [&](Cell c) { return Contains(targets, c); })) {
                afterTarget.push_back(s);  // the next leg goes on from here
                return;
            }
            const std::size_t mark = ((s.layer * 22 + s.cell.y + 2) * 22 + s.cell.x + 1) * 2 + s.wand;
            if (seen.size() <= mark) seen.resize(world.Layers() * 22 * 22 * 2);
            if (seen[mark]) return;
            seen[mark] = true;
            reach.standing[s.cell.y + 2][s.cell.x + 1] = true;
            queue.push_back(s);
        };
        for (const HeroState& s : starts) visit(s, {s.cell});
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const HeroState s = queue[i];
            for (const Move& m : world.Table(s.layer).From(s.cell, s.wand)) visit({m.to, s.wand, s.layer}, m.touched);
            const Cell over{s.cell.x, s.cell.y - 1};
            if (s.layer == 0 && Bumpable(world.Grid(0), over.x, over.y))  // his head breaks it
                visit({s.cell, s.wand, world.Broken(over)}, {});
        }
        visited = std::move(queue);
    }

    std::vector<HeroState> visited;  // every standing state met, after Run
};

std::vector<HeroState> WithWand(const std::vector<Cell>& cells, bool wand)
{
    std::vector<HeroState> out;
    for (Cell c : cells) out.push_back({c, wand});
    return out;
}

}  // namespace

Reach HeroReach(const TileGrid& grid, const std::vector<Cell>& starts, bool wand)
{
    World world(grid);
    Search search(world, {}, {}, {});
    search.Run(WithWand(starts, wand));
    return search.reach;
}

std::vector<Cell> HeroStartCells(const TileGrid& grid, int x, int y)
{
    const int feet[2] = {(x + 5) / 40, (x + 32) / 40};
    auto floorAt = [&](int r) { return Solid(grid, feet[0], r) || Solid(grid, feet[1], r); };
    // The first floor test looks a little below the feet; a floor there lifts him onto it.
    int row = (y + 38) / 40;
    const bool lifted = floorAt(row);
    const int first = lifted ? row - 1 : y / 40;
    const int last = lifted ? row - 1 : (y + 36) / 40;
    for (int r = first; r <= last; ++r)
        if (floorAt(r)) return {};
    if (!lifted)
        for (row = last + 1; row < 19 && !floorAt(row);) ++row;
    std::vector<Cell> out;
    for (int c : feet)
        if (Solid(grid, c, row) && !Contains(out, {c, row - 1})) out.push_back({c, row - 1});
    return out;
}

// --- The check of one layout ----------------------------------------------------------------

namespace {

bool IsItem(int code) { return code >= 30 && code <= 49; }
bool IsMonster(int code) { return code >= 50 && code <= 72; }
bool IsMoney(int code) { return code == 32 || code == 33 || code == 34 || code == 44; }
bool IsTile(int code) { return (code >= 0 && code <= 9) || code == 13; }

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
    if (IsItem(code)) return kItems[code - 30];
    if (IsMonster(code)) return kMonsters[code - 50];
    return "tile";
}

struct Placed {
    int code;
    Cell cell;  // tile-map cell
};

// The pixel corner of a cell, as the level records write positions.
std::string At(Cell c)
{
    std::ostringstream out;
    out << '(' << 40 * c.x << ", " << 40 * c.y << ')';
    return out.str();
}

std::string Named(const Placed& p) { return std::string("the ") + CodeName(p.code) + " at " + At(p.cell); }

// The standing cells from which the hero's rectangle overlaps the pixel rectangle
// (x, y, w, h) of an item, with the hero lined up in the cell (3 pixels in from its corner).
std::vector<Cell> TouchCells(int x, int y, int w, int h)
{
    std::vector<Cell> out;
    for (int cy = 0; cy <= 13; ++cy)
        for (int cx = 2; cx <= 17; ++cx) {
            const int hx = 40 * cx + 3, hy = 40 * cy + 3;
            const bool apart = x + w < hx + 1 || y + h < hy + 1 || x + 1 > hx + 37 || y + 1 > hy + 37;
            if (!apart) out.push_back({cx, cy});
        }
    return out;
}

// Monsters that break the stones they meet, and the line they eat into the map over time.
void EatStones(TileGrid& g, const Placed& m)
{
    auto eat = [&](int dx, int dy) {
        for (int x = m.cell.x + dx, y = m.cell.y + dy;; x += dx, y += dy) {
            const short k = g.At(x, y);
            if (k >= 10 && k <= 15)
                g.code[y + 2][x + 1] = 0;
            else if (k > 0)
                return;  // empty cells and item markers let it pass
        }
    };
    if (m.code == 51 || m.code == 62) {  // bat, tornado: along their row
        eat(-1, 0);
        eat(1, 0);
    }
    if (m.code == 72) eat(0, -1);  // world-3 ghost: rises through its column, again and again
}

class Checker {
public:
    Checker(int level, const LevelCells& cells, const LevelFacts& facts)
        : level_(level), cells_(cells), facts_(facts), grid_(BuildTileGrid(cells))
    {
    }

    LevelCheckResult Run()
    {
        CheckFrame();
        CheckCodes();
        CheckCounts();
        CheckSlots();
        CheckStart();
        CheckMonsters();
        CheckDirectItems();
        CheckWays(grid_, "");
        if (std::any_of(monsters_.begin(), monsters_.end(),
                        [](const Placed& m) { return m.code == 51 || m.code == 62 || m.code == 72; })) {
            TileGrid eaten = grid_;
            for (const Placed& m : monsters_) EatStones(eaten, m);
            CheckWays(eaten, " once the stone-breaking monsters have eaten their way");
        }
        if (level_ == 45) CheckFinale();
        return result_;
    }

    bool WinsAvoiding(int code)
    {
        CheckCodes();
        for (const Placed& p : items_)
            if (p.code == code) avoided_.push_back(p.cell);
        TileGrid eaten = grid_;
        for (const Placed& m : monsters_) EatStones(eaten, m);
        for (const TileGrid* g : {&grid_, &eaten}) {
            const std::vector<Cell> starts = HeroStartCells(*g, facts_.heroX, facts_.heroY);
            World world(*g);
            const std::vector<Leg> legs = Legs();
            if (!starts.empty() && RunLegs(world, WithWand(starts, facts_.wand), legs, 0, nullptr) == legs.size())
                return true;
        }
        return false;
    }

private:
    void Problem(std::string text)
    {
        if (std::find(result_.problems.begin(), result_.problems.end(), text) == result_.problems.end())
            result_.problems.push_back(std::move(text));
    }

    int Code(Cell c) const { return cells_[c.y + 2][c.x + 1]; }

    void CheckFrame()
    {
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < kLevelColumns; ++c) {
                const bool frame = r <= 1 || r >= 16 || c <= 2 || c >= 19;
                if (!frame) continue;
                const int want = (level_ == 22 && r == 16 && c >= 3 && c <= 8) ? 0 : 1;
                if (cells_[r][c] != want)
                    Problem("frame: row " + std::to_string(r) + ", column " + std::to_string(c) + " holds " +
                            std::to_string(cells_[r][c]) + ", not " + std::to_string(want));
            }
    }

    void CheckCodes()
    {
        for (int y = 0; y <= 13; ++y)
            for (int x = 2; x <= 17; ++x) {
                const int k = Code({x, y});
                if (k == 41 || k == 45) givers_.push_back({x, y});  // the wand comes back
                if (k == 42) takers_.push_back({x, y});             // the wand is taken away
                if (IsItem(k))
                    items_.push_back({k, {x, y}});
                else if (IsMonster(k))
                    monsters_.push_back({k, {x, y}});
                else if (!IsTile(k))
                    Problem("cell " + At({x, y}) + " holds " + std::to_string(k) +
                            ", which is no level tile (0..9, 13), item or monster");
            }
    }

    void CheckCounts()
    {
        auto compare = [&](const std::vector<CodeCount>& want, bool (*kind)(int), const char* what) {
            std::map<int, int> have;
            for (const Placed& p : items_)
                if (kind(p.code)) ++have[p.code];
            for (const Placed& p : monsters_)
                if (kind(p.code)) ++have[p.code];
            std::map<int, int> expected;
            for (const CodeCount& c : want) expected[c.code] = c.count;
            std::set<int> codes;
            for (auto [k, n] : have) codes.insert(k);
            for (auto [k, n] : expected) codes.insert(k);
            for (int k : codes)
                if (have[k] != expected[k])
                    Problem(std::string(what) + ": code " + std::to_string(k) + " (" + CodeName(k) + ") appears " +
                            std::to_string(have[k]) + " times, its count says " + std::to_string(expected[k]));
        };
        compare(facts_.items, IsItem, "items");
        compare(facts_.monsters, IsMonster, "monsters");
    }

    void CheckSlots()
    {
        int slot = facts_.firstItemSlot;
        for (const Placed& p : items_) {
            for (const DirectItem& d : facts_.directItems)
                if (d.slot == slot || ((p.code == 47 || p.code == 48) && d.slot == slot + 1))
                    Problem(Named(p) + " takes item slot " + std::to_string(d.slot) +
                            ", which the level build gives to the " + d.name);
            if (slot >= 10 && !IsMoney(p.code))
                Problem(Named(p) + " lands in item slot " + std::to_string(slot) +
                        ", where a surprise item's product or a stone's drop would replace it; "
                        "only money may go there");
            slot += (p.code == 47 || p.code == 48) ? 2 : 1;
        }
        if (slot > 20) Problem("the items need " + std::to_string(slot) + " slots, there are 20");
        const int figures = static_cast<int>(monsters_.size());
        if (figures > 10) Problem(std::to_string(figures) + " monsters; only slots 0..9 move");
        // The finale's chest takes over slot 0 from the layout's first monster on purpose.
        for (int s : facts_.directFigureSlots)
            if (s < figures && level_ != 45)
                Problem("monster slot " + std::to_string(s) +
                        " is set up by the level build but the layout's monsters reach it");
    }

    void CheckStart()
    {
        starts_ = HeroStartCells(grid_, facts_.heroX, facts_.heroY);
        if (starts_.empty()) {
            Problem("the hero start (" + std::to_string(facts_.heroX) + ", " + std::to_string(facts_.heroY) +
                    ") is inside stones or has no floor");
            return;
        }
        const Cell first{facts_.heroX / 40, facts_.heroY / 40};
        for (Cell c : starts_)
            for (Cell body : {c, first})
                if (Code(body) != 0)
                    Problem("the hero starts in " + At(body) + ", which holds the " + CodeName(Code(body)));
    }

    bool Free(Cell c) const { return grid_.At(c.x, c.y) == 0; }
    bool Floor(Cell c) const { return grid_.At(c.x, c.y) != 0; }  // monsters stand on items too
    bool Stone(Cell c) const { return grid_.At(c.x, c.y) > 0; }

    void CheckMonsters()
    {
        if (level_ == 45) return;  // the finale's build sends its monsters out of the chest
        for (const Placed& m : monsters_) {
            const Cell c = m.cell;
            const Cell up{c.x, c.y - 1}, down{c.x, c.y + 1}, left{c.x - 1, c.y}, right{c.x + 1, c.y};
            auto need = [&](bool ok, const char* why) {
                if (!ok) Problem(Named(m) + " " + why);
            };
            switch (m.code) {
                case 50:
                case 53:
                case 61:
                case 62:
                    need(Floor(down), "is a walker but has no floor under it");
                    need(Free(left) || Free(right), "is a walker with no room to walk");
                    break;
                case 51:
                case 52: need(Free(left) || Free(right), "flies left and right but has no room to"); break;
                case 55:
                case 59: need(Free(up) || Free(down), "moves up and down but has no room to"); break;
                case 65:
                case 72: need(Free(up), "rises from its start but a stone is right above it"); break;
                case 54:
                case 64:
                case 69:
                    need(Free({c.x - 1, c.y - 1}) || Free({c.x + 1, c.y - 1}) || Free({c.x - 1, c.y + 1}) ||
                             Free({c.x + 1, c.y + 1}),
                         "bounces diagonally but is boxed in");
                    break;
                case 56: need(Free(up) || Free(down) || Free(left) || Free(right), "is boxed in"); break;
                case 57:
                case 60: need(Floor(down), "stands in the air"); break;
                case 58: need(Free(down), "should drip down, but the cell below is not empty"); break;
                case 63:
                    for (int k = 1; k < 4; ++k) need(!Stone({c.x + k, c.y}), "is four cells wide and runs into stones");
                    break;
                case 70:
                    for (int k = 0; k < 3; ++k) {
                        need(!Stone({c.x + k, c.y}), "is three cells wide and runs into stones");
                        need(Stone({c.x + k, c.y + 1}), "has no floor under its three cells");
                    }
                    break;
                case 71: need(Stone(up), "should hang from a stone"); break;
                default: break;
            }
            for (Cell s : starts_)
                if (s == c) Problem(Named(m) + " sits where the hero starts");
        }
    }

    void CheckDirectItems()
    {
        for (const DirectItem& d : facts_.directItems) {
            const Cell home{static_cast<int>(d.x * 0.025f), static_cast<int>(d.y * 0.025f)};
            const bool entrance = d.slot == 0 && !d.money;
            const int k = Code(home);
            if (k != 0 && !(entrance && k == 13))
                Problem(std::string("the ") + d.name + " at " + At(home) + " lies on the " + CodeName(k) +
                        "; taking it clears that cell");
        }
    }

    // Where the hero can go on this grid: every item, the key, then the door.
    void CheckWays(const TileGrid& g, const std::string& when)
    {
        const std::vector<Cell> starts = HeroStartCells(g, facts_.heroX, facts_.heroY);
        if (starts.empty()) return;
        World world(g);
        Search all(world, givers_, takers_, {});
        all.Run(WithWand(starts, facts_.wand));
        for (const Placed& p : items_) {
            if (level_ == 45 && p.code == 34) continue;  // the finale's coins rain down from above
            if (!all.reach.Touch(p.cell)) Problem(Named(p) + " cannot be reached" + when);
        }
        for (const DirectItem& d : facts_.directItems) {
            const std::vector<Cell> cells = TouchCells(d.x, d.y, d.w, d.h);
            if (std::none_of(cells.begin(), cells.end(), [&](Cell c) { return all.reach.Touch(c); }))
                Problem(std::string("the ") + d.name + " at (" + std::to_string(d.x) + ", " + std::to_string(d.y) +
                        ") cannot be reached" + when);
        }
        CheckLegs(world, starts, Legs(), when);
    }

    struct Leg {
        std::vector<Cell> targets;
        std::string failure;
    };

    // What must be touched one after the other to win: the key, then a door; in the final
    // level the door, then the door again where the treasure moves it.
    std::vector<Leg> Legs() const
    {
        std::vector<Cell> keys, doors;
        for (const Placed& p : items_) {
            if (p.code == 31) keys.push_back(p.cell);
            if (p.code == 30) doors.push_back(p.cell);
        }
        if (level_ == 45)
            return {{doors, "the door cannot be reached"},
                    {TouchCells(650, 520, 42, 40),
                     "the moved door at (650, 520) cannot be reached after the treasure"}};
        return {{keys, "the key cannot be reached"}, {doors, "no door can be reached after taking the key"}};
    }

    // Runs the legs from the given states; returns the index of the first leg that fails, or
    // the number of legs when the level is won. `seen`, when given, collects the states met
    // before each leg's target (leg index, state).
    std::size_t RunLegs(World& world, std::vector<HeroState> states, const std::vector<Leg>& legs, std::size_t first,
                        std::vector<std::pair<std::size_t, HeroState>>* seen) const
    {
        for (std::size_t i = first; i < legs.size(); ++i) {
            Search leg(world, givers_, takers_, legs[i].targets);
            leg.avoided = avoided_;
            leg.Run(states);
            if (seen)
                for (const HeroState& s : leg.visited) seen->push_back({i, s});
            if (leg.afterTarget.empty()) return i;
            states = leg.afterTarget;
        }
        return legs.size();
    }

    // The level must be winnable from the start, and from every place the hero can get to on
    // the way: no pit he cannot climb out of before the job is done.
    void CheckLegs(World& world, const std::vector<Cell>& starts, const std::vector<Leg>& legs, const std::string& when)
    {
        std::vector<std::pair<std::size_t, HeroState>> seen;
        const std::size_t failed = RunLegs(world, WithWand(starts, facts_.wand), legs, 0, &seen);
        if (failed < legs.size()) {
            Problem(legs[failed].failure + when);
            return;
        }
        std::vector<Cell> stuck;
        // Only the places on the grid as built: after each broken stone the check would cost as
        // much again.
        for (const auto& [leg, state] : seen)
            if (state.layer == 0 && !Contains(stuck, state.cell) &&
                RunLegs(world, {state}, legs, leg, nullptr) < legs.size())
                stuck.push_back(state.cell);
        if (!stuck.empty()) {
            std::string where;
            for (std::size_t k = 0; k < stuck.size() && k < 4; ++k) where += (k ? ", " : "") + At(stuck[k]);
            Problem("Tromsel can get stuck where the level cannot be finished any more: " + where +
                    (stuck.size() > 4 ? " and " + std::to_string(stuck.size() - 4) + " more" : "") + when);
        }
    }

    // The figures restarted at the chest in the final level need the statuses they are sent
    // off in.
    void CheckFinale()
    {
        static const std::vector<int> kNeed[10] = {
            {},           {5, 6},        {7, 8, 9, 10}, {5, 6},        {7, 8, 9, 10},
            {3, 4, 5, 6}, {7, 8, 9, 10}, {7, 8, 9, 10}, {7, 8, 9, 10}, {7, 8, 9, 10}};
        for (std::size_t slot = 1; slot < 10 && slot < monsters_.size(); ++slot) {
            const std::vector<int>& has = MovingStatuses(monsters_[slot].code);
            for (int status : kNeed[slot])
                if (std::find(has.begin(), has.end(), status) == has.end())
                    Problem(Named(monsters_[slot]) + " is restarted at the chest in slot " + std::to_string(slot) +
                            " but has no picture for status " + std::to_string(status));
        }
    }

    // The moving statuses each monster kind has pictures for.
    static const std::vector<int>& MovingStatuses(int code)
    {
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
    const LevelCells& cells_;
    const LevelFacts& facts_;
    TileGrid grid_;
    std::vector<Placed> items_, monsters_;
    std::vector<Cell> givers_, takers_;
    std::vector<Cell> starts_;
    std::vector<Cell> avoided_;
    LevelCheckResult result_;
};

}  // namespace

LevelCheckResult CheckLevel(int level, const LevelCells& cells, const LevelFacts& facts)
{
    return Checker(level, cells, facts).Run();
}

bool WinnableAvoiding(int level, const LevelCells& cells, const LevelFacts& facts, int code)
{
    return Checker(level, cells, facts).WinsAvoiding(code);
}

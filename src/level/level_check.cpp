#include "level/level_check.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <memory>

#include "level/level_file.h"
#include "platform/language.h"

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
    Search(World& w, const WandItems& items, std::vector<Cell> aims, std::vector<Cell> avoid = {})
        : world(w), wandItems(items), targets(std::move(aims)), avoided(std::move(avoid))
    {
    }

    World& world;
    const WandItems& wandItems;
    std::vector<Cell> targets;
    std::vector<Cell> avoided;  // cells the hero's body must not pass through
    Reach reach{};
    std::vector<HeroState> afterTarget;  // where he is when he touches a target, after Run
    std::vector<HeroState> visited;      // every standing state met before, after Run

    // Where the move through the touched cells leaves him (the wand given or taken on the way):
    // false when it passes an avoided cell; `hits` when it touches a target.
    bool Arrive(HeroState& s, const std::vector<Cell>& touched, bool& hits)
    {
        if (Contains(avoided, s.cell) ||
            std::any_of(touched.begin(), touched.end(), [&](Cell c) { return Contains(avoided, c); }))
            return false;
        for (Cell c : touched) {
            if (c.x < -1 || c.x > 20 || c.y < -2 || c.y > 19) continue;
            reach.touched[c.y + 2][c.x + 1] = true;
            if (Contains(wandItems.takers, c)) s.wand = false;
            if (Contains(wandItems.givers, c)) s.wand = true;
        }
        hits = std::any_of(touched.begin(), touched.end(), [&](Cell c) { return Contains(targets, c); });
        return true;
    }

    // Every move from a standing state: each(state after it, cells passed).
    template <typename Each>
    void Moves(const HeroState& s, Each&& each)
    {
        for (const Move& m : world.Table(s.layer).From(s.cell, s.wand))
            each(HeroState{m.to, s.wand, s.layer}, m.touched);
        const Cell over{s.cell.x, s.cell.y - 1};
        if (s.layer == 0 && Bumpable(world.Grid(0), over.x, over.y))  // his head breaks it
            each(HeroState{s.cell, s.wand, world.Broken(over)}, std::vector<Cell>{});
    }

    std::size_t Mark(const HeroState& s) const
    {
        return ((s.layer * 22 + s.cell.y + 2) * 22 + s.cell.x + 1) * 2 + s.wand;
    }
    std::size_t Marks() const { return world.Layers() * 22 * 22 * 2; }

    void Run(const std::vector<HeroState>& starts)
    {
        std::vector<bool> seen;
        auto visit = [&](HeroState s, const std::vector<Cell>& touched) {
            bool hits = false;
            if (!Arrive(s, touched, hits)) return;
            if (hits) {
                afterTarget.push_back(s);  // the next leg goes on from here
                return;
            }
            const std::size_t mark = Mark(s);
            if (seen.size() <= mark) seen.resize(Marks());
            if (seen[mark]) return;
            seen[mark] = true;
            reach.standing[s.cell.y + 2][s.cell.x + 1] = true;
            visited.push_back(s);
        };
        for (const HeroState& s : starts) visit(s, {s.cell});
        for (std::size_t i = 0; i < visited.size(); ++i) Moves(HeroState(visited[i]), visit);
    }
};

std::vector<HeroState> WithWand(const std::vector<Cell>& cells, bool wand)
{
    std::vector<HeroState> out;
    for (Cell c : cells) out.push_back({c, wand});
    return out;
}

}  // namespace

Reach HeroReach(const TileGrid& grid, const std::vector<Cell>& starts, bool wand, const WandItems& wandItems)
{
    World world(grid);
    Search search(world, wandItems, {});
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

// --- A layout read for the check ------------------------------------------------------------

bool IsItemCode(int code) { return code >= 30 && code <= 49; }
bool IsMonsterCode(int code) { return code >= 50 && code <= 72; }

namespace {

bool IsTileCode(int code) { return (code >= 0 && code <= 9) || code == 13; }
bool IsMoney(int code) { return code == 32 || code == 33 || code == 34 || code == 44; }
bool TakesTwoSlots(int code) { return code == 47 || code == 48; }  // the big key and the big lock
bool EatsStones(int code) { return code == 51 || code == 62 || code == 72; }

// A monster that breaks the stones it meets, and the line it eats into the map over time.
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

}  // namespace

LevelPlan::LevelPlan(const LevelCells& layout, int x, int y, bool carriesWand, int firstItemSlot)
    : cells(layout), heroX(x), heroY(y), wand(carriesWand), grid(BuildTileGrid(layout)), itemSlots(firstItemSlot)
{
    for (int cy = 0; cy <= 13; ++cy)
        for (int cx = 2; cx <= 17; ++cx) {
            const Cell c{cx, cy};
            const int k = Code(c);
            if (k == 41 || k == 45) wandItems.givers.push_back(c);
            if (k == 42) wandItems.takers.push_back(c);
            if (IsItemCode(k)) {
                items.push_back({k, c, itemSlots});
                itemSlots += TakesTwoSlots(k) ? 2 : 1;
            } else if (IsMonsterCode(k)) {
                monsters.push_back({k, c, static_cast<int>(monsters.size())});
            } else if (!IsTileCode(k)) {
                strange.push_back({k, c, 0});
            }
        }
}

bool LevelPlan::StonesEaten() const
{
    return std::any_of(monsters.begin(), monsters.end(), [](const Placed& m) { return EatsStones(m.code); });
}

TileGrid LevelPlan::EatenGrid() const
{
    TileGrid eaten = grid;
    for (const Placed& m : monsters) EatStones(eaten, m);
    return eaten;
}

// --- Winning --------------------------------------------------------------------------------

HeroLegs KeyThenDoor(const LevelPlan& plan)
{
    HeroLegs legs(2);
    for (const Placed& p : plan.items) {
        if (p.code == 31) legs[0].push_back(p.cell);
        if (p.code == 30) legs[1].push_back(p.cell);
    }
    return legs;
}

HeroWays FindHeroWays(const LevelPlan& plan, const TileGrid& grid, const HeroLegs& legs,
                      const std::vector<Cell>& avoided, bool withStuck)
{
    const std::vector<Cell> starts = HeroStartCells(grid, plan.heroX, plan.heroY);
    if (starts.empty()) return {0, {}};
    World world(grid);
    std::deque<Search> searches;
    std::vector<HeroState> states = WithWand(starts, plan.wand);
    for (const std::vector<Cell>& targets : legs) {
        Search& leg = searches.emplace_back(world, plan.wandItems, targets, avoided);
        leg.Run(states);
        if (leg.afterTarget.empty()) return {searches.size() - 1, {}};
        states = leg.afterTarget;
    }
    HeroWays ways{legs.size(), {}};
    if (!withStuck) return ways;
    // The level must be winnable from every place he can get to on the way, too: no pit he
    // cannot climb out of before the job is done. Leg by leg from the last, the states he wins
    // from are those with a move to a win: the ones whose move ends the leg where the next one
    // is won, and back from them along the moves.
    std::vector<std::vector<bool>> wins(legs.size());
    // Whether he wins when leg i begins in state s (touching a target at once ends it, too).
    auto winsFrom = [&](auto& self, std::size_t i, HeroState s) -> bool {
        if (i == legs.size()) return true;
        bool hits = false;
        if (!searches[i].Arrive(s, {s.cell}, hits)) return false;
        if (hits) return self(self, i + 1, s);
        const std::size_t mark = searches[i].Mark(s);
        return mark < wins[i].size() && wins[i][mark];
    };
    for (std::size_t i = legs.size(); i-- > 0;) {
        Search& leg = searches[i];
        std::vector<std::size_t> at(leg.Marks(), 0);  // mark -> place in visited, from 1
        for (std::size_t k = 0; k < leg.visited.size(); ++k) at[leg.Mark(leg.visited[k])] = k + 1;
        std::vector<std::vector<std::size_t>> from(leg.visited.size());  // the states with a move to each
        std::vector<std::size_t> won;
        for (std::size_t k = 0; k < leg.visited.size(); ++k) {
            bool ends = false;
            leg.Moves(leg.visited[k], [&](HeroState s, const std::vector<Cell>& touched) {
                bool hits = false;
                if (!leg.Arrive(s, touched, hits)) return;
                if (hits)
                    ends = ends || winsFrom(winsFrom, i + 1, s);
                else if (const std::size_t mark = leg.Mark(s); mark < at.size() && at[mark])
                    from[at[mark] - 1].push_back(k);
            });
            if (ends) won.push_back(k);
        }
        wins[i].assign(leg.Marks(), false);
        for (std::size_t k : won) wins[i][leg.Mark(leg.visited[k])] = true;
        for (std::size_t n = 0; n < won.size(); ++n)
            for (std::size_t k : from[won[n]])
                if (!wins[i][leg.Mark(leg.visited[k])]) {
                    wins[i][leg.Mark(leg.visited[k])] = true;
                    won.push_back(k);
                }
    }
    // Only the places on the grid as built are named: a stone his head breaks changes the map.
    for (std::size_t i = 0; i < legs.size(); ++i)
        for (const HeroState& s : searches[i].visited)
            if (s.layer == 0 && !wins[i][searches[i].Mark(s)] && !Contains(ways.stuck, s.cell))
                ways.stuck.push_back(s.cell);
    return ways;
}

// --- The findings ---------------------------------------------------------------------------

namespace {

bool SameFinding(const LevelFinding& a, const LevelFinding& b)
{
    return a.kind == b.kind && a.code == b.code && a.cell == b.cell && a.count == b.count && a.leg == b.leg &&
           a.fault == b.fault && a.cells == b.cells;
}

class LayoutChecker {
public:
    LayoutChecker(const LevelPlan& plan, const HeroLegs& legs) : plan_(plan), legs_(legs) {}

    std::vector<LevelFinding> Run()
    {
        for (const Placed& p : plan_.strange) Add({.kind = LevelFinding::StrangeCode, .code = p.code, .cell = p.cell});
        CheckSlots();
        CheckStart();
        CheckMonsters();
        CheckWays(plan_.grid, false);
        if (plan_.StonesEaten()) CheckWays(plan_.EatenGrid(), true);
        return findings_;
    }

private:
    void Add(LevelFinding f)
    {
        const bool known = std::any_of(findings_.begin(), findings_.end(),
                                       [&](const LevelFinding& k) { return SameFinding(k, f); });
        if (!known) findings_.push_back(std::move(f));
    }

    void CheckSlots()
    {
        for (const Placed& p : plan_.items)
            if (p.slot >= 10 && !IsMoney(p.code))
                Add({.kind = LevelFinding::NotMoney, .code = p.code, .cell = p.cell, .count = p.slot});
        if (plan_.itemSlots > 20) Add({.kind = LevelFinding::TooManySlots, .count = plan_.itemSlots});
        const int figures = static_cast<int>(plan_.monsters.size());
        if (figures > 10) Add({.kind = LevelFinding::TooManyMonsters, .count = figures});
    }

    void CheckStart()
    {
        const std::vector<Cell> starts = HeroStartCells(plan_.grid, plan_.heroX, plan_.heroY);
        if (starts.empty()) {
            Add({.kind = LevelFinding::StartInStones});
            return;
        }
        const Cell first{plan_.heroX / 40, plan_.heroY / 40};
        for (Cell c : starts)
            for (Cell body : {c, first})
                if (plan_.Code(body) != 0)
                    Add({.kind = LevelFinding::StartTaken, .code = plan_.Code(body), .cell = body});
    }

    bool Free(Cell c) const { return plan_.grid.At(c.x, c.y) == 0; }
    bool Floor(Cell c) const { return plan_.grid.At(c.x, c.y) != 0; }  // monsters stand on items too
    bool Stone(Cell c) const { return plan_.grid.At(c.x, c.y) > 0; }

    void CheckMonsters()
    {
        for (const Placed& m : plan_.monsters) {
            const Cell c = m.cell;
            const Cell up{c.x, c.y - 1}, down{c.x, c.y + 1}, left{c.x - 1, c.y}, right{c.x + 1, c.y};
            auto need = [&](bool ok, MonsterFault fault) {
                if (!ok) Add({.kind = LevelFinding::MonsterMisplaced, .code = m.code, .cell = c, .fault = fault});
            };
            switch (m.code) {
                case 50:  // the walkers
                case 53:
                case 61:
                case 62:
                    need(Floor(down), MonsterFault::NoFloor);
                    need(Free(left) || Free(right), MonsterFault::NoRoom);
                    break;
                case 51:  // flying left and right
                case 52: need(Free(left) || Free(right), MonsterFault::NoRoom); break;
                case 55:  // up and down
                case 59: need(Free(up) || Free(down), MonsterFault::NoRoom); break;
                case 65:  // rising from its start
                case 72: need(Free(up), MonsterFault::NoRoom); break;
                case 54:  // bouncing diagonally
                case 64:
                case 69:
                    need(Free({c.x - 1, c.y - 1}) || Free({c.x + 1, c.y - 1}) || Free({c.x - 1, c.y + 1}) ||
                             Free({c.x + 1, c.y + 1}),
                         MonsterFault::NoRoom);
                    break;
                case 56: need(Free(up) || Free(down) || Free(left) || Free(right), MonsterFault::NoRoom); break;
                case 57:  // standing still
                case 60: need(Floor(down), MonsterFault::NoFloor); break;
                case 58: need(Free(down), MonsterFault::NoRoom); break;  // dripping down
                case 63:                                                 // four cells wide
                    for (int k = 1; k < 4; ++k) need(!Stone({c.x + k, c.y}), MonsterFault::IntoStones);
                    break;
                case 70:  // three cells wide, on the floor
                    for (int k = 0; k < 3; ++k) {
                        need(!Stone({c.x + k, c.y}), MonsterFault::IntoStones);
                        need(Stone({c.x + k, c.y + 1}), MonsterFault::NoFloor);
                    }
                    break;
                case 71: need(Stone(up), MonsterFault::NoStoneAbove); break;
                default: break;
            }
        }
    }

    // Where the hero can go on this grid: every item, then the legs to the win.
    void CheckWays(const TileGrid& g, bool eaten)
    {
        const std::vector<Cell> starts = HeroStartCells(g, plan_.heroX, plan_.heroY);
        if (starts.empty()) return;
        const Reach reach = HeroReach(g, starts, plan_.wand, plan_.wandItems);
        for (const Placed& p : plan_.items)
            if (!reach.Touch(p.cell))
                Add({.kind = LevelFinding::ItemUnreachable, .code = p.code, .cell = p.cell, .eaten = eaten});
        for (std::size_t leg = 0; leg < legs_.size(); ++leg)
            if (legs_[leg].empty()) {
                Add({.kind = LevelFinding::NoLegTarget, .leg = leg});
                return;
            }
        const HeroWays ways = FindHeroWays(plan_, g, legs_, {}, true);
        if (ways.failedLeg < legs_.size())
            Add({.kind = LevelFinding::LegUnreachable, .leg = ways.failedLeg, .eaten = eaten});
        else if (!ways.stuck.empty())
            Add({.kind = LevelFinding::Stuck, .cells = ways.stuck, .eaten = eaten});
    }

    const LevelPlan& plan_;
    const HeroLegs& legs_;
    std::vector<LevelFinding> findings_;
};

}  // namespace

std::vector<LevelFinding> CheckLayout(const LevelPlan& plan, const HeroLegs& legs)
{
    return LayoutChecker(plan, legs).Run();
}

// --- A player's level -----------------------------------------------------------------------

namespace {

// What the player calls a layout's item or monster, with its article.
const char* ThingName(int code)
{
    static const char* const kItems[] = {N_("die Tür"),           N_("der Schlüssel"),
                                         N_("der Diamant"),       N_("die Vase"),
                                         N_("die Münze"),         N_("die kleine Energie"),
                                         N_("der Durchblick"),    N_("der Speicherpunkt"),
                                         N_("das Gift"),          N_("die Uhr"),
                                         N_("der Feuerball"),     N_("die Schimmerkeule"),
                                         N_("die Keulenfalle"),   N_("das Gift"),
                                         N_("der Geldsack"),      N_("die leuchtende Schimmerkeule"),
                                         N_("die Überraschung"),  N_("der große Schlüssel"),
                                         N_("das große Schloss"), N_("der Eingang zum Bonuslevel")};
    static const char* const kMonsters[] = {N_("der Frosch"),
                                            N_("die Fledermaus"),
                                            N_("die Mücke"),
                                            N_("die laufende Spinne"),
                                            N_("der hüpfende Geist"),
                                            N_("die Blase"),
                                            N_("das Auge"),
                                            N_("das Feuer"),
                                            N_("der grüne Tropfen"),
                                            N_("die Spinne"),
                                            N_("der Dampf"),
                                            N_("das Gespenst"),
                                            N_("der Wirbelsturm"),
                                            N_("die Säure"),
                                            N_("der Blitz"),
                                            N_("die Blase aus Welt 2"),
                                            N_("der Dampf nach links"),
                                            N_("der Dampf nach rechts"),
                                            N_("der Dampf aus Welt 2"),
                                            N_("der Todesgeist"),
                                            N_("die Stachelreihe"),
                                            N_("der Tropfstein"),
                                            N_("der Geist aus Welt 3")};
    if (IsItemCode(code)) return _(kItems[code - 30]);
    if (IsMonsterCode(code)) return _(kMonsters[code - 50]);
    return "";
}

// At the start of a sentence.
std::string Capitalized(std::string text)
{
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Columns and rows as the player counts them: from 1, the play field's top left.
int Column(Cell c) { return c.x - 1; }
int Row(Cell c) { return c.y + 1; }

// A sentence about the thing in a cell, named first.
std::string AboutThing(const char* format, const LevelFinding& f)
{
    return platform_sentence(format, Capitalized(ThingName(f.code)).c_str(), Column(f.cell), Row(f.cell));
}

std::string MonsterFaultText(const LevelFinding& f)
{
    switch (f.fault) {
        case MonsterFault::NoFloor: return AboutThing(_("%s (Spalte %d, Zeile %d) hat keinen Boden unter sich."), f);
        case MonsterFault::NoRoom:
            return AboutThing(_("%s (Spalte %d, Zeile %d) ist von Steinen eingeschlossen und kann sich nicht bewegen."),
                              f);
        case MonsterFault::IntoStones:
            return AboutThing(_("%s (Spalte %d, Zeile %d) ist breiter als ein Feld und steckt in den Steinen daneben."),
                              f);
        case MonsterFault::NoStoneAbove: return AboutThing(_("%s (Spalte %d, Zeile %d) hängt an keinem Stein."), f);
    }
    return {};
}

// The finding as the player reads it; empty for what the key and door legs already say.
std::string WarningText(const LevelFinding& f)
{
    switch (f.kind) {
        case LevelFinding::StrangeCode:
            return platform_sentence(_("In Spalte %d, Zeile %d steht etwas Unbekanntes (Code %d)."), Column(f.cell),
                                     Row(f.cell), f.code);
        case LevelFinding::StartInStones:
            return _("Tromsels Startplatz liegt in den Steinen: dort kann er nicht stehen.");
        case LevelFinding::StartTaken:
            return platform_sentence(_("Auf Tromsels Startplatz (Spalte %d, Zeile %d) befindet sich schon %s."),
                                     Column(f.cell), Row(f.cell), ThingName(f.code));
        case LevelFinding::TooManyMonsters:
            return platform_sentence(
                _("Der Level hat %d Monster, aber nur die ersten zehn (Zeile für Zeile von oben gezählt) "
                  "bewegen sich und sind zu sehen."),
                f.count);
        case LevelFinding::TooManySlots:
            return platform_sentence(
                _("Zu viele Gegenstände: sie brauchen %d Plätze, es gibt nur 20 (der große Schlüssel und "
                  "das große Schloss brauchen je zwei)."),
                f.count);
        case LevelFinding::NotMoney:
            return AboutThing(_("%s (Spalte %d, Zeile %d) kann verschwinden: nach den ersten zehn Gegenständen (Zeile "
                                "für Zeile von oben gezählt) ist nur Geld sicher."),
                              f);
        case LevelFinding::MonsterMisplaced: return MonsterFaultText(f);
        case LevelFinding::NoLegTarget:
            return f.leg == 0 ? _("Der Level hat keinen Schlüssel.") : _("Der Level hat keine Tür.");
        case LevelFinding::LegUnreachable:
            return f.leg == 0 ? _("Vom Start aus ist kein Schlüssel zu erreichen.")
                              : _("Nach dem Schlüssel ist keine Tür mehr zu erreichen.");
        case LevelFinding::ItemUnreachable:
            if (f.code == 30 || f.code == 31) return {};
            return AboutThing(_("%s (Spalte %d, Zeile %d) ist nicht zu erreichen."), f);
        case LevelFinding::Stuck:
            return platform_sentence(
                _("Bei Spalte %d, Zeile %d sitzt Tromsel fest: von dort ist der Level nicht mehr zu "
                  "schaffen."),
                Column(f.cells[0]), Row(f.cells[0]));
    }
    return {};
}

}  // namespace

std::vector<std::string> LevelFileWarnings(const LevelFile& level)
{
    // A player's level has no record: the hero carries the wand from the start.
    const LevelPlan plan(level.cells, level.heroX, level.heroY, true);
    std::vector<std::string> warnings;
    for (const LevelFinding& f : CheckLayout(plan, KeyThenDoor(plan))) {
        std::string text = WarningText(f);
        if (text.empty()) continue;
        if (f.eaten)
            text = platform_sentence(_("Sobald sich die Monster durch die Steine gefressen haben: %s"), text.c_str());
        if (std::find(warnings.begin(), warnings.end(), text) == warnings.end()) warnings.push_back(std::move(text));
    }
    return warnings;
}

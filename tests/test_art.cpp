// The built picture set against the catalogue: every path the game opens exists, decodes,
// is cut into whole frames of its load size and holds the frames the game asks for.
#include "harness_run.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Ground {
    Sprite,  // transparent around the figure
    Opaque,  // a full backdrop: every pixel opaque
};

struct PictureFact {
    const char* path;
    int frameW, frameH;
    int mustHold;        // frames the game's animations need
    int firstDrawn = 0;  // frames before it are never drawn (the stones' empty cell)
    Ground ground = Ground::Sprite;
    int maxFrames = 0;  // 0 = spare frames allowed
};

void PrintTo(const PictureFact& fact, std::ostream* os) { *os << fact.path; }

constexpr Ground kOpaque = Ground::Opaque;
constexpr Ground kSprite = Ground::Sprite;

const PictureFact kPictures[] = {
    // HUD and loading banner
    {"bilder/oberbild.png", 800, 600, 1},
    {"bilder/oberbild_BigKey_43x130.png", 43, 130, 5},
    {"bilder/tromsel_energie.png", 18, 100, 1},
    {"bilder/Zahlen_21x23.png", 21, 23, 10},
    {"bilder/Loading_320x50.png", 320, 50, 4},
    {"bilder/tromsel_schuss.png", 16, 16, 1},
    // The hero: frame 48 must exist even though it is never shown
    {"bilder/tromsel_walk.png", 37, 37, 49},
    {"bilder/tromsel_walk_nozauber.png", 37, 37, 49},
    {"bilder/tromsel_walk_Licht.png", 37, 37, 49},
    // Effects
    {"bilder/effekt_wolke.png", 36, 33, 12},
    {"bilder/effekt_zahlen1_30x20.png", 30, 20, 10},
    {"bilder/effekt_zahlen2_30x20.png", 30, 20, 10},
    {"bilder/effekt_zahlen3_30x20.png", 30, 20, 10},
    {"bilder/effekt_zahlen5_30x20.png", 30, 20, 10},
    {"bilder/effekt_stern_40x40.png", 40, 40, 7},
    {"bilder/effekt_stern_80x80.png", 80, 80, 8},
    {"bilder/effekt_steinweg_40x40.png", 40, 40, 24},
    {"bilder/effekt_Licht_40x40.png", 40, 40, 7},  // the lamp; same file as the switch
    // Items
    {"bilder/Bouns_tur_42x40.png", 42, 40, 7},
    {"bilder/Bouns_Key_40x40.png", 40, 40, 16},
    {"bilder/Bouns_Diamant.png", 16, 16, 3},
    {"bilder/Bouns_Diamant2.png", 16, 16, 3},
    {"bilder/Bouns_Vase_40x40.png", 40, 40, 6},
    {"bilder/Bouns_Münze_30x30.png", 30, 30, 16},
    {"bilder/Bouns_Energie_32x32.png", 32, 32, 4},
    {"bilder/Bouns_trans_32x32.png", 32, 32, 4},
    {"bilder/Bouns_Save_40x40.png", 40, 40, 9},
    {"bilder/Bouns_Gift_20x40.png", 20, 40, 3},
    {"bilder/Bouns_Time_40x40.png", 40, 40, 19},
    {"bilder/Bouns_Feuerball_25x35.png", 25, 35, 14},
    {"bilder/Bouns_Zauberstab_20x20.png", 20, 20, 14},
    {"bilder/Bouns_Sack_40x40.png", 40, 40, 9},
    {"bilder/Bouns_was_40x40.png", 40, 40, 6},
    {"bilder/Bouns_BigKey_40x40.png", 40, 40, 16},
    {"bilder/Bouns_BigSchloss_40x40.png", 40, 40, 16},
    {"bilder/Bouns_Energie_40x40.png", 40, 40, 16},
    {"bilder/Bouns_BLevel_23x31.png", 23, 31, 4},
    {"bilder/Effekt_Licht_40x40.png", 40, 40, 7},
    // Monsters and figures
    {"bilder/Monster_Frosch_40x30.png", 40, 30, 36},
    {"bilder/Monster_Fledermaus_40x40.png", 40, 40, 28},
    {"bilder/Monster_Mücke_40x35.png", 40, 35, 18},
    {"bilder/Monster_Spinne2_40x40.png", 40, 40, 18},
    {"bilder/Monster_Geist2_40x40.png", 40, 40, 3},
    {"bilder/Monster_Blase_40x40.png", 40, 40, 1},
    {"bilder/Monster_Auge_19x19.png", 19, 19, 32},
    {"bilder/Monster_Feuer_40x40.png", 40, 40, 3},
    {"bilder/Monster_Tropfengrun_17x20.png", 17, 20, 9},
    {"bilder/Monster_Spinne_40x40.png", 40, 40, 8},
    {"bilder/Monster_dampf_40x40.png", 40, 40, 9},
    {"bilder/Monster_dampfl_40x40.png", 40, 40, 9},
    {"bilder/Monster_dampfr_40x40.png", 40, 40, 9},
    {"bilder/Monster_Geist_40x40.png", 40, 40, 9},
    {"bilder/Monster_Tornardo.png", 40, 40, 8},
    {"bilder/Monster_Spinne_130x130.png", 130, 130, 4},
    {"bilder/Monster_Feuerball_35x35.png", 35, 35, 15},
    // Decorations of levels 1 and 40
    {"bilder/effekt_Schale_20x10.png", 20, 10, 2},
    {"bilder/effekt_Blatt_25x25.png", 25, 25, 3},
    {"bilder/Monster_Feuer_20x30.png", 20, 30, 5},
    // Stones and backgrounds of world 1 and level 40
    {"bilder/steine.png", 40, 40, 20, 1},
    {"bilder/hintergrund_welt1.png", 640, 560, 1, 0, kOpaque},
    {"bilder/hintergrund_welt0.png", 640, 560, 1, 0, kOpaque},
    // World 2 (load sizes, not the sizes in the names)
    {"bilder/welt2/steine2.png", 40, 40, 20, 1},
    {"bilder/welt2/steine3.png", 40, 40, 20, 1},
    {"bilder/welt2/steine4.png", 40, 40, 20, 1},
    {"bilder/welt2/hintergrund_welt2.png", 640, 560, 1, 0, kOpaque},
    {"bilder/welt2/Monster_Säure_160x80.png", 160, 40, 5},
    {"bilder/welt2/Monster_Blitz_40x40.png", 40, 40, 12},
    {"bilder/welt2/Monster_Blase_40x40.png", 40, 40, 9},
    {"bilder/welt2/Monster_Dampf_25x38.png", 25, 38, 5},
    {"bilder/welt2/Monster_blitz_210x135.png", 210, 135, 3},
    {"bilder/welt2/Monster_Maschine_280x280.png", 280, 280, 2},
    {"bilder/welt2/Effekt_Anzeige_32x40.png", 32, 40, 3},
    {"bilder/welt2/Effekt_lampe_300x200.png", 300, 150, 10},
    {"bilder/welt2/Effekt_Kabel_80x80.png", 80, 80, 16},
    {"bilder/welt2/EDing_120x160.png", 120, 160, 2, 0, kSprite, 2},  // counted through: no spares
    {"bilder/welt2/Effekt_Besen_80x80.png", 80, 160, 3},
    {"bilder/welt2/EPlamsa_80x80.png", 80, 40, 2},
    // World 3 and the final level
    {"bilder/welt3/steine.png", 40, 40, 20, 1},
    {"bilder/welt3/hintergrund_Level3.png", 640, 560, 1, 0, kOpaque},
    {"bilder/welt3/Monster_GeistTod_40x50.png", 40, 50, 6},
    {"bilder/welt3/Monster_Spiess_120x20.png", 120, 20, 16},
    {"bilder/welt3/Monster_Tropfstein_40x20.png", 40, 20, 3},
    {"bilder/welt3/Monster_Geist_61x50.png", 61, 50, 14},
    {"bilder/welt3/Effekt_Fackel_28x32.png", 28, 32, 3},
    {"bilder/welt3/Effekt_Säure_20x160.png", 20, 160, 3},
    {"bilder/welt3/Effekt_leuchter_50x65.png", 50, 65, 2},
    {"bilder/welt3/Monster_Nebel_160x40.png", 160, 40, 3},
    {"bilder/welt3/truhe_200x150.png", 200, 150, 7},
    {"bilder/welt3/truhe_200x150_2.png", 200, 150, 4},
    {"bilder/welt3/Gewinn_400x200.png", 400, 200, 2},
    // Bonus levels 41 and 42
    {"bilder/bouns/steine_brausix.png", 40, 40, 20, 1},
    {"bilder/bouns/hintergrund_brausix.jpg", 640, 560, 1, 0, kOpaque},
    {"bilder/bouns/steine_c64.png", 40, 40, 20, 1},
    {"bilder/bouns/hintergrund_c64.png", 640, 560, 1, 0, kOpaque},
    {"bilder/bouns/Bonus_Diamant_29x29.png", 29, 29, 4},
    {"bilder/bouns/Monster_Kugel_40x40.png", 40, 40, 20},
    {"bilder/bouns/effekt_band_120x60.png", 120, 60, 7},
    {"bilder/bouns/effekt_brausix_70x80.png", 70, 80, 19},
    // World map
    {"bilder/LoadLevel/Ladelevel_800x600.png", 800, 600, 1, 0, kOpaque},
    {"bilder/LoadLevel/tromselwalk_20x20.png", 20, 20, 24},
    {"bilder/LoadLevel/Levelblack_90x40.png", 90, 40, 3},
    // Menu, info and game over
    {"bilder/menu/titelbild.png", 800, 600, 1},
    {"bilder/menu/titel_spotlight.png", 800, 600, 2},
    {"bilder/menu/Intro_Hintergrund_800x600.png", 800, 600, 2, 0, kOpaque},
    // Intro and ending
    {"bilder/Intro/spielzeugland1.png", 800, 800, 1, 0, kOpaque},
    {"bilder/Intro/ppl_dance1.png", 100, 100, 2},
    {"bilder/Intro/Schlosslayer1.png", 800, 530, 1},
    {"bilder/Intro/Keller1.png", 800, 1067, 1, 0, kOpaque},
    {"bilder/Intro/Keller21.png", 800, 600, 1, 0, kOpaque},
    {"bilder/Intro/Keller31.png", 800, 600, 1, 0, kOpaque},
    {"bilder/Intro/Draussen1.png", 800, 600, 1, 0, kOpaque},
    {"bilder/Intro/Draussen_tromsel1.png", 305, 242, 1},
    {"bilder/Intro/introtext.png", 800, 100, 6},
    {"bilder/Intro/extro.png", 800, 600, 1, 0, kOpaque},
    {"bilder/Intro/extrotext.png", 600, 100, 8},
};

std::string folded(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The game's lookup: exact path first, else each component matched without case.
fs::path resolve(const std::string& relative)
{
    fs::path at = TROMSEL_DATA_DIR;
    for (const fs::path& part : fs::u8path(relative)) {
        fs::path exact = at / part;
        if (!fs::exists(exact) && fs::is_directory(at)) {
            for (const fs::directory_entry& e : fs::directory_iterator(at))
                if (folded(e.path().filename().string()) == folded(part.string())) exact = e.path();
        }
        at = exact;
    }
    return at;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadArgb(const fs::path& file)
{
    SurfacePtr raw(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!raw) return {nullptr, SDL_FreeSurface};
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
}

Uint32 pixel(const SDL_Surface* s, int x, int y)
{
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

int alphaAt(const SDL_Surface* s, int x, int y) { return static_cast<int>(pixel(s, x, y) >> 24); }

bool frameHasInk(const SDL_Surface* s, int fx, int fy, int fw, int fh)
{
    for (int y = fy; y < fy + fh; ++y)
        for (int x = fx; x < fx + fw; ++x)
            if (alphaAt(s, x, y) > 0) return true;
    return false;
}

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};

class PictureTest : public ArtTest, public ::testing::WithParamInterface<PictureFact> {};

TEST_P(PictureTest, ExistsDecodesAndHoldsItsFrames)
{
    const PictureFact& fact = GetParam();
    const fs::path file = resolve(fact.path);
    ASSERT_TRUE(fs::exists(file)) << fact.path << " missing in " << TROMSEL_DATA_DIR;
    const SurfacePtr s = loadArgb(file);
    ASSERT_TRUE(s) << fact.path << ": " << IMG_GetError();

    EXPECT_LE(std::max(s->w, s->h), 1600);
    ASSERT_EQ(s->w % fact.frameW, 0) << fact.path << " width " << s->w;
    ASSERT_EQ(s->h % fact.frameH, 0) << fact.path << " height " << s->h;
    const int columns = s->w / fact.frameW, frames = columns * (s->h / fact.frameH);
    EXPECT_GE(frames, fact.mustHold) << fact.path;
    if (fact.maxFrames) {
        EXPECT_LE(frames, fact.maxFrames) << fact.path;
    }

    // Every frame an animation can ask for is drawn; a forgotten one would flash empty.
    for (int n = fact.firstDrawn; n < std::min(frames, fact.mustHold); ++n)
        EXPECT_TRUE(
            frameHasInk(s.get(), (n % columns) * fact.frameW, (n / columns) * fact.frameH, fact.frameW, fact.frameH))
            << fact.path << " frame " << n << " is empty";
}

// Opaque magenta is the colour key: drawn, it would punch a hole. Backdrops must be opaque
// all over, and (the JPEG above all) hold nothing close to magenta either.
TEST_P(PictureTest, NoColourKeyAndBackdropsOpaque)
{
    const PictureFact& fact = GetParam();
    const SurfacePtr s = loadArgb(resolve(fact.path));
    ASSERT_TRUE(s) << fact.path << " missing or undecodable";
    int magenta = 0, nearMagenta = 0, seeThrough = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = pixel(s.get(), x, y);
            const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (p == 0xFFFF00FFu) ++magenta;
            if (a == 255 && r > 235 && g < 24 && b > 235) ++nearMagenta;
            if (a < 255) ++seeThrough;
        }
    EXPECT_EQ(magenta, 0) << fact.path;
    if (fact.ground == Ground::Opaque) {
        EXPECT_EQ(nearMagenta, 0) << fact.path;
        EXPECT_EQ(seeThrough, 0) << fact.path;
    }
}

// Test names from the picture path, numbered so the two spellings of one file stay apart.
template <class Fact>
std::string pathName(const ::testing::TestParamInfo<Fact>& info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.path; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureTest, ::testing::ValuesIn(kPictures), pathName<PictureFact>);

// The frame picture's windows: where the play field and the energy bar show through it must
// be see-through, where the bar sinks out of sight and where icons sit it must be opaque.
TEST_F(ArtTest, FramePictureWindows)
{
    const SurfacePtr s = loadArgb(resolve("bilder/oberbild.png"));
    ASSERT_TRUE(s);
    struct Area {
        int x0, y0, x1, y1;
        bool clear;
        const char* what;
    } const areas[] = {
        {80, 0, 719, 559, true, "play-field window"}, {29, 101, 46, 200, true, "energy window"},
        {29, 201, 46, 300, false, "energy sink"},     {17, 250, 59, 379, false, "fireball icon"},
        {743, 150, 785, 279, false, "big-key slot"},  {743, 295, 785, 424, false, "big-lock slot"},
        {50, 570, 158, 592, false, "score panel"},
    };
    for (const Area& a : areas) {
        int wrong = 0;
        for (int y = a.y0; y <= a.y1; ++y)
            for (int x = a.x0; x <= a.x1; ++x)
                if (a.clear ? alphaAt(s.get(), x, y) != 0 : alphaAt(s.get(), x, y) != 255) ++wrong;
        EXPECT_EQ(wrong, 0) << a.what;
    }
}

// Figures that must touch an edge of their frame: feet on the floor row, threads and
// cables hanging from the top row, apparatus standing on the bottom row.
enum class Edge { Top, Bottom };

struct EdgeFact {
    const char* path;
    int frameW, frameH;
    int first, last;  // frames that touch
    Edge edge;
};

const EdgeFact kEdges[] = {
    {"bilder/tromsel_walk.png", 37, 37, 0, 15, Edge::Bottom},  // standing and walking
    {"bilder/tromsel_walk_nozauber.png", 37, 37, 0, 15, Edge::Bottom},
    {"bilder/tromsel_walk_Licht.png", 37, 37, 0, 15, Edge::Bottom},
    {"bilder/tromsel_walk.png", 37, 37, 36, 37, Edge::Bottom},  // ducking
    {"bilder/Monster_Frosch_40x30.png", 40, 30, 0, 0, Edge::Bottom},
    {"bilder/Monster_Spinne_40x40.png", 40, 40, 0, 8, Edge::Top},
    {"bilder/Monster_Tropfengrun_17x20.png", 17, 20, 0, 4, Edge::Top},
    {"bilder/Effekt_Licht_40x40.png", 40, 40, 4, 7, Edge::Top},
    {"bilder/welt2/Effekt_lampe_300x200.png", 300, 150, 0, 10, Edge::Top},
    {"bilder/welt3/Monster_Tropfstein_40x20.png", 40, 20, 0, 2, Edge::Top},
    {"bilder/welt2/EDing_120x160.png", 120, 160, 0, 1, Edge::Bottom},
};

void PrintTo(const EdgeFact& fact, std::ostream* os) { *os << fact.path; }

class EdgeTest : public ArtTest, public ::testing::WithParamInterface<EdgeFact> {};

TEST_P(EdgeTest, FigureTouchesItsEdge)
{
    const EdgeFact& fact = GetParam();
    const SurfacePtr s = loadArgb(resolve(fact.path));
    ASSERT_TRUE(s) << fact.path << " missing or undecodable";
    const int columns = s->w / fact.frameW;
    for (int n = fact.first; n <= fact.last; ++n) {
        const int fx = (n % columns) * fact.frameW, fy = (n / columns) * fact.frameH;
        const int y = fact.edge == Edge::Top ? fy : fy + fact.frameH - 1;
        bool solid = false;
        for (int x = fx; x < fx + fact.frameW && !solid; ++x) solid = alphaAt(s.get(), x, y) >= 128;
        EXPECT_TRUE(solid) << fact.path << " frame " << n << " leaves its "
                           << (fact.edge == Edge::Top ? "top" : "bottom") << " row empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Placement, EdgeTest, ::testing::ValuesIn(kEdges), pathName<EdgeFact>);

// The save file shares the picture folder but is the player's: drawing the pictures into a
// folder that holds one keeps it as it was. A folder of its own, so a game played from the
// build tree does not count.
TEST(ArtSet, LeavesTheSaveFileAlone)
{
    const fs::path dir = TestDir("art_save");
    const fs::path save = dir / "bilder" / "saveit.png";
    fs::create_directories(save.parent_path());
    const std::string progress(900, '\x2a');
    std::ofstream(save, std::ios::binary) << progress;
    const std::string draw = "'" TROMSEL_ART "' '" + dir.string() + "' >/dev/null";
    ASSERT_EQ(std::system(draw.c_str()), 0) << draw;
    std::ifstream in(save, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), progress);
    fs::remove_all(dir);  // a whole picture set
}

}  // namespace

// Damaged data: every picture, sound and piece of music in turn missing or cut to half its
// size, and the game played headless from the intro through the menu into level 40. The
// game must not crash, must say what failed, and must go on without the file.
#include "gfx/directx_interface.h"
#include "harness_run.h"
#include "platform/d3dx9.h"
#include "platform/data_files.h"
#include "platform/window_internal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Intro left, new game, one step right onto level 40's node, Enter, a jump and a walk.
constexpr const char* kScript =
    "20 click 400 300\n200 click 200 330\n420 down right\n422 up right\n560 down enter\n562 up enter\n"
    "640 down up\n644 up up\n660 down right\n740 up right\n";
constexpr long long kLevelEntered = 560;
constexpr int kFrames = 800;

// The game's pictures, sounds and music, as paths inside the data folder.
std::vector<std::string> GameFiles()
{
    std::vector<std::string> files;
    const fs::path data = TROMSEL_DATA_DIR;
    for (const char* folder : {"bilder", "Sound", "Musik"}) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(data / folder, ec))
            if (e.is_regular_file() && e.path().filename() != "saveit.png")
                files.push_back(fs::relative(e.path(), data).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Something was played in the level after it was chosen: the level ran.
bool PlayedInLevel(const fs::path& trace)
{
    std::ifstream in(trace);
    for (long long frame; in >> frame;) {
        std::string rest;
        std::getline(in, rest);
        if (frame >= kLevelEntered && rest.rfind(" play ", 0) == 0) return true;
    }
    return false;
}

// Missing, cut to half its size, or a picture of a single pixel (smaller than any frame).
enum class Schaden { Fehlt, Halb, Winzig };

// A linked data folder's file (WritableDataDir) made one of the run's own, cut to half its size.
void CutToHalf(const fs::path& link)
{
    const fs::path original = fs::read_symlink(link);
    fs::remove(link);
    fs::copy_file(original, link);
    fs::resize_file(link, fs::file_size(link) / 2);
}

// A data folder of links to the built one, with the one file damaged (a file of the run's own,
// the built data untouched), and a run of the game on it.
GameRun RunDamaged(const std::string& datei, Schaden schaden, fs::path& trace)
{
    const std::string dir = TestDir("damaged");
    const fs::path data = WritableDataDir(dir);
    const fs::path file = data / datei;
    if (schaden == Schaden::Fehlt) {
        fs::remove(file);
    } else if (schaden == Schaden::Halb) {
        CutToHalf(file);
    } else {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF808080u);
        fs::remove(file);
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }
    std::ofstream(dir + "/in.txt") << kScript;
    trace = fs::path(dir) / "trace.txt";
    return RunGame("--headless --seed 5 --frames " + std::to_string(kFrames) + " --data " + data.string() +
                       " --input " + dir + "/in.txt --sound-trace " + trace.string(),
                   "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
}

class DamagedData : public ::testing::TestWithParam<std::string> {
protected:
    void Check(Schaden schaden)
    {
        SCOPED_TRACE(schaden == Schaden::Fehlt ? "missing" : "cut to half");
        fs::path trace;
        const GameRun run = RunDamaged(GetParam(), schaden, trace);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
        EXPECT_TRUE(PlayedInLevel(trace)) << "level 40 was played on\n" << run.output;
        EXPECT_LE(CountInOutput(run.output, "\"" + GetParam() + "\""), 1u) << "a bad file is named once\n"
                                                                           << run.output;
    }
};

TEST_P(DamagedData, MissingOrCutToHalfTheGameGoesOn)
{
    Check(Schaden::Fehlt);
    Check(Schaden::Halb);
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedData, ::testing::ValuesIn(GameFiles()), TestName);

// A picture that does not load only looks wrong: the key of level 1 cut to half is still
// taken, and the level's solution still wins it.
TEST(DamagedDataRules, LevelOneIsWonWithTheKeysPictureCutShort)
{
    const std::string dir = TestDir("damaged_key");
    CutToHalf(fs::path(WritableDataDir(dir)) / "bilder" / "Bouns_Key_40x40.png");
    const GameRun run = RunGame("--headless --level 1 --frames 20000 --data " + (fs::path(dir) / "data").string() +
                                    " --input " + TROMSEL_TEST_DIR "/solutions/level01.txt",
                                "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
    EXPECT_EQ(run.status, 0) << "won\n" << run.output;
    EXPECT_NE(run.output.find("\"bilder/Bouns_Key_40x40.png\""), std::string::npos) << run.output;
}

// Files the way into level 40 loads (the play field's tiles, the hero, a sound of the level and
// its music): missing or cut to half, each is named once with what went wrong, and an error box
// without a window does not repeat the text its report has just written.
TEST(DamagedDataReport, EachBadFileIsNamedOnce)
{
    const struct {
        const char* datei;
        Schaden schaden;
        const char* meldung;
    } faelle[] = {
        {"bilder/steine.png", Schaden::Fehlt,
         "tromsel: the picture \"bilder/steine.png\" could not be loaded: not found"},
        {"bilder/steine.png", Schaden::Halb, "tromsel: the picture \"bilder/steine.png\" could not be loaded: damaged"},
        {"Sound/Tromsel_spring.wav", Schaden::Fehlt,
         "tromsel: the sound \"Sound/Tromsel_spring.wav\" could not be loaded: not found"},
        {"Sound/Tromsel_spring.wav", Schaden::Halb, nullptr},  // half a sound still plays
        {"Musik/musik_welt1.mp3", Schaden::Fehlt,
         "tromsel: the sound \"musik/musik_welt1.mp3\" could not be loaded: not found"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + (f.schaden == Schaden::Fehlt ? " missing" : " cut to half"));
        fs::path trace;
        const GameRun run = RunDamaged(f.datei, f.schaden, trace);
        EXPECT_EQ(run.status, 0) << run.output;
        if (f.meldung) {
            EXPECT_EQ(CountInOutput(run.output, f.meldung), 1u) << run.output;
        } else {
            EXPECT_EQ(run.output.find(f.datei), std::string::npos) << run.output;
        }
        EXPECT_EQ(run.output.find("[Error] "), std::string::npos) << "the error report is echoed\n" << run.output;
    }
}

// The hero's picture, missing, damaged or too small for one frame, is the one line the run
// writes, and that line names it: the figure set up on it has no frames, and what the game
// would say about each of its states says nothing more.
TEST(DamagedDataReport, ABadHeroPictureIsOneLineNamingIt)
{
    for (Schaden schaden : {Schaden::Fehlt, Schaden::Halb, Schaden::Winzig}) {
        SCOPED_TRACE(schaden == Schaden::Fehlt ? "missing" : schaden == Schaden::Halb ? "cut to half" : "one pixel");
        fs::path trace;
        const GameRun run = RunDamaged("bilder/tromsel_walk.png", schaden, trace);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find("bilder/tromsel_walk.png"), std::string::npos) << run.output;
    }
}

// Pictures whose header lies: a PNG chunk whose length runs past the end of the file (the
// decoder would read on for minutes) and headers claiming sides beyond any texture (the
// decoder would allocate gigabytes) are refused before decoding; intact files still load.
class DamagedPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Dir = TestDir("damaged_pictures");
        fs::create_directories(fs::path(s_Dir) / "bilder");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 60, 90));
        IMG_SavePNG(s, (s_Dir + "/bilder/gut.png").c_str());
        IMG_SaveJPG(s, (s_Dir + "/bilder/gut.jpg").c_str(), 90);
        SDL_SaveBMP(s, (s_Dir + "/bilder/gut.bmp").c_str());
        SDL_FreeSurface(s);
        platform_set_data_dir(s_Dir);
        s_Screen = std::make_unique<ScreenBase>();
        ASSERT_TRUE(s_Screen->b_CreateD3Dobject());
        ASSERT_TRUE(s_Screen->StartFenster(nullptr));
    }
    static void TearDownTestSuite()
    {
        s_Screen.reset();
        platform_set_data_dir("");
    }
    static std::string Bytes(const std::string& name)
    {
        std::ifstream in(s_Dir + "/bilder/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(s_Dir + "/bilder/" + name, std::ios::binary) << bytes;
    }
    static HRESULT Load(const std::string& name)
    {
        IDirect3DTexture9* texture = nullptr;
        D3DXIMAGE_INFO info{};
        const HRESULT hr = D3DXCreateTextureFromFileExA(g_pd3dDevice, ("bilder/" + name).c_str(), D3DX_DEFAULT,
                                                        D3DX_DEFAULT, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
                                                        D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0, &info, nullptr,
                                                        &texture);
        if (texture) texture->Release();
        return hr;
    }
    static std::string s_Dir;
    static std::unique_ptr<ScreenBase> s_Screen;
};

std::string DamagedPicture::s_Dir;
std::unique_ptr<ScreenBase> DamagedPicture::s_Screen;

TEST_F(DamagedPicture, IntactFilesOfEachKindLoad)
{
    for (const char* name : {"gut.png", "gut.jpg", "gut.bmp"}) EXPECT_EQ(Load(name), S_OK) << name;
}

TEST_F(DamagedPicture, ChunkRunningPastTheEndIsRefused)
{
    std::string png = Bytes("gut.png");
    // After the signature (8) and IHDR (25): an ancillary chunk claiming half a megabyte.
    png.insert(33, std::string("\x00\x08\x00\x06"
                               "bKGD\x00\xff\x00\xff\x00\xff",
                               14));
    Write("lang.png", png);
    EXPECT_EQ(Load("lang.png"), D3DXERR_INVALIDDATA);
}

TEST_F(DamagedPicture, HeadersClaimingHugeSidesAreRefused)
{
    struct Fall {
        const char* from;
        std::size_t offset;  // of the side in the header
        std::string side;
    };
    const Fall faelle[] = {
        {"gut.png", 16, std::string("\x00\x01\x86\xa0", 4)},  // width 100000, big-endian
        {"gut.bmp", 18, std::string("\xa0\x86\x01\x00", 4)},  // width 100000, little-endian
        {"gut.bmp", 22, std::string("\x60\x79\xfe\xff", 4)},  // height -100000: top-down
    };
    for (const Fall& f : faelle) {
        std::string bytes = Bytes(f.from);
        bytes.replace(f.offset, f.side.size(), f.side);
        Write("gross.bin", bytes);
        EXPECT_EQ(Load("gross.bin"), D3DXERR_INVALIDDATA) << f.from << " at " << f.offset;
    }
}

// A wrong checksum in a chunk the picture can do without: libpng would warn on stderr and go
// on; the picture loads, and the warning stays with the loader.
TEST_F(DamagedPicture, AChunkWithAWrongChecksumLoadsWithoutAWord)
{
    std::string png = Bytes("gut.png");
    png.insert(33, std::string("\x00\x00\x00\x05"
                               "tEXtab"
                               "\x00"
                               "cd"
                               "\x00\x00\x00\x00",
                               17));
    Write("pruefsumme.png", png);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Load("pruefsumme.png"), S_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The start dialog's picture and the window icon come through the same checked loader as the
// textures: the intact pictures load with their colours, a damaged one is refused.
TEST_F(DamagedPicture, PicturesBesideTheTexturesAreCheckedTheSameWay)
{
    for (const char* name : {"gut.png", "gut.bmp"}) {
        SDL_Surface* s = platform_load_picture((std::string("bilder/") + name).c_str());
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->w, 8);
        EXPECT_EQ(s->h, 4);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(*static_cast<const Uint32*>(s->pixels), s->format, &r, &g, &b, &a);
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{30, 60, 90, 255})) << name;
        SDL_FreeSurface(s);
    }
    std::string png = Bytes("gut.png");
    png.insert(33, std::string("\x00\x08\x00\x06"
                               "bKGD\x00\xff\x00\xff\x00\xff",
                               14));
    Write("lang2.png", png);
    EXPECT_EQ(platform_load_picture("bilder/lang2.png"), nullptr);
}

}  // namespace

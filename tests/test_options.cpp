// The options screen and what it sets: the keymap between the keys and the game, the settings
// file, the volumes of music and effects apart.
#include "harness_run.h"
#include "platform/keymap.h"
#include "platform/settings.h"
#include "screens/optionen_bild.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

bool Says(const std::string& text, const std::string& what) { return CountInOutput(text, what) > 0; }

// The title menu from the intro, then O: the options screen from frame 200 on.
std::string ToOptions(long long& frame)
{
    frame = 210;
    return "10 click 400 300\n200 down o\n201 up o\n";
}

// Runs in a folder of their own, with the settings in settings.ini there.
struct Runs {
    explicit Runs(const std::string& name) : dir(TestDir(name)), data(WritableDataDir(dir)) {}
    GameRun Run(const std::string& script, long long frames, const std::string& more = "") const
    {
        std::ofstream(dir + "/in.txt") << script;
        return RunGame("--headless --seed 3 --frames " + std::to_string(frames) + " --data " + data + " --input " +
                           dir + "/in.txt --settings " + Settings() + " --sound-trace " + dir + "/trace.txt " + more,
                       "XDG_DATA_HOME=" + dir + "/user XDG_CONFIG_HOME=" + dir + "/config");
    }
    std::string Settings() const { return dir + "/settings.ini"; }
    std::string Trace() const { return Read(dir + "/trace.txt"); }
    std::string dir, data;
};

constexpr const char* kJumpSound = "play Sound/Tromsel_spring.wav";

}  // namespace

// ---- the keymap --------------------------------------------------------------------------

TEST(Options, AKeyIsBoundOnlyWhenNoOtherActionAndNotTheGameHasIt)
{
    struct Case {
        InputDevice device;
        Action action;
        int code;
        BindResult result;
        Action holder;
    };
    const Case cases[] = {
        {InputDevice::Keyboard, Action::Jump, SDL_SCANCODE_W, BindResult::Bound, {}},
        {InputDevice::Keyboard, Action::Jump, SDL_SCANCODE_UP, BindResult::Bound, {}},  // its own key again
        {InputDevice::Keyboard, Action::Jump, SDL_SCANCODE_LEFT, BindResult::Taken, Action::WalkLeft},
        {InputDevice::Keyboard, Action::Duck, SDL_SCANCODE_RCTRL, BindResult::Taken, Action::Wand},
        {InputDevice::Keyboard, Action::Shoot, SDL_SCANCODE_P, BindResult::Taken, Action::Pause},
        {InputDevice::Pad, Action::Wand, SDL_CONTROLLER_BUTTON_DPAD_UP, BindResult::Taken, Action::Jump},
        {InputDevice::Pad, Action::Jump, SDL_CONTROLLER_BUTTON_Y, BindResult::Bound, {}},
        {InputDevice::Pad, Action::Pause, SDL_CONTROLLER_BUTTON_GUIDE, BindResult::Reserved, {}},
    };
    for (const Case& c : cases) {
        Keymap map = Keymap::defaults();
        Action holder{};
        EXPECT_EQ(keymap_bind(map, c.device, c.action, c.code, &holder), c.result) << c.code;
        if (c.result == BindResult::Taken) {
            EXPECT_EQ(holder, c.holder) << c.code;
        }
        if (c.result == BindResult::Bound) {
            EXPECT_EQ(map.codes(c.device, c.action), std::vector<int>{c.code});
        } else {
            EXPECT_EQ(map, Keymap::defaults()) << "a refused key changes nothing";
        }
    }
    // Quit, the test mode and its keys, the options, the volume and the desktop's keys stay the game's.
    for (int key :
         {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_S, SDL_SCANCODE_L, SDL_SCANCODE_O, SDL_SCANCODE_M, SDL_SCANCODE_MINUS,
          SDL_SCANCODE_EQUALS, SDL_SCANCODE_F1, SDL_SCANCODE_F7, SDL_SCANCODE_F11, SDL_SCANCODE_F12}) {
        Keymap map = Keymap::defaults();
        EXPECT_EQ(keymap_bind(map, InputDevice::Keyboard, Action::Jump, key), BindResult::Reserved) << key;
    }
}

// The game reads the keys it always read: a bound key arrives as its action's usual key, the
// usual key of a moved action arrives as nothing, the keys of no action as they are.
TEST(Options, ABoundKeyReachesTheGameAsItsActionsUsualKey)
{
    Keymap map = Keymap::defaults();
    for (int key : {SDL_SCANCODE_UP, SDL_SCANCODE_RCTRL, SDL_SCANCODE_W, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE})
        EXPECT_EQ(keymap_game_key(map, key), key) << "the defaults change nothing";
    ASSERT_EQ(keymap_bind(map, InputDevice::Keyboard, Action::Jump, SDL_SCANCODE_SPACE), BindResult::Bound);
    ASSERT_EQ(keymap_bind(map, InputDevice::Keyboard, Action::Duck, SDL_SCANCODE_UP), BindResult::Bound);
    ASSERT_EQ(keymap_bind(map, InputDevice::Keyboard, Action::Wand, SDL_SCANCODE_RCTRL), BindResult::Bound);
    const std::pair<int, int> seen[] = {
        {SDL_SCANCODE_SPACE, SDL_SCANCODE_UP},     // jumps
        {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN},      // ducks now
        {SDL_SCANCODE_DOWN, 0},                    // duck's old key: nothing
        {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RCTRL},  // one of the wand's own keys
        {SDL_SCANCODE_LCTRL, 0},
        {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT},
        {SDL_SCANCODE_F6, SDL_SCANCODE_F6},
    };
    for (const auto& [key, game] : seen) EXPECT_EQ(keymap_game_key(map, key), game) << key;

    ASSERT_EQ(keymap_bind(map, InputDevice::Pad, Action::Jump, SDL_CONTROLLER_BUTTON_Y), BindResult::Bound);
    EXPECT_EQ(keymap_button_key(map, SDL_CONTROLLER_BUTTON_Y), SDL_SCANCODE_UP);
    EXPECT_EQ(keymap_button_key(map, SDL_CONTROLLER_BUTTON_A), 0);
    EXPECT_EQ(keymap_button_key(map, SDL_CONTROLLER_BUTTON_START), SDL_SCANCODE_P);
}

// ---- the settings file -------------------------------------------------------------------

// A file's lines -> the values the game takes, whether it calls the file damaged, and what it
// writes back (the defaults in place of each damaged line, unknown lines as they were).
TEST(Options, SettingsFilesGiveTheirGoodLinesAndDefaultsForTheRest)
{
    struct Case {
        const char* name;
        const char* text;
        bool damaged;
        int volume, music, effects;
        bool muted, smooth;
        std::vector<int> jump, padJump;
        std::vector<std::string> unknown;
    };
    // clang-format off
    const std::vector<int> up{SDL_SCANCODE_UP}, padUp{SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP};
    const Case cases[] = {
        {"empty", "", false, 100, 100, 100, false, true, up, padUp, {}},
        {"good", "volume=60\nmuted=1\nmusic=30\neffects=0\nscaling=sharp\nkey.jump=space\npad.jump=y\n", false, 60, 30, 0,
         true, false, {SDL_SCANCODE_SPACE}, {SDL_CONTROLLER_BUTTON_Y}, {}},
        {"swapped keys", "key.left=up\nkey.jump=left\n", false, 100, 100, 100, false, true, {SDL_SCANCODE_LEFT}, padUp, {}},
        {"two keys", "key.jump = w , space\n", false, 100, 100, 100, false, true, {SDL_SCANCODE_W, SDL_SCANCODE_SPACE}, padUp, {}},
        {"damaged lines", "music=45\neffects=40\nscaling=blurry\nkey.jump=nokey\npad.jump=\ngarbage\n", true, 100, 100, 40,
         false, true, up, padUp, {}},
        {"reserved key", "key.jump=esc\nmusic=20\n", true, 100, 20, 100, false, true, up, padUp, {}},
        {"a key twice", "key.jump=w\nkey.duck=w\npad.wand=b\n", true, 100, 100, 100, false, true, up,
         {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_UP}, {}},
        {"unknown lines", "volume=80\nfancy.shaders = on\nkey.fly=space\n", false, 80, 100, 100, false, true, up, padUp,
         {"fancy.shaders = on", "key.fly=space"}},
        {"comments", "# tromsel settings\n# quiet at night\nvolume=60 # was 30\n\n# a newer game's\nfancy=1\n# the end\n",
         false, 60, 100, 100, false, true, up, padUp, {"", "# a newer game's", "fancy=1", "# the end"}},
        {"binary", "\x01\xff\xfe\nvolume=20\n", true, 20, 100, 100, false, true, up, padUp, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Settings s;
        std::istringstream in(c.text);
        std::string error;
        EXPECT_EQ(!parse_settings(in, s, error), c.damaged) << c.name << ": " << error;
        EXPECT_EQ(error.empty(), !c.damaged) << c.name;
        EXPECT_EQ(s.volume, c.volume) << c.name;
        EXPECT_EQ(s.music, c.music) << c.name;
        EXPECT_EQ(s.effects, c.effects) << c.name;
        EXPECT_EQ(s.muted, c.muted) << c.name;
        EXPECT_EQ(s.smooth, c.smooth) << c.name;
        EXPECT_EQ(s.keys.codes(InputDevice::Keyboard, Action::Jump), c.jump) << c.name;
        EXPECT_EQ(s.keys.codes(InputDevice::Pad, Action::Jump), c.padJump) << c.name;
        EXPECT_EQ(s.unknown, c.unknown) << c.name;
        // What is written back reads as the same settings, and no line is damaged in it.
        Settings back;
        std::istringstream again(format_settings(s));
        EXPECT_TRUE(parse_settings(again, back, error)) << c.name << ": " << error;
        EXPECT_EQ(format_settings(back), format_settings(s)) << c.name;
    }
    // The damage is named by line.
    Settings s;
    std::istringstream in("volume=50\nmuted=2\n\nscaling=\n");
    std::string error;
    parse_settings(in, s, error);
    EXPECT_EQ(error, "line 2: 'muted=2'; line 4: 'scaling='");
}

// At the start: a good file and one of a newer game are left as they are, a damaged one is
// named once and mended at once, a missing one is not made up.
TEST(Options, TheFileAtTheStartIsKeptMendedOrLeftAlone)
{
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool named;
        const char* after;  // null: as before
    };
    const std::string defaults = format_settings(Settings{});
    const std::string mended = [] {
        Settings s;
        s.music = 40;
        s.unknown = {"newer=1"};
        return format_settings(s);
    }();
    // The player's comments stay where they were: by their key, among the unknown lines.
    const std::string mendedWithComments = [&] {
        std::string text = mended;
        const std::string volume = "volume=100\n", jump = "key.jump=up\n";
        text.replace(text.find(volume), volume.size(), "# quiet at night\nvolume=100 # was 30\n");
        text.replace(text.find(jump), jump.size(), "\n# the arrow\n" + jump);
        text.replace(text.find("newer=1\n"), 8, "# a newer game's\nnewer=1\n# the end\n");
        return text;
    }();
    const Case cases[] = {
        {"good", "# mine\nvolume=70\nmusic=40\nkey.jump=w\n", false, nullptr},
        {"unknown", "music=40\nnewer=1\n", false, nullptr},
        {"damaged", "music=40\nnewer=1\nvolume=loud\n", true, mended.c_str()},
        {"damaged-commented",
         "# tromsel settings\n# quiet at night\nvolume=loud # was 30\nmusic=40\n\n# the arrow\nkey.jump=up\n"
         "# a newer game's\nnewer=1\n# the end\n",
         true, mendedWithComments.c_str()},
        {"missing", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        Runs r(std::string("settings-") + c.name);
        if (c.text) std::ofstream(r.Settings()) << c.text;
        for (int run = 0; run < 2; ++run) {
            const GameRun g = r.Run("", 5);
            ASSERT_EQ(g.status, 0) << c.name << g.output;
            EXPECT_EQ(CountInOutput(g.output, "has damaged lines"), c.named && run == 0 ? 1u : 0u)
                << c.name << g.output;
        }
        if (!c.text)
            EXPECT_FALSE(fs::exists(r.Settings())) << c.name;
        else
            EXPECT_EQ(Read(r.Settings()), c.after ? c.after : c.text) << c.name;
        EXPECT_FALSE(fs::exists(r.Settings() + ".tmp")) << c.name;
    }
}

// ---- the screen --------------------------------------------------------------------------

// "Springen" gets W on the options screen: in a level W jumps and the arrow no longer does.
TEST(Options, AJumpKeyBoundOnTheScreenJumpsInALevelAndTheOldOneNoLonger)
{
    Runs r("remap");
    long long f = 0;
    std::string script = ToOptions(f);
    script += Keys(f, "down down down down down enter");  // to "Springen", waiting for the key
    script += Keys(f, "w esc");                           // W, then back to the menu
    const GameRun screen = r.Run(script, f + 20);
    ASSERT_EQ(screen.status, 0) << screen.output;
    EXPECT_TRUE(Says(Read(r.Settings()), "\nkey.jump=w\n")) << Read(r.Settings());

    struct Press {
        const char* key;
        bool jumps;
    };
    for (const Press& p : {Press{"w", true}, Press{"up", false}}) {
        const GameRun play = r.Run("60 down " + std::string(p.key) + "\n70 up " + p.key + "\n", 120, "--level 1");
        EXPECT_EQ(play.status, 4) << play.output;
        EXPECT_EQ(Says(r.Trace(), kJumpSound), p.jumps) << p.key << "\n" << r.Trace();
    }
    // The controller's own: Y jumps, A no longer.
    std::ofstream(r.Settings()) << "pad.jump=y\n";
    for (const Press& p : {Press{"y", true}, Press{"a", false}}) {
        const GameRun play = r.Run("60 pad down " + std::string(p.key) + "\n70 pad up " + p.key + "\n", 120,
                                   "--level 1");
        EXPECT_EQ(play.status, 4) << play.output;
        EXPECT_EQ(Says(r.Trace(), kJumpSound), p.jumps) << "pad " << p.key << "\n" << r.Trace();
    }
}

// A bound key held while the keys change goes up as what it went down as: W held into the
// options screen (which reads the keys as printed) and let go there leaves no jump held behind.
TEST(Options, AKeyLetGoAfterTheKeysChangedLetsGoOfWhatItPressed)
{
    Runs r("held");
    std::ofstream(r.Settings()) << "key.jump=w\n";
    const GameRun run = r.Run(
        "60 down w\n70 down p\n71 up p\n80 down o\n81 up o\n90 up w\n100 down esc\n101 up esc\n"
        "110 down p\n111 up p\n",
        300, "--level 1");
    EXPECT_EQ(run.status, 4) << run.output;
    std::istringstream trace(r.Trace());
    int jumpsAfter = 0, jumps = 0;
    for (std::string line; std::getline(trace, line);) {
        if (!Says(line, kJumpSound)) continue;
        ++jumps;
        jumpsAfter += std::stoll(line) > 115;
    }
    EXPECT_GT(jumps, 0) << "W jumped\n" << r.Trace();
    EXPECT_EQ(jumpsAfter, 0) << "nothing holds the jump after the pause\n" << r.Trace();
}

// A key another action has is refused, with a message on the screen; Esc keeps the old key
// without one. Whatever is saved afterwards keeps both actions' keys.
TEST(Options, AKeyOfAnotherActionIsRefusedWithAMessage)
{
    Runs r("conflict");
    long long f = 0;
    std::string toJump = ToOptions(f);
    toJump += Keys(f, "down down down down down");
    const long long waitAt = f;
    const auto shot = [&](const std::string& tail, const std::string& name) {
        long long g = waitAt;
        const std::string script = toJump + Keys(g, tail);
        const GameRun run = r.Run(script, g + 10, "--screenshot " + r.dir + "/" + name + ".png");
        EXPECT_EQ(run.status, 0) << run.output;
        return Read(r.dir + "/" + name + ".png");
    };
    const std::string refused = shot("enter left", "refused");
    const std::string cancelled = shot("enter esc", "cancelled");
    const std::string untouched = shot("", "untouched");
    EXPECT_NE(refused, cancelled) << "the refusal shows a message";
    EXPECT_EQ(cancelled, untouched) << "Esc leaves the screen as it was";
    EXPECT_FALSE(fs::exists(r.Settings())) << "nothing changed, nothing written";

    // The refusal, then a change that saves: the keys are as before.
    long long g = waitAt;
    const std::string script = toJump + Keys(g, "enter left up up up up up left");
    const GameRun run = r.Run(script, g + 10);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string saved = Read(r.Settings());
    EXPECT_TRUE(Says(saved, "\nkey.jump=up\n") && Says(saved, "\nkey.left=left\n") && Says(saved, "\nmusic=90\n"))
        << saved;
}

// The info page's key caps show the first keys: a moved key adds a note that sends the player
// to the options; a moved controller button does not, the page names none.
TEST(Options, TheInfoPageSaysWhenKeysAreMoved)
{
    const auto page = [](const std::string& name, const char* settings) {
        Runs r("info-" + name);
        if (settings) std::ofstream(r.Settings()) << settings;
        const GameRun run = r.Run("10 click 400 300\n200 click 530 300\n", 500, "--screenshot " + r.dir + "/info.png");
        EXPECT_EQ(run.status, 0) << name << run.output;
        return Read(r.dir + "/info.png");
    };
    const std::string first = page("first", nullptr);
    EXPECT_NE(page("moved", "key.jump=w\n"), first);
    EXPECT_EQ(page("button", "pad.jump=y\n"), first);
}

// Music and effects each reach the sound library at their own volume, the master beside them;
// a change of the effects plays one at the new volume.
TEST(Options, MusicAndEffectsVolumesReachTheSoundLayerApart)
{
    Runs r("volumes");
    long long f = 0;
    std::string script = ToOptions(f);
    script += Keys(f, "left left left");                 // music 70
    script += Keys(f, "down left left left left left");  // effects 50
    script += Keys(f, "esc minus");                      // back; the master as ever
    const GameRun run = r.Run(script, f + 10);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = r.Trace();
    EXPECT_TRUE(Says(trace, " volume master 100 music 70 effects 100\n")) << trace;
    EXPECT_TRUE(Says(trace, " volume master 100 music 70 effects 50\n")) << trace;
    EXPECT_TRUE(Says(trace, " volume master 90 music 70 effects 50\n")) << trace;
    EXPECT_EQ(CountInOutput(trace, "play Sound/bonus_geld.wav"), 5u) << trace;
    const std::string saved = Read(r.Settings());
    EXPECT_TRUE(Says(saved, "volume=90\n") && Says(saved, "music=70\n") && Says(saved, "effects=50\n")) << saved;

    // Read at the next start: the volumes are in effect before the first sound.
    const GameRun next = r.Run("", 5);
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_FALSE(Says(r.Trace(), "volume")) << "nothing changed in this run\n" << r.Trace();
}

// From the pause: O shows the options, Esc goes back to the pause (it does not quit there), P
// plays on; the corner of the title menu opens them with a click too.
TEST(Options, ThePauseAndTheMenusCornerOpenThemAndEscGoesBack)
{
    Runs r("pause");
    long long f = 40;
    const GameRun paused = r.Run(Keys(f, "p o down left esc p"), 200, "--level 1");
    EXPECT_EQ(paused.status, 4) << "the level runs to the end of its frames\n" << paused.output;
    EXPECT_TRUE(Says(Read(r.Settings()), "effects=90\n")) << Read(r.Settings());

    const GameRun corner = r.Run("10 click 400 300\n200 click 720 560\n", 240, "--screenshot " + r.dir + "/corner.png");
    ASSERT_EQ(corner.status, 0) << corner.output;
    long long g = 0;
    const GameRun key = r.Run(ToOptions(g), 240, "--screenshot " + r.dir + "/key.png");
    ASSERT_EQ(key.status, 0) << key.output;
    EXPECT_EQ(Read(r.dir + "/corner.png"), Read(r.dir + "/key.png"));
}

// The chosen row's value is drawn in its own colour, in a window too (which starts lit).
TEST(Options, TheChosenValueStandsOutInItsColour)
{
    Runs r("colour");
    long long f = 0;
    const std::string script = ToOptions(f);
    const GameRun run = r.Run(script, f + 10, "--screenshot " + r.dir + "/shot.png");
    ASSERT_EQ(run.status, 0) << run.output;
    SDL_Surface* shot = IMG_Load((r.dir + "/shot.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto golden = [&](int zeile) {
        int n = 0;
        const int mitte = optionen::ZeilenMitte(zeile);
        for (int y = mitte - 8; y < mitte + 8; ++y) {
            for (int x = optionen::kWertX - 40; x < optionen::kWertX + 40; ++x) {
                const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[y * (rgb->pitch / 4) + x];
                const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
                if (red > 200 && green > 150 && blue < 120) ++n;
            }
        }
        return n;
    };
    EXPECT_GT(golden(optionen::ZeileMusik), 20) << "the chosen row, music";
    EXPECT_EQ(golden(optionen::ZeileTon), 0) << "a row not chosen";
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
}

// A controller walks the rows with its d-pad and chooses with A (which is also its jump, an
// up): down to "Ton", A mutes; up to "Musik", left lowers it.
TEST(Options, AControllerMovesThroughTheRowsAndChooses)
{
    Runs r("pad");
    long long f = 0;
    std::string script = ToOptions(f);
    script += Keys(f, "dpdown dpdown a dpup dpup dpleft", "pad ");
    const GameRun run = r.Run(script, f + 10);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string saved = Read(r.Settings());
    EXPECT_TRUE(Says(saved, "\nmuted=1\n") && Says(saved, "\nmusic=90\n")) << saved;
}

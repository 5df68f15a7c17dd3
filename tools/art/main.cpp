// tromsel_art OUTDIR [--language LL]... [--sheet FILE] [--zoom Z] [--only TEXT]
// Draws every picture of the game into OUTDIR. Each --language draws the pictures with words
// once more in that language, into OUTDIR/lang/LL, with the words of OUTDIR/locale's
// catalogues. --sheet also writes a contact sheet of all pictures with their frame grids for
// review, --zoom enlarges every picture on it by Z; --only limits the run to paths containing TEXT.
#include "art.h"
#include "draw.h"
#include "words.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Worker threads may fail too, so leave at once without running exit handlers under them.
[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "tromsel_art: %s\n", message.c_str());
    // _Exit need not flush open streams, so the message is pushed out by hand first.
    std::fflush(stderr);
    std::_Exit(1);
}

// Lowercases byte by byte, for comparing paths and extensions without regard to case. The cast to
// unsigned char matters because tolower is undefined for negative values, which bytes of non-ASCII
// UTF-8 become where char is signed.
std::string folded(const std::string& path)
{
    std::string s = path;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The size test comes first because size() is unsigned: for a string shorter than the tail the
// subtraction would wrap around to a huge position.
bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The catalogue's own rules, checked before anything is drawn.
void checkCatalogue(const PictureList& pictures)
{
    std::map<std::string, std::string> seen;  // folded path -> path
    for (const Picture& p : pictures) {
        if (p.path.empty() || !p.draw) fail("a picture without path or drawing");
        // Paths that differ only in case are one file on the game's file lookup.
        const auto [it, fresh] = seen.emplace(folded(p.path), p.path);
        // emplace leaves an existing entry alone, so it->second is the path that came first and
        // the message names both. "Art/Door.png" after "art/door.png" stops the run here.
        if (!fresh) fail("path used twice: " + p.path + " and " + it->second);
        if (p.width <= 0 || p.height <= 0 || p.width > 1600 || p.height > 1600)
            fail(p.path + ": image size out of range");
        // A frame size of 0 means that the whole picture is one frame in that direction. The
        // contact sheet uses the same rule.
        const int fw = p.frameWidth ? p.frameWidth : p.width;
        const int fh = p.frameHeight ? p.frameHeight : p.height;
        // Frames must tile the picture without a rest: 96x32 with a frame width of 32 holds three
        // frames, while a width of 100 is refused. The sign test stands before the remainders and
        // catches negative frame sizes.
        if (fw <= 0 || fh <= 0 || p.width % fw != 0 || p.height % fh != 0)
            fail(p.path + ": image size " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                 " is not a multiple of its frame " + std::to_string(fw) + "x" + std::to_string(fh));
    }
}

// Draws one picture onto a new transparent surface of its own size. The caller owns the returned
// surface and must destroy it.
cairo_surface_t* render(const Picture& p)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    // The operator has to go back to OVER after clearing, or everything the picture draws would
    // erase instead of paint.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    p.draw(cr);
    // A cairo context keeps its first error and ignores later drawing, so one look after the
    // drawing covers all of it, a surface that could not be created included. The status must be
    // read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory, since the magenta test and the JPEG writer read
    // it directly.
    cairo_surface_flush(surface);
    if (status != CAIRO_STATUS_SUCCESS) fail(p.path + ": drawing failed: " + cairo_status_to_string(status));
    return surface;
}

// Opaque magenta is the game's colour key: a drawn pixel of it would turn into a hole.
bool hasOpaqueMagenta(cairo_surface_t* s)
{
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        // The stride is counted in bytes, so the row start is computed on the byte pointer before
        // the cast. Cairo stores ARGB32 as native-endian 32-bit words with alpha on top, so
        // comparing and shifting whole words works on either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] == 0xFFFF00FFu) return true;
    }
    return false;
}

// JPEG has no alpha: the picture is laid over black (premultiplied colour is exactly that).
void writeJpeg(cairo_surface_t* s, const fs::path& file)
{
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!out) fail(file.string() + ": " + SDL_GetError());
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        // Both surfaces may pad their rows, so source and target each step by their own stride
        // instead of by the width.
        auto* dst = static_cast<unsigned char*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            // The shifts take red, green and blue out of the word and drop alpha. A half
            // transparent white pixel, 0x80808080, comes out as the grey 128, 128, 128.
            dst[3 * x + 0] = static_cast<unsigned char>(src[x] >> 16);
            dst[3 * x + 1] = static_cast<unsigned char>(src[x] >> 8);
            dst[3 * x + 2] = static_cast<unsigned char>(src[x]);
        }
    }
    const int rc = IMG_SaveJPG(out, file.string().c_str(), 92);
    SDL_FreeSurface(out);
    if (rc != 0) fail(file.string() + ": cannot write JPEG: " + IMG_GetError());
}

// Saves a surface below outDir under the picture's own relative path. The extension picks the
// format: .jpg in any case goes to the JPEG writer, and everything else is written as PNG.
void write(const Picture& p, cairo_surface_t* s, const fs::path& outDir)
{
    const fs::path file = outDir / fs::u8path(p.path);
    std::error_code ec;
    // A folder that is already there is not an error, so many pictures can share one.
    fs::create_directories(file.parent_path(), ec);
    if (ec) fail(file.parent_path().string() + ": cannot create folder: " + ec.message());
    if (endsWith(folded(p.path), ".jpg")) {
        writeJpeg(s, file);
    } else {
        const cairo_status_t st = cairo_surface_write_to_png(s, file.string().c_str());
        if (st != CAIRO_STATUS_SUCCESS) fail(file.string() + ": cannot write PNG: " + cairo_status_to_string(st));
    }
}

// ---- contact sheet --------------------------------------------------------------------

void checker(cairo_t* cr, double x, double y, double w, double h)
{
    // The squares run past the right and bottom edges when the size is not a multiple of 8; the
    // clip cuts them off, and the restore at the end lifts it again.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    draw::source(cr, hex(0x9A9A9A));
    cairo_paint(cr);
    draw::source(cr, hex(0x6A6A6A));
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i)
            if ((i + j) % 2) cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Picks the enlargement for a sheet without --zoom. The first matching test wins: 32x32 gives 3,
// 96x64 gives 2, 640x480 gives 1 and 800x600 gives 0.5.
double sheetScale(const Picture& p)
{
    if (std::max(p.width, p.height) <= 60) return 3;
    if (p.height <= 160 && p.width <= 700) return 2;
    return p.width > 700 ? 0.5 : 1;
}

void writeSheet(const PictureList& pictures, const std::vector<cairo_surface_t*>& surfaces, const std::string& file,
                double zoom)
{
    // Small sprites are enlarged and screens shrunk so everything reads at one glance.
    constexpr double kLabel = 18, kGap = 14;
    // With a zoom the sheet widens until its widest picture fits between two gaps: 1600 pixels at
    // zoom 2 need 3228. Without one, the widest possible picture is 1600 at half size, so 2400 is
    // enough.
    double kMaxWidth = 2400;
    if (zoom > 0)
        for (const Picture& p : pictures) kMaxWidth = std::max(kMaxWidth, p.width * zoom + 2 * kGap);
    struct Cell {
        double x, y, w, h, scale;
    };
    // The layout is worked out completely before anything is painted, because the height of the
    // sheet must be known when its surface is created. Cells, pictures and surfaces share one
    // index.
    std::vector<Cell> cells;
    double x = kGap, y = kGap, rowH = 0;
    for (const Picture& p : pictures) {
        const double scale = zoom > 0 ? zoom : sheetScale(p);
        const double w = p.width * scale, h = p.height * scale + kLabel;
        // The second condition keeps a picture that is too wide from opening a new row when it
        // already stands at the start of one, which would leave an empty row behind.
        if (x + w > kMaxWidth && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        cells.push_back({x, y, w, h, scale});
        // A narrow sprite still takes 120 units to leave room for its path below: a 16 pixel
        // sprite at scale 3 is 48 wide but moves x on by 134.
        x += std::max(w, 120.0) + kGap;
        rowH = std::max(rowH, h);
    }
    const int sheetH = static_cast<int>(y + rowH + kGap);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kMaxWidth), sheetH);
    cairo_t* cr = cairo_create(sheet);
    draw::source(cr, hex(0x202028));
    cairo_paint(cr);
    draw::TextStyle label;
    label.font = "DejaVu Sans";
    label.size = 12;
    label.outline = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const Cell& c = cells[i];
        const double iw = p.width * c.scale, ih = p.height * c.scale;
        checker(cr, c.x, c.y, iw, ih);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, surfaces[i], 0, 0);
        // The filter belongs to the pattern that cairo_set_source_surface has just made, so it
        // must be set after that call. Nearest keeps the pixels of enlarged sprites sharp.
        cairo_pattern_set_filter(cairo_get_source(cr), c.scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // Frame grid in cyan, so stray pixels across frame borders stand out.
        const int fw = p.frameWidth ? p.frameWidth : p.width;
        const int fh = p.frameHeight ? p.frameHeight : p.height;
        draw::source(cr, hex(0x00E0FF), 0.8);
        cairo_set_line_width(cr, 1);
        // The end is included so that the right border gets its line too: width 96 with frame 32
        // gives lines at 0, 32, 64 and 96. The half pixel centres a one-pixel line on a pixel
        // column instead of smearing it over two.
        for (int gx = 0; gx <= p.width; gx += fw)
            cairo_move_to(cr, c.x + gx * c.scale + 0.5, c.y), cairo_line_to(cr, c.x + gx * c.scale + 0.5, c.y + ih);
        for (int gy = 0; gy <= p.height; gy += fh)
            cairo_move_to(cr, c.x, c.y + gy * c.scale + 0.5), cairo_line_to(cr, c.x + iw, c.y + gy * c.scale + 0.5);
        cairo_stroke(cr);
        // The text is placed by its centre, so its measured width is needed to make it start at
        // the left edge of the picture.
        const draw::TextBox box = draw::measureText(cr, p.path, label);
        draw::text(cr, p.path, c.x + box.width / 2, c.y + ih + kLabel / 2 + 1, label);
    }
    cairo_destroy(cr);
    const cairo_status_t st = cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) fail(file + ": cannot write contact sheet: " + cairo_status_to_string(st));
}

}  // namespace

// Runs in a fixed order: read the options, check the catalogue, draw all chosen pictures, redraw
// those with words for each language, then lay out the sheet from the surfaces kept by the first
// pass.
int main(int argc, char** argv)
{
    if (argc < 2) fail("usage: tromsel_art OUTDIR [--language LL]... [--sheet FILE] [--zoom Z] [--only TEXT]");
    const fs::path outDir = argv[1];
    std::string sheetFile, only;
    std::vector<std::string> languages;
    double zoom = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last fails this test and ends in the unknown
        // argument message.
        if (arg == "--sheet" && i + 1 < argc)
            sheetFile = argv[++i];
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--language" && i + 1 < argc)
            languages.push_back(argv[++i]);
        else if (arg == "--zoom" && i + 1 < argc)
            zoom = std::atof(argv[++i]);
        else
            fail("unknown argument: " + arg);
    }

    // IMG_Init returns the formats that are ready, so the bit has to be tested. Only JPEG needs
    // SDL_image here; PNG is written by cairo.
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) fail(std::string("no JPEG support: ") + IMG_GetError());
    PictureList pictures = figure_pictures();
    for (Picture& p : scene_pictures()) pictures.push_back(std::move(p));
    // The check runs before --only filters the list, so a clash with a picture left out of this
    // run is still reported.
    checkCatalogue(pictures);
    if (!only.empty())
        std::erase_if(pictures, [&](const Picture& p) { return p.path.find(only) == std::string::npos; });

    // Each picture is drawn on its own thread-local surface, so the bytes never depend on
    // the order in which the threads finish. `drawn` says which to draw; `words` records which
    // took words.
    std::vector<cairo_surface_t*> surfaces(pictures.size(), nullptr);
    // Threads write neighbouring elements at the same time. With char each has its own memory
    // location; a vector of bool packs its values into shared words, and the writes would race.
    std::vector<char> words(pictures.size(), 0);
    const auto drawAll = [&](const std::vector<char>& drawn, const fs::path& into, bool keep) {
        std::atomic<std::size_t> next{0};
        // hardware_concurrency may return 0 when the number is unknown; the lower bound still
        // gives one worker.
        const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                // The atomic counter hands each index to exactly one thread, so no lock is needed
                // for the surfaces and words at that index.
                for (std::size_t i = next++; i < pictures.size(); i = next++) {
                    if (!drawn[i]) continue;
                    // The record is cleared right before the drawing and read right after it, so
                    // it speaks for this picture alone.
                    words_reset();
                    cairo_surface_t* surface = render(pictures[i]);
                    words[i] = words_taken();
                    if (hasOpaqueMagenta(surface)) fail(pictures[i].path + ": holds opaque magenta, the colour key");
                    write(pictures[i], surface, into);
                    if (keep)
                        surfaces[i] = surface;  // only the contact sheet needs them later
                    else
                        cairo_surface_destroy(surface);
                }
            });
        // Joining before the return keeps the counter and the captured references alive for the
        // workers, and lets main change the language between passes while none of them runs.
        for (std::thread& t : pool) t.join();
    };
    drawAll(std::vector<char>(pictures.size(), 1), outDir, !sheetFile.empty());
    // A copy is needed because every later pass writes into words again, while this list must go
    // on saying which pictures to redraw.
    const std::vector<char> withWords = words;
    for (const std::string& language : languages) {
        words_use_language(language, (outDir / "locale").string());
        std::error_code ec;
        // With --only the folder stays, since the run would not draw the other pictures in it
        // again.
        if (only.empty()) fs::remove_all(outDir / "lang" / language, ec);  // no picture that lost its words stays
        drawAll(withWords, outDir / "lang" / language, false);
    }

    if (!sheetFile.empty()) writeSheet(pictures, surfaces, sheetFile, zoom);
    // Without a sheet these are all null, which cairo_surface_destroy accepts.
    for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    IMG_Quit();
    std::printf("tromsel_art: %zu pictures in %s, %zu of them with words in %zu more languages\n", pictures.size(),
                outDir.string().c_str(), static_cast<std::size_t>(std::count(withWords.begin(), withWords.end(), 1)),
                languages.size());
    return 0;
}

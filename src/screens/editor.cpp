#include "screens/editor.h"

#include "level/feld.h"
#include "level/layout.h"
#include "level/level_check.h"
#include "platform/files.h"
#include "platform/keymap.h"
#include "platform/language.h"
#include "screens/editor_palette.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The field as play draws it: 16 x 14 cells from x = 80; its cell (x, y) is the layout's
// row y + 2, column x + 3 (the stored frame around the picture).
constexpr int kFeldLinks = 80;
constexpr int kSpalten = 16, kZeilen = 14;
constexpr int kZeileOben = 2, kSpalteLinks = 3;
constexpr int kZeile1 = 563, kZeile2 = 581;  // the status lines under the field
constexpr int kGewaehltX = 330, kZahlenX = 590;
// The settings' fields of the second line: a click on one does what its key does.
constexpr int kNameX = 4, kAussehenX = 380, kLichtX = 560, kUngespeichertX = 680;
constexpr int kMeldungX = kFeldLinks + 4, kMeldungY = 4, kMeldungAbstand = 16;
constexpr std::size_t kSchritteMax = 200;
constexpr std::size_t kNameMax = 40;
constexpr int kStueckeMax = 20;  // items, and monsters: a level file has no more
constexpr std::uint32_t kDunkelAmbient = 0x303030;
constexpr std::int16_t kCodeTuer = 30;

constexpr D3DCOLOR kRahmenGewaehlt = 0xFFFFD04A;
constexpr D3DCOLOR kRahmenCursor = 0xFFFFFFFF;
constexpr D3DCOLOR kRahmenPalette = 0xFF303030;

// The looks a player chooses from: the stones and the backdrop of each world, and the bonus looks.
struct Aussehen {
    const char* name;
    int welt;
    LevelStones steine;
    LevelBackdrop hintergrund;
    int zellen;
};
// clang-format off
constexpr Aussehen kAussehen[] = {
    {N_("Welt 1"),        1, LevelStones::World1,  LevelBackdrop::World1,  5},
    {N_("Wiese"),         1, LevelStones::World1,  LevelBackdrop::Meadow,  5},
    {N_("Welt 2, Moos"),  2, LevelStones::World2a, LevelBackdrop::World2,  15},
    {N_("Welt 2, Ziegel"),2, LevelStones::World2b, LevelBackdrop::World2,  15},
    {N_("Welt 2, Rohre"), 2, LevelStones::World2c, LevelBackdrop::World2,  15},
    {N_("Welt 3"),        3, LevelStones::World3,  LevelBackdrop::World3,  15},
    {N_("Brausix"),       2, LevelStones::Brausix, LevelBackdrop::Brausix, 0},
    {N_("C64"),           4, LevelStones::C64,     LevelBackdrop::C64,     0},
};
// clang-format on

int AussehenVon(const LevelFile& level)
{
    for (int i = 0; i < int(std::size(kAussehen)); ++i)
        if (kAussehen[i].steine == level.stones && kAussehen[i].hintergrund == level.backdrop) return i;
    return -1;
}

bool IstBonus(int code) { return code >= CODE_BONUS_ERSTER && code < MONSTER_ERSTER; }
bool IstMonster(int code) { return code >= MONSTER_ERSTER && code <= MONSTER_LETZTER; }

std::int16_t& Zelle(LevelFile& level, int x, int y) { return level.cells[y + kZeileOben][x + kSpalteLinks]; }
std::int16_t Zelle(const LevelFile& level, int x, int y) { return level.cells[y + kZeileOben][x + kSpalteLinks]; }

int Anzahl(const LevelFile& level, bool (*art)(int))
{
    int n = 0;
    for (int y = 0; y < kZeilen; ++y)
        for (int x = 0; x < kSpalten; ++x) n += art(Zelle(level, x, y)) ? 1 : 0;
    return n;
}

bool ImFeld(int x, int y) { return x >= 0 && x < kSpalten && y >= 0 && y < kZeilen; }

// The field cell under a screen point; false outside the field.
bool FeldBei(POINT p, int& x, int& y)
{
    x = (p.x - kFeldLinks) / FELD_ZELLE;
    y = p.y / FELD_ZELLE;
    return p.x >= kFeldLinks && ImFeld(x, y);
}

// A frame of two pixels around a cell, drawn into the picture.
void Rahmen(int x, int y, D3DCOLOR farbe)
{
    const LONG l = x, t = y, r = x + FELD_ZELLE, b = y + FELD_ZELLE;
    const D3DRECT seiten[] = {{l, t, r, t + 2}, {l, b - 2, r, b}, {l, t, l + 2, b}, {r - 2, t, r, b}};
    g_pd3dDevice->Clear(4, seiten, D3DCLEAR_TARGET, farbe, 1.0f, 0);
}

}  // namespace

void Editor::Load(HINSTANCE instance, LevelBild& bild)
{
    if (p_Bild) return;
    p_Bild = &bild;
    m_Maus.b_Anlegen(g_hWnd, instance, 1);
}

void Editor::Neu()
{
    m_Level = LevelFile{};
    m_Level.name = _("Neuer Level");
    m_Level.light = LevelLight::Off;
    // Stone around the picture, as the reader leaves it (the level check walks the whole
    // layout); the game builds that wall itself, so the picture is all the player's, with
    // Tromsel and the door on the wall's floor in the bottom corners.
    for (auto& zeile : m_Level.cells) std::fill(std::begin(zeile), std::end(zeile), STEIN_FEST);
    for (int y = 0; y < kZeilen; ++y)
        for (int x = 0; x < kSpalten; ++x) Zelle(m_Level, x, y) = FELD_LEER;
    Zelle(m_Level, kSpalten - 1, kZeilen - 1) = kCodeTuer;
    m_Level.heroX = kFeldLinks;
    m_Level.heroY = (kZeilen - 1) * FELD_ZELLE;
}

void Editor::Oeffne(const std::string& path, GameState back)
{
    c_Datei = path;
    c_Fehler.clear();
    i_Zurueck = back;
    i_Weiter = StateNone;
    m_Schritte.clear();
    m_Meldungen.clear();
    b_Geaendert = false;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Neu();
        m_Meldungen.push_back(platform_sentence(_("Neuer Level: %s"), path.c_str()));
    } else if (LevelFileError fehler; !LoadLevelFile(path, m_Level, fehler)) {
        c_Fehler = fehler.Message();
        std::fprintf(stderr, "tromsel: %s\n", c_Fehler.c_str());
        i_Weiter = back;  // a damaged file stays as it is
        return;
    }
    m_Meldungen.push_back(_("Maus: links setzen, rechts löschen, ziehen malt. Pfeile, Leertaste, Entf: dasselbe."));
    m_Meldungen.push_back(
        _("Tab, Bild auf/ab, 0 bis 9: Stück wählen. F9: Probespiel. Strg+S: Speichern. Strg+Z: Zurück. Esc: Ende."));
    i_CursorX = kSpalten / 2;
    i_CursorY = kZeilen / 2;
    i_Stueck = PaletteVon(STEIN_FEST);
}

void Editor::Zurueck()
{
    TastenLos();
    b_Links = b_Rechts = b_Name = b_EscGewarnt = false;
    m_Maus.Leeren();
    GetCursorPos(&m_Zuletzt);
    keymap_set_suspended(true);  // the editor reads the keys as they are
    // The mouse points at cells and pieces: its pointer shows here, also in full screen.
    if (!b_Zeiger) ShowCursor(TRUE);
    b_Zeiger = true;
    Aendern();
}

void Editor::Aendern()
{
    if (p_Bild) p_Bild->Zeige(m_Level);
}

void Editor::Schritt()
{
    m_Schritte.push_back(m_Level);
    if (m_Schritte.size() > kSchritteMax) m_Schritte.erase(m_Schritte.begin());
}

bool Editor::Setze(int x, int y, int eintrag)
{
    if (!ImFeld(x, y)) return false;
    const int code = kPalette[eintrag].code;
    if (code == LevelBild::kHeld) {
        const int heldX = kFeldLinks + x * FELD_ZELLE, heldY = y * FELD_ZELLE;
        if (heldX == m_Level.heroX && heldY == m_Level.heroY) return false;
        m_Level.heroX = heldX;
        m_Level.heroY = heldY;
    } else {
        std::int16_t& zelle = Zelle(m_Level, x, y);
        if (zelle == code) return false;
        // A level file holds at most twenty of each; the loader would refuse the file.
        if ((IstBonus(code) && !IstBonus(zelle) && Anzahl(m_Level, IstBonus) >= kStueckeMax) ||
            (IstMonster(code) && !IstMonster(zelle) && Anzahl(m_Level, IstMonster) >= kStueckeMax)) {
            m_Meldungen.assign(1, IstBonus(code) ? _("Mehr als 20 Gegenstände fasst ein Level nicht.")
                                                 : _("Mehr als 20 Monster fasst ein Level nicht."));
            return false;
        }
        zelle = std::int16_t(code);
    }
    b_Geaendert = true;
    b_EscGewarnt = false;
    m_Meldungen.clear();
    Aendern();
    return true;
}

void Editor::Strich(int x, int y, int eintrag)
{
    // Every cell on the way since the last update, so a fast drag leaves no gaps.
    if (i_StrichX < 0) {
        i_StrichX = x;
        i_StrichY = y;
    }
    const int schritte = std::max(std::abs(x - i_StrichX), std::abs(y - i_StrichY));
    for (int i = 1; i <= schritte; ++i)
        b_StrichWirkt |= Setze(i_StrichX + (x - i_StrichX) * i / schritte, i_StrichY + (y - i_StrichY) * i / schritte,
                               eintrag);
    if (schritte == 0) b_StrichWirkt |= Setze(x, y, eintrag);
    i_StrichX = x;
    i_StrichY = y;
}

void Editor::Rueckgaengig()
{
    if (m_Schritte.empty()) {
        m_Meldungen.assign(1, _("Nichts mehr rückgängig zu machen."));
        return;
    }
    m_Level = m_Schritte.back();
    m_Schritte.pop_back();
    b_Geaendert = true;
    m_Meldungen.clear();
    Aendern();
}

std::string Editor::Unlesbar() const
{
    LevelFile probe;
    LevelFileError warum;
    if (ParseLevelFile(WriteLevelFile(m_Level), c_Datei, probe, warum)) return {};
    return warum.Text();
}

void Editor::Speichern()
{
    // What the game could not read again is not written: the work would be lost on opening it.
    if (const std::string warum = Unlesbar(); !warum.empty()) {
        m_Meldungen.assign(1, platform_sentence(_("Nicht gespeichert, das Spiel könnte die Datei nicht lesen: %s"),
                                                warum.c_str()));
        return;
    }
    m_Meldungen = LevelFileWarnings(m_Level);  // told, and the file written all the same
    const std::string text = WriteLevelFile(m_Level);
    std::string warum;
    if (!platform_write_file(c_Datei, text.data(), text.size(), warum)) {
        std::fprintf(stderr, "tromsel: \"%s\" could not be written: %s\n", c_Datei.c_str(), warum.c_str());
        m_Meldungen.insert(m_Meldungen.begin(), platform_sentence(_("Nicht gespeichert: %s"), warum.c_str()));
        return;
    }
    b_Geaendert = false;
    m_Meldungen.insert(m_Meldungen.begin(), platform_sentence(_("Gespeichert: %s"), c_Datei.c_str()));
}

void Editor::Probespiel()
{
    // Played as its file would be: a level the game could not read is not played either.
    if (const std::string warum = Unlesbar(); !warum.empty())
        m_Meldungen.assign(1, platform_sentence(_("Kein Probespiel, das Spiel könnte die Datei nicht lesen: %s"),
                                                warum.c_str()));
    else
        i_Weiter = StatePlay;
}

void Editor::NaechstesAussehen(int richtung)
{
    // A look of no preset (a file written by hand) goes on from the first.
    const int n = int(std::size(kAussehen));
    const int jetzt = AussehenVon(m_Level);
    const Aussehen& a = kAussehen[jetzt < 0 ? 0 : (jetzt + richtung + n) % n];
    Schritt();
    m_Level.world = a.welt;
    m_Level.stones = a.steine;
    m_Level.backdrop = a.hintergrund;
    m_Level.backdropCells = a.zellen;
    b_Geaendert = true;
    Aendern();
}

void Editor::LichtUmschalten()
{
    Schritt();
    if (m_Level.light == LevelLight::On) {
        m_Level.light = LevelLight::Off;
    } else {
        // Dark needs lighting: without an ambient colour the field would stay bright.
        m_Level.light = LevelLight::On;
        if (m_Level.ambient == 0) m_Level.ambient = kDunkelAmbient;
    }
    b_Geaendert = true;
}

void Editor::NameFertig()
{
    b_Name = false;
    if (m_Schritte.back().name == m_Level.name) m_Schritte.pop_back();  // the same name is no step
}

void Editor::NameTaste(WPARAM key)
{
    std::string& name = m_Level.name;
    if (key == VK_RETURN || key == VK_ESCAPE) {
        NameFertig();
        return;
    }
    if (key == VK_BACK) {
        // The whole last letter, also one of several bytes.
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
        if (!name.empty()) name.pop_back();
    } else if (name.size() < kNameMax) {
        if (key >= 'A' && key <= 'Z')
            name += char(b_Shift ? key : key - 'A' + 'a');
        else if (key >= '0' && key <= '9')
            name += char(key);
        else if (key == VK_SPACE)
            name += ' ';
        else
            return;
    } else {
        return;
    }
    b_Geaendert = true;
}

void Editor::Taste(WPARAM key, bool repeat, bool choose)
{
    if (key == VK_SHIFT) b_Shift = true;
    if (key == VK_CONTROL) b_Strg = true;
    if (key == VK_SHIFT || key == VK_CONTROL) return;
    if (b_Name) {
        NameTaste(key);
        return;
    }
    const bool nochmal = repeat && (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN);
    if (repeat && !nochmal) return;
    if (key != VK_ESCAPE) b_EscGewarnt = false;
    if (choose) {
        // A controller: A places, B chooses the next piece, Start plays.
        if (key == VK_RETURN)
            i_Stueck = (i_Stueck + 1) % kPaletteStuecke;
        else if (key == VK_UP)
            key = VK_SPACE;
        else
            key = VK_F9;
    }
    if (b_Strg && (key == 'S' || key == 'Z')) {
        if (key == 'S')
            Speichern();
        else
            Rueckgaengig();
        return;
    }
    switch (key) {
        case VK_LEFT: i_CursorX = (i_CursorX + kSpalten - 1) % kSpalten; break;
        case VK_RIGHT: i_CursorX = (i_CursorX + 1) % kSpalten; break;
        case VK_UP: i_CursorY = (i_CursorY + kZeilen - 1) % kZeilen; break;
        case VK_DOWN: i_CursorY = (i_CursorY + 1) % kZeilen; break;
        case VK_SPACE:
        case VK_RETURN:
        case VK_DELETE:
            Schritt();
            if (!Setze(i_CursorX, i_CursorY, key == VK_DELETE ? PaletteVon(FELD_LEER) : i_Stueck))
                m_Schritte.pop_back();
            break;
        case VK_TAB: i_Stueck = (i_Stueck + (b_Shift ? kPaletteStuecke - 1 : 1)) % kPaletteStuecke; break;
        case VK_NEXT: i_Stueck = PaletteGruppe(i_Stueck, +1); break;
        case VK_PRIOR: i_Stueck = PaletteGruppe(i_Stueck, -1); break;
        case 'N':
            Schritt();
            b_Name = true;
            break;
        case 'W': NaechstesAussehen(b_Shift ? -1 : +1); break;
        case 'L': LichtUmschalten(); break;
        case VK_F9: Probespiel(); break;
        case VK_ESCAPE:
            if (b_Geaendert && !b_EscGewarnt) {
                b_EscGewarnt = true;
                m_Meldungen.assign(1,
                                   _("Nicht gespeichert! Esc noch einmal: ohne Speichern hinaus; Strg+S: speichern."));
            } else {
                i_Weiter = i_Zurueck;
            }
            break;
        default:
            if (key >= '0' && key <= '9') i_Stueck = PaletteVon(key == '0' ? FELD_LEER : int(key - '0'));
            break;
    }
}

void Editor::TasteLos(WPARAM key)
{
    if (key == VK_SHIFT) b_Shift = false;
    if (key == VK_CONTROL) b_Strg = false;
}

void Editor::TastenLos() { b_Shift = b_Strg = false; }

void Editor::Maus()
{
    // Every buffered event of this frame: a click's press and release come together.
    for (int i = 0; i < 16; ++i) {
        bool gedrueckt = false;
        const int ereignis = m_Maus.ReadMouse(m_Cursor, &gedrueckt);
        if (ereignis != MOUSE_BUTTON0 && ereignis != MOUSE_BUTTON1) continue;
        POINT p{};
        GetCursorPos(&p);
        int x = 0, y = 0;
        const bool links = ereignis == MOUSE_BUTTON0;
        if (gedrueckt) {
            const bool tippte = b_Name;
            if (tippte) NameFertig();  // a click ends the typing
            if (const int eintrag = PaletteBei(p.x, p.y); eintrag >= 0 && links) {
                i_Stueck = eintrag;
                continue;
            }
            if (p.y >= kZeile2 && links) {
                const WPARAM taste = p.x < kAussehenX ? (tippte ? 0 : 'N') : p.x < kLichtX ? 'W' : 'L';
                if (p.x < kUngespeichertX) Taste(taste, false, false);
                continue;
            }
            if (!FeldBei(p, x, y) || b_Links || b_Rechts) continue;
            (links ? b_Links : b_Rechts) = true;
            b_EscGewarnt = false;
            Schritt();
            i_StrichX = -1;
            b_StrichWirkt = false;
            Strich(x, y, links ? i_Stueck : PaletteVon(FELD_LEER));
        } else if ((links && b_Links) || (!links && b_Rechts)) {
            // The stroke reaches where the button was let go, also when it moved there this frame.
            if (FeldBei(p, x, y)) Strich(x, y, links ? i_Stueck : PaletteVon(FELD_LEER));
            b_Links = b_Rechts = false;
            if (!b_StrichWirkt) m_Schritte.pop_back();  // a stroke that changed nothing is no step
        }
    }
    POINT p{};
    GetCursorPos(&p);
    const bool bewegt = p.x != m_Zuletzt.x || p.y != m_Zuletzt.y;
    m_Zuletzt = p;
    int x = 0, y = 0;
    if (!FeldBei(p, x, y)) return;
    if (bewegt) {
        i_CursorX = x;
        i_CursorY = y;
    }
    if (b_Links || b_Rechts) Strich(x, y, b_Links ? i_Stueck : PaletteVon(FELD_LEER));
}

GameState Editor::Update()
{
    Maus();
    if (i_Weiter == StateNone) return StateEditor;
    const GameState weiter = i_Weiter;
    i_Weiter = StateNone;
    keymap_set_suspended(false);
    if (b_Zeiger) ShowCursor(FALSE);
    b_Zeiger = false;
    return weiter;
}

std::string Editor::Unter(int x, int y) const
{
    std::string was;
    if (kFeldLinks + x * FELD_ZELLE == m_Level.heroX && y * FELD_ZELLE == m_Level.heroY)
        was = PaletteName(PaletteVon(LevelBild::kHeld)) + ", ";
    const std::int16_t code = Zelle(m_Level, x, y);
    const int eintrag = PaletteVon(code);
    was += code == FELD_LEER ? _("leer") : eintrag >= 0 ? PaletteName(eintrag) : "?";
    char ort[64];
    std::snprintf(ort, sizeof ort, _("Spalte %d, Zeile %d: "), x + 1, y + 1);
    return ort + was;
}

void Editor::Kopfzeile(DirectXinterface& schirm) const
{
    const int aussehen = AussehenVon(m_Level);
    const std::string name = _("Name (N): ") + m_Level.name + (b_Name ? "_" : "");
    schirm.PrintText(name.c_str(), kNameX, kZeile2);
    const std::string look = platform_sentence(_("Aussehen (W): %s"),
                                               aussehen >= 0 ? _(kAussehen[aussehen].name) : _("eigenes"));
    schirm.PrintText(look.c_str(), kAussehenX, kZeile2);
    const std::string licht = platform_sentence(_("Licht (L): %s"),
                                                m_Level.light == LevelLight::On ? _("dunkel") : _("hell"));
    schirm.PrintText(licht.c_str(), kLichtX, kZeile2);
    if (b_Geaendert) schirm.PrintText(_("(nicht gespeichert)"), kUngespeichertX, kZeile2);
}

void Editor::Draw()
{
    DirectXinterface& schirm = m_ScreenBase.m_Interface;
    schirm.SetRenderState(D3DRS_LIGHTING, FALSE);  // test-play may have left the field lit
    p_Bild->Zeichne();
    for (int i = 0; i < kPaletteStuecke; ++i) {
        int x = 0, y = 0;
        PaletteZelle(i, x, y);
        Rahmen(x, y, kRahmenPalette);
        p_Bild->ZeichneStueck(kPalette[i].code, x, y);
    }
    int x = 0, y = 0;
    PaletteZelle(i_Stueck, x, y);
    Rahmen(x, y, kRahmenGewaehlt);
    Rahmen(kFeldLinks + i_CursorX * FELD_ZELLE, i_CursorY * FELD_ZELLE, kRahmenCursor);

    const std::string unter = Unter(i_CursorX, i_CursorY);
    schirm.PrintText(unter.c_str(), 4, kZeile1);
    const std::string gewaehlt = platform_sentence(_("Gewählt: %s"), PaletteName(i_Stueck).c_str());
    schirm.PrintText(gewaehlt.c_str(), kGewaehltX, kZeile1);
    char zahlen[96];
    std::snprintf(zahlen, sizeof zahlen, _("Gegenstände %d/20, Monster %d/20"), Anzahl(m_Level, IstBonus),
                  Anzahl(m_Level, IstMonster));
    schirm.PrintText(zahlen, kZahlenX, kZeile1);
    Kopfzeile(schirm);
    for (std::size_t i = 0; i < m_Meldungen.size(); ++i)
        schirm.PrintText(m_Meldungen[i].c_str(), kMeldungX, kMeldungY + int(i) * kMeldungAbstand);
}

/*
 * Runs a scrolling list of level files with two buttons under it, worked by keys and mouse alike.
 * Both inputs set i_Zeile and b_Bearbeiten and end in Ausfuehren, which leaves the next state in
 * i_Weiter for Update to hand out once. Rows are numbered through: the levels first, then the
 * new-level button, then the way back, so the button rows move with the size of the list. Load has
 * to come before drawing, and Oeffne each time the screen is shown.
 */
#include "screens/eigene_level.h"

#include "platform/language.h"
#include "screens/eigene_level_bild.h"
#include "sprite/farbe.h"

#include <algorithm>

using namespace eigene;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;
constexpr D3DCOLOR kBeschaedigt = 0xFFE89888;
constexpr D3DCOLOR kLeise = 0xFFB8C4E0;  // the words about an empty folder

// What ZeileBei finds besides the rows.
constexpr int kNichts = -1, kHoch = -2, kRunter = -3;

// Half the spacing is 13 in whole numbers, so the first row, centred on 118, takes y from 105 to
// 130.
bool Bei(int y, int mitte) { return y >= mitte - kZeilenAbstand / 2 && y < mitte + kZeilenAbstand / 2; }

}  // namespace

void EigeneLevel::Load(HINSTANCE instance)
{
    if (b_Geladen) return;
    m_Bild.LoadSprite2D(800, 600, "bilder/menu/eigene_level.png", kKey);
    m_Leuchte.LoadSprite2D(kZeileRechts - kZeileLinks, kZeilenAbstand, "bilder/menu/eigene_level_leuchte.png", kKey);
    m_Schrift.Load();
    m_Maus.b_Anlegen(g_hWnd, instance, 1);
    b_Geladen = true;
}

void EigeneLevel::Oeffne()
{
    m_Ordner = PlayerLevelFolder();
    m_Level = ListLevelFolder(m_Ordner);
    const auto zuletzt = std::find_if(m_Level.begin(), m_Level.end(),
                                      [this](const FolderLevel& l) { return l.path == m_Datei; });
    // Scrolled to the top first, so that Waehle moves down only as far as the chosen level needs.
    // With an empty list row 0 is the new-level button.
    i_Oben = 0;
    Waehle(zuletzt != m_Level.end() ? static_cast<int>(zuletzt - m_Level.begin()) : 0);
    b_Bearbeiten = false;
    m_Meldung.clear();
    i_Weiter = StateNone;
    m_Maus.Leeren();           // the click that opened the screen
    GetCursorPos(&m_Zuletzt);  // only a move from here on chooses a row
}

void EigeneLevel::Waehle(int zeile)
{
    i_Zeile = zeile;
    if (!IstLevel(zeile)) return;
    // Scrolls as little as possible: with i_Oben 0, row 15 gives 4 and so becomes the last of the
    // 12 rows shown. The buttons returned above, as they are in view at any scroll position.
    i_Oben = std::clamp(i_Oben, zeile - kSichtbar + 1, zeile);
}

void EigeneLevel::Blaettern(int schritt)
{
    // With 30 levels the furthest top row is 18, so a page down from 12 stops there and the last
    // page stays full.
    i_Oben = std::clamp(i_Oben + schritt, 0, std::max(0, ZeileNeu() - kSichtbar));
    // A chosen level is pulled along into the visible rows; a chosen button stays chosen.
    if (IstLevel(i_Zeile)) i_Zeile = std::clamp(i_Zeile, i_Oben, i_Oben + kSichtbar - 1);
}

void EigeneLevel::Taste(WPARAM key, bool waehlen)
{
    m_Meldung.clear();
    // A choice wins over the key code, which is not looked at then.
    if (waehlen) {
        Ausfuehren();
        return;
    }
    const int zeilen = ZeileZurueck() + 1;
    switch (key) {
        // The rows form a ring: up from row 0 lands on the last button. Adding zeilen first keeps
        // the remainder from going negative.
        case VK_UP: Waehle((i_Zeile + zeilen - 1) % zeilen); break;
        case VK_DOWN: Waehle((i_Zeile + 1) % zeilen); break;
        case VK_LEFT:
        case VK_RIGHT: b_Bearbeiten = key == VK_RIGHT; break;
        case VK_ESCAPE: i_Weiter = StateMenu; break;
        default: break;
    }
}

void EigeneLevel::Ausfuehren()
{
    if (i_Zeile == ZeileZurueck()) {
        i_Weiter = StateMenu;
    } else if (i_Zeile == ZeileNeu()) {
        if (m_Ordner.empty()) {
            m_Meldung = _("Es gibt keinen Ordner für eigene Level.");
            return;
        }
        // Also kept in m_Datei, so that Oeffne finds the new level in the list once a file with
        // that path is there.
        m_Datei = m_EditorPfad = NextFreeLevelFile(m_Ordner);
        // A damaged level matches none of the branches, so choosing it changes nothing. Both
        // button rows are ruled out before i_Zeile is used as an index.
        i_Weiter = StateEditor;
    } else if (FolderLevel& level = m_Level[i_Zeile]; !level.error) {
        m_Datei = level.path;
        if (b_Bearbeiten) {
            m_EditorPfad = level.path;
            // The file is read again into m_Spiel; if that fails, no state is set and the screen
            // stays.
            i_Weiter = StateEditor;
        } else if (LoadFolderLevel(level, m_Spiel)) {  // as it is now, not as it was listed
            i_Weiter = StatePlay;
        }
    }
}

int EigeneLevel::ZeileBei(int y) const
{
    // Rows are tested before the arrows because their bands overlap: y = 107 belongs to the top
    // row (105 to 130) and to the upper arrow (84 to 109), and the row wins. Only y counts, so a
    // row reacts over the whole width.
    for (int i = 0; i < kSichtbar && IstLevel(i_Oben + i); ++i)
        if (Bei(y, ZeilenMitte(i))) return i_Oben + i;
    if (Bei(y, kNeuY)) return ZeileNeu();
    if (Bei(y, kZurueckY)) return ZeileZurueck();
    if (i_Oben > 0 && Bei(y, kPfeilHochY)) return kHoch;
    if (IstLevel(i_Oben + kSichtbar) && Bei(y, kPfeilRunterY)) return kRunter;
    return kNichts;
}

GameState EigeneLevel::Update()
{
    bool gedrueckt = false;
    const int maus = m_Maus.ReadMouse(m_Cursor, &gedrueckt);
    const bool klick = maus == MOUSE_BUTTON0 && gedrueckt;
    POINT p{};
    GetCursorPos(&p);
    const bool bewegt = p.x != m_Zuletzt.x || p.y != m_Zuletzt.y;
    m_Zuletzt = p;
    const int zeile = ZeileBei(p.y);
    // A resting mouse must not take the choice back from the keyboard, so the pointer chooses only
    // when it moves or clicks.
    if (zeile >= 0 && (bewegt || klick)) {
        i_Zeile = zeile;  // shown, so in view
        // The border between the two fields is halfway between their centres, at x = 603.
        if (IstLevel(zeile)) b_Bearbeiten = p.x >= (kSpielenX + kBearbeitenX) / 2;
    }
    if (klick) {
        m_Meldung.clear();
        // Acts on i_Zeile, which the block above has just set to the clicked row.
        if (zeile >= 0) Ausfuehren();
        if (zeile == kHoch || zeile == kRunter) Blaettern(zeile == kHoch ? -kSichtbar : kSichtbar);
    }
    const GameState weiter = i_Weiter;
    // Cleared as it is handed out, or the screen would leave again at once when next opened.
    i_Weiter = StateNone;
    return weiter == StateNone ? StateEigeneLevel : weiter;
}

void EigeneLevel::Draw()
{
    m_Bild.SetFrame(0);
    m_Bild.SetPosition(0, 0);
    m_Bild.SetColor(kWeiss);
    m_Bild.Draw();
    const auto licht = [this](int y) {
        m_Leuchte.SetFrame(0);
        m_Leuchte.SetColor(kWeiss);
        m_Leuchte.SetPosition(static_cast<float>(kZeileLinks), static_cast<float>(y - kZeilenAbstand / 2));
        m_Leuchte.Draw();
    };
    if (m_Level.empty()) {
        m_Schrift.Text(_("Hier liegen noch keine eigenen Level."), 400, ZeilenMitte(1), kSchriftHell);
        m_Schrift.Text(_("»Neuer Level« öffnet den Editor für deinen ersten."), 400, ZeilenMitte(2), kSchriftHell);
        m_Schrift.Text(_("Deine Level liegen in diesem Ordner:"), 400, ZeilenMitte(4), kLeise);
        m_Schrift.Text(Schrift::Gekuerzt(m_Ordner, kMeldungZeichen), 400, ZeilenMitte(5), kLeise);
        m_Schrift.Text(_("Dorthin kannst du auch Level von anderen legen."), 400, ZeilenMitte(7), kLeise);
    }
    for (int i = 0; i < kSichtbar && IstLevel(i_Oben + i); ++i) {
        const int z = i_Oben + i, y = ZeilenMitte(i);
        const FolderLevel& level = m_Level[z];
        const bool gewaehlt = z == i_Zeile;
        if (gewaehlt) licht(y);
        if (level.error) {
            // The 13 letters taken off make room for the dash with its spaces and the German word,
            // 3 + 10.
            m_Schrift.Text(Schrift::Gekuerzt(level.file, kNamenZeichen - 13) + " – " + _("beschädigt"), kNameX, y,
                           kBeschaedigt);
            continue;
        }
        m_Schrift.Text(Schrift::Gekuerzt(level.name.empty() ? level.file : level.name, kNamenZeichen), kNameX, y,
                       gewaehlt ? kSchriftGewaehlt : kSchriftHell);
        if (!gewaehlt) continue;
        // Frame 1 is the rim of the chosen field. It keeps the colour that licht has just set, so
        // it has to be drawn after it.
        m_Leuchte.SetFrame(1);
        m_Leuchte.SetPosition(static_cast<float>((b_Bearbeiten ? kBearbeitenX : kSpielenX) - kFeldBreite / 2 - 2),
                              static_cast<float>(y - kZeilenAbstand / 2));
        m_Leuchte.Draw();
        m_Schrift.Text(_("Spielen"), kSpielenX, y, b_Bearbeiten ? kSchriftHell : kSchriftGewaehlt);
        m_Schrift.Text(_("Bearbeiten"), kBearbeitenX, y, b_Bearbeiten ? kSchriftGewaehlt : kSchriftHell);
    }
    if (i_Oben > 0) m_Schrift.Text("↑", 400, kPfeilHochY, kSchriftHell);
    if (IstLevel(i_Oben + kSichtbar)) m_Schrift.Text("↓", 400, kPfeilRunterY, kSchriftHell);
    if (i_Zeile == ZeileNeu()) licht(kNeuY);
    if (i_Zeile == ZeileZurueck()) licht(kZurueckY);
    m_Schrift.Text(Schrift::Gekuerzt(Meldung(), kMeldungZeichen), 400, kMeldungY, kSchriftMeldung);
}

std::string EigeneLevel::Meldung() const
{
    // A damaged level's reason stands below the list while it is chosen; its row names the file.
    if (IstLevel(i_Zeile) && m_Level[i_Zeile].error) return m_Level[i_Zeile].error->Text();
    return m_Meldung;
}

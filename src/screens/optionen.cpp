/*
 * Runs the options screen on the shared settings. Keys arrive through Taste and clicks through
 * Update, and both lead to Aendern, which acts on the chosen row. On an action row a choice starts
 * a key capture: b_Wartet is then set, Taste ignores keys, and Update polls for the code and hands
 * it to Ergebnis to be bound. Oeffne has to come before each showing, because it suspends the
 * keymap and Update resumes it when it hands back the next state. Draw builds the values' texts
 * from the settings each time, so a change needs no refresh.
 */
#include "screens/optionen.h"

#include "platform/desktop.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "screens/optionen_bild.h"
#include "sound/sound.h"
#include "sprite/farbe.h"

#include <algorithm>

using namespace optionen;

namespace {

constexpr D3DCOLOR kKey = 0xFFFF00FF;

// Relies on the actions standing together in Zeile, from ZeileLinks to ZeilePause.
bool IstAktion(int zeile) { return zeile >= ZeileLinks && zeile <= ZeilePause; }
// The distance from ZeileLinks is the action's number: ZeileSpringen (5) less ZeileLinks (3) is
// action 2. It means something only where IstAktion holds.
Action AktionDer(int zeile) { return static_cast<Action>(zeile - ZeileLinks); }

// Stops at the ends and does not wrap: a step up from 100 stays at 100.
void Umschalten(int& prozent, int schritt) { prozent = std::clamp(prozent + schritt * kVolumeStep, 0, 100); }

}  // namespace

void Optionen::Load(HINSTANCE instance)
{
    if (b_Geladen) return;
    m_Bild.LoadSprite2D(800, 600, "bilder/menu/optionen.png", kKey);
    m_Leuchte.LoadSprite2D(kZeileRechts - kZeileLinks, kZeilenAbstand, "bilder/menu/optionen_leuchte.png", kKey);
    m_Schrift.Load();
    m_Maus.b_Anlegen(g_hWnd, instance, 1);
    s_Probe = LadeSample("Sound/bonus_geld.wav");
    b_Geladen = true;
}

void Optionen::Oeffne(GameState von)
{
    i_Von = von;
    i_Weiter = StateNone;
    i_Zeile = ZeileMusik;
    m_Spalte = InputDevice::Keyboard;
    m_Meldung.clear();
    b_Wartet = false;
    m_Maus.Leeren();           // the click that opened the screen
    GetCursorPos(&m_Zuletzt);  // only a move from here on chooses a row
    // Stays in force until Update hands back the next state.
    keymap_set_suspended(true);
}

void Optionen::Taste(WPARAM key, bool waehlen)
{
    if (b_Wartet) return;  // the platform takes the new key itself
    m_Meldung.clear();
    if (waehlen) {  // a controller's A is also its up: choosing comes first
        Aendern(0);
        return;
    }
    switch (key) {
        // Adding kZeilen first keeps the remainder from going negative: up from row 0 is (0 + 15 -
        // 1) % 15 = 14, the last row.
        case VK_UP: i_Zeile = (i_Zeile + kZeilen - 1) % kZeilen; break;
        case VK_DOWN: i_Zeile = (i_Zeile + 1) % kZeilen; break;
        case VK_LEFT: Aendern(-1); break;
        case VK_RIGHT: Aendern(+1); break;
        // Only noted here; the next Update returns it and ends the screen.
        case VK_ESCAPE: i_Weiter = i_Von; break;
        default: break;
    }
}

// Rows that break out of the switch share the apply and save at its end; rows that return skip
// both. For the on/off rows and the language the direction does not matter, any step switches.
void Optionen::Aendern(int schritt)
{
    Settings& s = settings();
    switch (i_Zeile) {
        // A plain choice (0) counts as one step up.
        case ZeileMusik: Umschalten(s.music, schritt == 0 ? 1 : schritt); break;
        case ZeileGeraeusche:
            Umschalten(s.effects, schritt == 0 ? 1 : schritt);
            // Has to come before the sample plays; the shared call after the switch would be too
            // late for it.
            settings_apply();
            SpieleSample(s_Probe);  // heard at its new volume
            break;
        case ZeileTon: s.muted = !s.muted; break;
        case ZeileAnzeige: platform_display_toggle_fullscreen(); return;
        case ZeileSkalierung: s.smooth = !s.smooth; break;
        case ZeileSprache: {
            const std::string jetzt = language_code(platform_language());
            // While no language is stored, the running one stands in for it: with German running,
            // the first press stores "en" and the next "de". The running language itself stays, so
            // the message appears only when the two differ.
            s.language = (s.language.empty() ? jetzt : s.language) == "de" ? "en" : "de";
            if (s.language != jetzt) m_Meldung = _("Die Sprache wechselt beim nächsten Start.");
            break;
        }
        case ZeileStandard:
            // The keymap holds both columns, so keyboard and controller are reset together.
            s.keys = Keymap::defaults();
            m_Meldung = _("Alle Tasten sind wieder wie am Anfang.");
            break;
        case ZeileZurueck:
            if (schritt == 0) i_Weiter = i_Von;
            return;
        default:
            if (!IstAktion(i_Zeile)) return;
            // Left and right only pick the column; a choice then starts the capture for it.
            if (schritt != 0) {
                m_Spalte = schritt < 0 ? InputDevice::Keyboard : InputDevice::Pad;
                return;
            }
            keymap_capture_start(m_Spalte);
            b_Wartet = true;
            m_Meldung = m_Spalte == InputDevice::Keyboard ? _("Drücke die neue Taste … (Esc: abbrechen)")
                                                          : _("Drücke den neuen Knopf … (Esc: abbrechen)");
            return;
    }
    settings_apply();
    settings_save();
}

// i_Zeile and m_Spalte still name the field the capture began on, because neither Taste nor Update
// moves them while b_Wartet is set.
void Optionen::Ergebnis(int code)
{
    b_Wartet = false;
    m_Meldung.clear();
    if (code < 0) return;  // Esc: the old key stays
    // A mere start value: it is read only for Taken, to name the row that has the key.
    Action halter = Action::WalkLeft;
    switch (keymap_bind(settings().keys, m_Spalte, AktionDer(i_Zeile), code, &halter)) {
        case BindResult::Bound: settings_save(); break;
        case BindResult::Taken:
            m_Meldung = platform_sentence(m_Spalte == InputDevice::Keyboard ? _("Diese Taste gehört schon zu »%s«.")
                                                                            : _("Dieser Knopf gehört schon zu »%s«."),
                                          _(kZeilenNamen[ZeileLinks + static_cast<int>(halter)]));
            break;
        case BindResult::Reserved:
            m_Meldung = m_Spalte == InputDevice::Keyboard ? _("Diese Taste braucht das Spiel selbst.")
                                                          : _("Diesen Knopf braucht das System.");
            break;
    }
}

// A row reaches 13 pixels up and down from its middle (27 / 2 rounded down), the lower end
// excluded: row 0, centred on 104, takes y 91 to 116. Between rows, as in the gap above the
// actions, the result is -1.
int Optionen::ZeileBei(int y) const
{
    for (int z = 0; z < kZeilen; ++z)
        if (y >= ZeilenMitte(z) - kZeilenAbstand / 2 && y < ZeilenMitte(z) + kZeilenAbstand / 2) return z;
    return -1;
}

GameState Optionen::Update()
{
    // Taken in before the mouse is looked at, so a click in the same update finds the capture
    // finished and does not cancel it.
    if (int code = 0; b_Wartet && keymap_captured(&code)) Ergebnis(code);
    bool gedrueckt = false;
    const int maus = m_Maus.ReadMouse(m_Cursor, &gedrueckt);
    POINT p{};
    GetCursorPos(&p);
    const bool bewegt = p.x != m_Zuletzt.x || p.y != m_Zuletzt.y;
    m_Zuletzt = p;
    const int zeile = ZeileBei(p.y);
    // A resting mouse must not pull the choice back from a row picked with the arrows, so only a
    // move or a click selects.
    if (!b_Wartet && zeile >= 0 && (bewegt || (maus == MOUSE_BUTTON0 && gedrueckt))) {
        i_Zeile = zeile;
        // The columns meet halfway between their centres, at (388 + 606) / 2 = 497.
        if (IstAktion(zeile))
            m_Spalte = p.x < (kTastaturX + kControllerX) / 2 ? InputDevice::Keyboard : InputDevice::Pad;
    }
    if (maus == MOUSE_BUTTON0 && gedrueckt) {
        if (b_Wartet) {  // a click elsewhere gives up waiting
            keymap_capture_cancel();
            b_Wartet = false;
            m_Meldung.clear();
        } else if (zeile >= 0) {
            m_Meldung.clear();
            // On a volume, the left half lowers it and the right half raises it.
            const bool lautstaerke = zeile == ZeileMusik || zeile == ZeileGeraeusche;
            // The clicked row is already i_Zeile, set above, and that is what Aendern works on. On
            // a volume x 529 lowers and x 530 raises; elsewhere the click is a choice, which on an
            // action row starts the capture.
            Aendern(lautstaerke ? (p.x < kWertX ? -1 : +1) : 0);
        }
    }
    if (i_Weiter == StateNone) return StateOptionen;
    // If Esc came just before, a click in this same update may still have started a capture, which
    // must not outlive the screen.
    keymap_capture_cancel();
    keymap_set_suspended(false);
    const GameState weiter = i_Weiter;
    i_Weiter = StateNone;
    return weiter;
}

// The column matters only for action rows; rows without a value give an empty text.
std::string Optionen::Wert(int zeile, InputDevice spalte) const
{
    const Settings& s = settings();
    auto prozent = [](int v) { return "‹ " + std::to_string(v) + " ›"; };
    switch (zeile) {
        case ZeileMusik: return prozent(s.music);
        case ZeileGeraeusche: return prozent(s.effects);
        case ZeileTon: return s.muted ? _("aus") : _("an");
        case ZeileAnzeige: return platform_display_fullscreen() ? _("Vollbild") : _("Fenster");
        case ZeileSkalierung: return s.smooth ? _("weich, füllend") : _("scharf, ganzzahlig");
        case ZeileSprache: {  // the language of the next start
            const std::string code = s.language.empty() ? language_code(platform_language()) : s.language;
            return code == "en" ? "English" : "Deutsch";
        }
        default: break;
    }
    if (!IstAktion(zeile)) return {};
    if (b_Wartet && zeile == i_Zeile && spalte == m_Spalte) return "…";
    std::string text;
    // An action can have several keys, joined by commas; one without any leaves its field blank.
    for (int code : s.keys.codes(spalte, AktionDer(zeile))) {
        if (!text.empty()) text += ", ";
        text += _(keymap_code_label(spalte, code).c_str());
    }
    return text;
}

void Optionen::Draw()
{
    m_Bild.SetFrame(0);
    m_Bild.SetPosition(0, 0);
    m_Bild.SetColor(kWeiss);
    m_Bild.Draw();
    // The chosen row's light; on an action row the chosen field's rim besides.
    const float lichtY = static_cast<float>(ZeilenMitte(i_Zeile) - kZeilenAbstand / 2);
    m_Leuchte.SetColor(kWeiss);
    m_Leuchte.SetFrame(0);
    m_Leuchte.SetPosition(static_cast<float>(kZeileLinks), lichtY);
    m_Leuchte.Draw();
    if (IstAktion(i_Zeile)) {
        const int spalteX = m_Spalte == InputDevice::Keyboard ? kTastaturX : kControllerX;
        m_Leuchte.SetFrame(1);
        // The rim begins half a column and 2 pixels left of the centre: 388 - 105 - 2 = 281 for
        // the keyboard.
        m_Leuchte.SetPosition(static_cast<float>(spalteX - kSpaltenBreite / 2 - 2), lichtY);
        m_Leuchte.Draw();
    }
    for (int z = 0; z < kZeilen; ++z) {
        const int y = ZeilenMitte(z);
        if (IstAktion(z)) {
            for (InputDevice spalte : {InputDevice::Keyboard, InputDevice::Pad}) {
                const bool gewaehlt = z == i_Zeile && spalte == m_Spalte;
                m_Schrift.Text(Wert(z, spalte), spalte == InputDevice::Keyboard ? kTastaturX : kControllerX, y,
                               gewaehlt ? kSchriftGewaehlt : kSchriftHell);
            }
        } else {
            m_Schrift.Text(Wert(z, InputDevice::Keyboard), kWertX, y, z == i_Zeile ? kSchriftGewaehlt : kSchriftHell);
        }
    }
    if (!m_Meldung.empty()) m_Schrift.Text(m_Meldung, 400, kMeldungY, kSchriftMeldung);
}

// What the options screen and its pictures must agree on: where the rows are, the names the
// picture writes beside them, and the letters of the screen's font. The picture generator
// draws from this file too.
#pragma once

#ifndef N_
#define N_(german) german
#endif

namespace optionen {

enum Zeile {
    ZeileMusik,
    ZeileGeraeusche,
    ZeileTon,
    ZeileLinks,  // the seven actions, in the keymap's order
    ZeileRechts,
    ZeileSpringen,
    ZeileDucken,
    ZeileZaubern,
    ZeileWerfen,
    ZeilePause,
    ZeileAnzeige,
    ZeileSkalierung,
    ZeileSprache,
    ZeileStandard,
    ZeileZurueck,
    kZeilen
};

constexpr const char* kZeilenNamen[kZeilen] = {
    N_("Musik"),    N_("Geräusche"),  N_("Ton"),     N_("Nach links laufen"),        N_("Nach rechts laufen"),
    N_("Springen"), N_("Ducken"),     N_("Zaubern"), N_("Feuerball / Wählen"),       N_("Pause machen"),
    N_("Anzeige"),  N_("Skalierung"), N_("Sprache"), N_("Alle Tasten zurücksetzen"), N_("Zurück")};

// Row n's text is centred on kErsteZeile + n * kZeilenAbstand; the block of the actions has
// a gap above it for its column heads, and one below.
constexpr int kErsteZeile = 104;
constexpr int kZeilenAbstand = 27;
constexpr int kTastenLuecke = 30;
constexpr int ZeilenMitte(int zeile)
{
    return kErsteZeile + zeile * kZeilenAbstand + (zeile >= ZeileLinks ? kTastenLuecke : 0) +
           (zeile > ZeilePause ? 8 : 0);
}
constexpr int kSpaltenKopf = ZeilenMitte(ZeileLinks) - 27;
constexpr int kZeileLinks = 60, kZeileRechts = 740;  // the highlight's width

// The names stand left from kNamenX; a value is centred on kWertX, the actions' keys on the
// keyboard's and the controller's column.
constexpr int kNamenX = 78;
constexpr int kWertX = 530;
constexpr int kTastaturX = 388;
constexpr int kControllerX = 606;
constexpr int kSpaltenBreite = 210;
constexpr int kMeldungY = 548;  // the line for "press a key" and refusals

// The font: one frame per letter, in this order, each kZeichenBreite x kZeichenHoehe with the
// letter centred; the screen sets them kZeichenSchritt apart.
constexpr const char* kZeichen =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    "ÄÖÜäöüß–…„“”»«‹›←→↑↓";
constexpr int kZeichenBreite = 24, kZeichenHoehe = 30, kZeichenSpalten = 16;
constexpr int kZeichenSchritt = 12;

}  // namespace optionen

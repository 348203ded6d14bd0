// The virtual-key codes that the program's key handlers test, and the one translation
// of the key codes of the Qt layer into them (the Qt values are repeated here so that the
// core needs no Qt header; the forms check them against Qt at compile time).
#pragma once

namespace idraven::tasto {

inline constexpr int backspace = 8;
inline constexpr int maiuscole = 16;  // Shift
inline constexpr int controllo = 17;  // Ctrl
inline constexpr int alt = 18;
inline constexpr int pausa = 19;
inline constexpr int blocco_maiuscole = 20;
inline constexpr int esc = 27;
inline constexpr int pagina_su = 0x21;   // Page Up
inline constexpr int pagina_giu = 0x22;  // Page Down
inline constexpr int fine = 35;
inline constexpr int inizio = 36;
inline constexpr int sinistra = 0x25;
inline constexpr int su = 0x26;
inline constexpr int destra = 0x27;
inline constexpr int giu = 0x28;
inline constexpr int stampa = 44;
inline constexpr int inserisci = 45;
inline constexpr int cancella = 46;
inline constexpr int tastierino_0 = 96;  // 96..105 the digits of the numeric keypad
inline constexpr int piu_tastierino = 107;
inline constexpr int meno_tastierino = 109;
inline constexpr int f1 = 112;  // 112..123 F1..F12
inline constexpr int f11 = 122;
inline constexpr int piu = 187;        // "+" of the main keyboard
inline constexpr int meno = 189;       // "-" of the main keyboard
inline constexpr int apostrofo = 219;  // the apostrophe and question mark key (Italian layout)

// Key values of the Qt layer.
namespace qt {
inline constexpr int escape = 0x01000000;
inline constexpr int backspace = 0x01000003;
inline constexpr int insert = 0x01000006;
inline constexpr int del = 0x01000007;
inline constexpr int pause = 0x01000008;
inline constexpr int print = 0x01000009;
inline constexpr int home = 0x01000010;
inline constexpr int end = 0x01000011;
inline constexpr int left = 0x01000012;
inline constexpr int up = 0x01000013;
inline constexpr int right = 0x01000014;
inline constexpr int down = 0x01000015;
inline constexpr int page_up = 0x01000016;
inline constexpr int page_down = 0x01000017;
inline constexpr int shift = 0x01000020;
inline constexpr int control = 0x01000021;
inline constexpr int meta = 0x01000022;
inline constexpr int alt = 0x01000023;
inline constexpr int caps_lock = 0x01000024;
inline constexpr int f1 = 0x01000030;
inline constexpr int f12 = 0x0100003b;
inline constexpr int plus = 0x2b;
inline constexpr int minus = 0x2d;
inline constexpr int apostrophe = 0x27;
inline constexpr int question = 0x3f;
inline constexpr int digit_0 = 0x30;
inline constexpr int digit_9 = 0x39;
}  // namespace qt

// The virtual key of a Qt key (tastierino: the key is on the numeric keypad); 0 for a key
// that the handlers do not know.
constexpr int da_qt(int chiave, bool tastierino) {
    if (chiave >= qt::f1 && chiave <= qt::f12) return f1 + (chiave - qt::f1);
    if (tastierino && chiave >= qt::digit_0 && chiave <= qt::digit_9)
        return tastierino_0 + (chiave - qt::digit_0);
    switch (chiave) {
        case qt::escape:
            return esc;
        case qt::backspace:
            return backspace;
        case qt::insert:
            return inserisci;
        case qt::del:
            return cancella;
        case qt::pause:
            return pausa;
        case qt::print:
            return stampa;
        case qt::home:
            return inizio;
        case qt::end:
            return fine;
        case qt::left:
            return sinistra;
        case qt::up:
            return su;
        case qt::right:
            return destra;
        case qt::down:
            return giu;
        case qt::page_up:
            return pagina_su;
        case qt::page_down:
            return pagina_giu;
        case qt::shift:
            return maiuscole;
        case qt::control:
        case qt::meta:
            return controllo;
        case qt::alt:
            return alt;
        case qt::caps_lock:
            return blocco_maiuscole;
        case qt::plus:
            return tastierino ? piu_tastierino : piu;
        case qt::minus:
            return tastierino ? meno_tastierino : meno;
        case qt::apostrophe:
        case qt::question:
            return apostrofo;
        default:
            return 0;
    }
}

}  // namespace idraven::tasto

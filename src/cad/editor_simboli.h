// The pictures of the drawing and the fitting symbols of the drawing texts, drawn by the
// drawing editor and the result view. Devices as dispositivo_disegno numbers them: 1 the
// editor's canvas, 2 the result view's canvas, 3 and 4 the printer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace idraven {

// The number between the last "=" of the text and its first "," (or its end); 0 when that
// is not a whole number.
std::int32_t valore_comando_intero(std::string_view testo);

// The resource symbol of a fitting text for the current network kind; "" when the text
// draws none (fire fighting: CUR, GOM, CUL, TEE, CRO, SAR, RIT and "DIS=" with the digit
// 1..7; heating, generic users, pools, irrigation and aqueducts: "DIS=" or "DISC=" with the
// fitting code; low-pressure gas: GOM, CUR, TEE, CRO, RUB, SAR).
std::string simbolo_discontinuita(std::string_view testo);

// The stretch of a picture on a device: page width / screen width and page height / screen
// height on the printer (devices above 2, with a known screen size), 1 and 1 otherwise.
struct scala_dispositivo {
    double x = 1, y = 1;
};
scala_dispositivo scala_stampante(int dispositivo);

// A symbol of the program's pictures with its top-left corner at a device point; on the
// printer stretched by page width / screen width and page height / screen height.
void disegna_simbolo(const std::string& nome, int dispositivo, std::int32_t x, std::int32_t y);

// The fitting symbols of every drawing text, each at the text's device point.
void disegna_simboli_discontinuita(int dispositivo);

// The pictures of the drawing whose file is in the pictures folder, each with its top-left
// corner at its device point; nothing while the result view shows view 12, 14 or 15.
void disegna_immagini(int dispositivo);

}  // namespace idraven

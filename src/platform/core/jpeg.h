// JPEG pictures through libjpeg: an RGB picture in memory encoded to a file and decoded
// back. Used for the screen captures of the outputs and for the pictures the program reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace idraven {

// 8-bit RGB pixels, rows from the top, 3 bytes a pixel.
struct immagine_rgb {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint8_t> pixel;

    immagine_rgb() = default;
    // A picture of that size, every pixel of colour 0xRRGGBB.
    immagine_rgb(int larghezza, int altezza, std::uint32_t colore = 0xFFFFFF);
    std::uint32_t colore_pixel(int x, int y) const;  // 0xRRGGBB
};

// Baseline JPEG of the picture, quality 1..100. A picture without pixels, larger than a
// JPEG can hold or whose buffer does not match its size raises errore_file.
std::vector<std::uint8_t> codifica_jpeg(const immagine_rgb& immagine, int qualita = 90);
// The picture of a JPEG stream, converted to RGB; errore_file when it is not a JPEG or is
// damaged.
immagine_rgb decodifica_jpeg(const std::vector<std::uint8_t>& dati);

// Writes the file through a temporary file renamed over the old one, so a failed write
// leaves the old file as it was; errore_file naming the file.
void scrivi_file_jpeg(const std::filesystem::path& file, const immagine_rgb& immagine, int qualita = 90);
immagine_rgb leggi_file_jpeg(const std::filesystem::path& file);

}  // namespace idraven

/*
 * Wraps libjpeg's C interface in two plain functions, codifica_c and decodifica_c. They catch the
 * library's errors with setjmp/longjmp and return a malloc'd buffer plus a message. The public
 * functions copy that buffer into a vector, free it, and turn a failure into errore_file. The
 * immagine_rgb members fill and read packed 0xRRGGBB pixels. Writing a file encodes completely
 * first and then goes through scrivi_file_sostituendo, so a failed encoding never touches the
 * existing file.
 */
#include "platform/core/jpeg.h"

// clang-format off
#include <stdio.h>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <setjmp.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "base/errori.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

namespace {

// This is the largest side libjpeg accepts. codifica_jpeg refuses a larger picture before calling
// the library.
constexpr int lato_massimo = JPEG_MAX_DIMENSION;
// Pictures read larger than this are refused rather than allocated.
constexpr unsigned long long byte_massimi = 512ULL * 1024 * 1024;

// libjpeg reports errors through error_exit, which must not return: it jumps back to
// the call with the library's message. The functions that set the jump hold no C++
// object with a destructor, so the jump skips nothing.
struct gestore_errori {
    // Must stay the first member, because esci_con_errore casts the library's jpeg_error_mgr
    // pointer back to the whole struct.
    jpeg_error_mgr base;
    jmp_buf ritorno;
    char messaggio[JMSG_LENGTH_MAX];
};

// The message is formatted into the struct before the jump. The setjmp branch in codifica_c or
// decodifica_c then copies it out for the caller.
void esci_con_errore(j_common_ptr info) {
    auto* g = reinterpret_cast<gestore_errori*>(info->err);
    (*info->err->format_message)(info, g->messaggio);
    longjmp(g->ritorno, 1);
}

// Warnings while encoding are dropped instead of printed.
void nessun_avviso(j_common_ptr, int) {}

// While decoding, a stream that ends early is damaged, not a picture with a grey tail.
void avviso_lettura(j_common_ptr info, int livello) {
    // A negative level is a warning. Only the premature-end warning is turned into an error; every
    // other warning is ignored without output.
    if (livello < 0 && info->err->msg_code == JWRN_JPEG_EOF) esci_con_errore(info);
}

// Encodes into a buffer that libjpeg allocates with malloc; false with the message.
bool codifica_c(const std::uint8_t* pixel, int w, int h, int qualita, unsigned char** uscita,
                unsigned long* dimensione, char* messaggio) {
    jpeg_compress_struct info;
    gestore_errori errori;
    info.err = jpeg_std_error(&errori.base);
    errori.base.error_exit = esci_con_errore;
    errori.base.emit_message = nessun_avviso;
    // This branch is taken only after esci_con_errore jumps back here. The message is copied out
    // before the library state is destroyed. codifica_jpeg frees *uscita in either case.
    if (setjmp(errori.ritorno)) {
        std::strcpy(messaggio, errori.messaggio);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, uscita, dimensione);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualita, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Rows are passed one at a time, and row n starts at byte n * w * 3. For w = 4, row 2 starts
    // at byte 24.
    while (info.next_scanline < info.image_height) {
        JSAMPROW riga = const_cast<JSAMPROW>(pixel + static_cast<std::size_t>(info.next_scanline) * w * 3);
        jpeg_write_scanlines(&info, &riga, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Decodes into a buffer allocated with malloc (*pixel, freed by the caller also on
// failure); false with the message.
bool decodifica_c(const unsigned char* dati, unsigned long dimensione, std::uint8_t** pixel, int* w, int* h,
                  char* messaggio) {
    jpeg_decompress_struct info;
    gestore_errori errori;
    info.err = jpeg_std_error(&errori.base);
    errori.base.error_exit = esci_con_errore;
    errori.base.emit_message = avviso_lettura;
    // A failure after the malloc below leaves *pixel allocated, which is why decodifica_jpeg frees
    // it even when decoding fails.
    if (setjmp(errori.ritorno)) {
        std::strcpy(messaggio, errori.messaggio);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, dati, dimensione);
    jpeg_read_header(&info, TRUE);
    // Any source colour space libjpeg can convert comes out as RGB, and a conversion it cannot
    // make ends in the error branch. output_components is still checked below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The size is computed in 64 bits before allocating. A 20000 x 20000 picture needs
    // 1,200,000,000 bytes, which is above the 536,870,912-byte bound, so it is refused without any
    // malloc. A component count other than 3 gets the same message.
    const unsigned long long byte = 3ULL * info.output_width * info.output_height;
    if (info.output_components != 3 || byte == 0 || byte > byte_massimi) {
        std::strcpy(messaggio, "immagine troppo grande");
        jpeg_destroy_decompress(&info);
        return false;
    }
    *w = static_cast<int>(info.output_width);
    *h = static_cast<int>(info.output_height);
    *pixel = static_cast<std::uint8_t*>(std::malloc(byte));
    if (!*pixel) {
        std::strcpy(messaggio, "memoria insufficiente");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // output_scanline advances as rows are read. A stream that ends early leaves through
    // avviso_lettura instead of filling the last rows.
    while (info.output_scanline < info.output_height) {
        JSAMPROW riga = *pixel + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &riga, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

// Each pixel gets the colour's three bytes, so 0x336699 gives 0x33, 0x66, 0x99. A zero size gives
// an empty buffer, and a negative size throws.
immagine_rgb::immagine_rgb(int w, int h, std::uint32_t colore) : larghezza(w), altezza(h) {
    if (w < 0 || h < 0) throw errore_intervallo("dimensioni dell'immagine illegali");
    pixel.resize(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < pixel.size(); i += 3) {
        pixel[i] = static_cast<std::uint8_t>(colore >> 16);
        pixel[i + 1] = static_cast<std::uint8_t>(colore >> 8);
        pixel[i + 2] = static_cast<std::uint8_t>(colore);
    }
}

std::uint32_t immagine_rgb::colore_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= larghezza || y >= altezza)
        throw errore_intervallo("punto fuori dall'immagine");
    // The byte offset of (x, y). In a picture 10 pixels wide, (2, 1) starts at (1 * 10 + 2) * 3 =
    // 36.
    std::size_t i = (static_cast<std::size_t>(y) * larghezza + x) * 3;
    return (std::uint32_t{pixel[i]} << 16) | (std::uint32_t{pixel[i + 1]} << 8) | pixel[i + 2];
}

std::vector<std::uint8_t> codifica_jpeg(const immagine_rgb& immagine, int qualita) {
    const int w = immagine.larghezza;
    const int h = immagine.altezza;
    // The buffer size check keeps codifica_c from reading past the end of the vector.
    if (w < 1 || h < 1 || w > lato_massimo || h > lato_massimo ||
        immagine.pixel.size() != static_cast<std::size_t>(w) * h * 3)
        throw errore_file("immagine non valida per il formato JPEG");
    // An out-of-range quality is clamped, not refused: 0 becomes 1 and 150 becomes 100.
    if (qualita < 1) qualita = 1;
    if (qualita > 100) qualita = 100;
    unsigned char* uscita = nullptr;
    unsigned long dimensione = 0;
    char messaggio[JMSG_LENGTH_MAX] = {};
    const bool riuscito = codifica_c(immagine.pixel.data(), w, h, qualita, &uscita, &dimensione, messaggio);
    std::vector<std::uint8_t> dati;
    // The library buffer is copied only on success and is freed on both paths before any throw.
    if (riuscito && uscita) dati.assign(uscita, uscita + dimensione);
    std::free(uscita);
    if (!riuscito) throw errore_file(std::string("codifica JPEG non riuscita: ") + messaggio);
    return dati;
}

immagine_rgb decodifica_jpeg(const std::vector<std::uint8_t>& dati) {
    if (dati.empty()) throw errore_file("dati JPEG vuoti");
    std::uint8_t* pixel = nullptr;
    int w = 0;
    int h = 0;
    char messaggio[JMSG_LENGTH_MAX] = {};
    const bool riuscito = decodifica_c(dati.data(), dati.size(), &pixel, &w, &h, messaggio);
    // On failure the picture stays empty, and the pixel buffer is freed before the throw.
    immagine_rgb immagine;
    if (riuscito) {
        immagine.larghezza = w;
        immagine.altezza = h;
        immagine.pixel.assign(pixel, pixel + static_cast<std::size_t>(w) * h * 3);
    }
    std::free(pixel);
    if (!riuscito) throw errore_file(std::string("immagine JPEG non valida: ") + messaggio);
    return immagine;
}

void scrivi_file_jpeg(const std::filesystem::path& file, const immagine_rgb& immagine, int qualita) {
    const std::vector<std::uint8_t> dati = codifica_jpeg(immagine, qualita);
    // Encoding finishes before the file is opened, so an encoding error throws with the old file
    // unchanged.
    scrivi_file_sostituendo(file, std::string_view(reinterpret_cast<const char*>(dati.data()), dati.size()));
}

immagine_rgb leggi_file_jpeg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw errore_file("Impossibile leggere il file " + file.string());
    // Reads the whole file. Reaching the end is not an error; only a failing read (badbit) counts.
    std::vector<std::uint8_t> dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw errore_file("Impossibile leggere il file " + file.string());
    try {
        return decodifica_jpeg(dati);
    } catch (const errore_file& e) {
        throw errore_file(std::string(e.what()) + " " + file.string());
    }
}

}  // namespace idraven

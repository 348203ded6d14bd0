// Cells of the component archive listings and the capacity report of their readers.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace idraven {

// The text padded with blanks and cut to n characters.
std::string cella(std::string_view testo, std::size_t n);
// A number text in n characters that never loses a digit of its whole part: leading
// blanks go first, then decimals from the right (a bare trailing point goes too); a whole
// part wider than n gives n "*". Padded with blanks to n.
std::string cella_numero(std::string_view testo, std::size_t n);
// The first n characters of a number text when they hold its whole part (so only
// decimals are cut); otherwise cella_numero.
std::string primi_caratteri_numero(std::string_view testo, std::size_t n);

// Reader of an archive that holds at most `massimo` records: the lines left after the
// last record kept, none of them blank-only, are what could not be read.
bool restano_righe_piene();
// "Il file :" + path + " contiene più di " + massimo + " " + cosa + ": i successivi non
// sono stati letti!" in an error box.
void segnala_archivio_pieno(const std::filesystem::path& percorso, int massimo, std::string_view cosa);

}  // namespace idraven

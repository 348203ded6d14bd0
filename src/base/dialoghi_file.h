// The two file dialogs of the main window, shared by every subsystem: a file to read and a
// name to save under, by file type.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace idraven {

// True for the shipped examples' folder (cartella_esempi), however it is written.
bool cartella_degli_esempi(const std::filesystem::path& cartella);
// Where a file of a shipped example is saved or exported: a file in the examples' folder
// goes to cartella_progetti under its own name, so that no shipped example is overwritten;
// any other file stays where it is.
std::filesystem::path fuori_dagli_esempi(const std::filesystem::path& file);

// The open dialog: type 1 "cad", 2 "dxf", 3 "rete" gives the extension; title
// "leggi il file " + extension, filter "files |*." + extension, folder cartella_esempi.
// ok := the dialog's answer; nome is set only on confirmation.
void chiedi_file_da_leggere(std::uint16_t tipo, std::string& nome, std::uint8_t& ok);

// The save dialog: type 2 a Word document, 3 a project, 4 an Excel workbook (.xlsx). The dialog is
// one object: a type sets only its own filter, title and folder (3: the work folder), so
// the other settings stay as the previous call left them; a proposed name that is not
// empty becomes its file name. ok := the dialog's answer; nome is set only on confirmation.
void chiedi_file_da_salvare(std::uint16_t tipo, std::uint8_t& ok, const std::string& nome_proposto,
                            std::string& nome);

// A project file just read or saved goes to the main window's list of recent projects. The
// shell installs the list's recorder at start-up; without it nothing is recorded.
void installa_progetti_recenti(std::function<void(const std::string& nome_file)> aggiungi);
void segnala_progetto_recente(const std::string& nome_file);

}  // namespace idraven

// The user's own files of the archives folder (free option notes, user fittings) and the
// listing of the fire-fighting equivalent lengths.
#pragma once

namespace idraven {

// opzioni_utente.txt in cartella_archivi, every line to the listing (cut to its width).
// A file that cannot be read aborts the action (errore_file naming it).
void stampa_opzioni_utente();

// concentr_utente.txt in cartella_archivi: user fittings of three lines each, up to the end
// of the file or an empty record line:
//   "R=" + record number (replaces or appends that record), or "NUOVO" / any other text
//   (a new record; refused when a fitting of that name exists);
//   the name (30 characters);
//   one K, or up to five pairs "D, K" separated by "," or ";".
// Each fitting is reported in the listing. One K is stored as the fixed K; with pairs the
// fixed K is K of the one pair, or the constant term of the least-squares K(D) (a line
// through two or three pairs, a parabola through four or five), and the pairs become the
// diameter points of the record (the archive keeps four). The fittings stored go into the
// fittings archive in memory and into discontinuita.txt. A file that cannot be read, or
// with a value line of more than 10 values, aborts the action before anything is stored
// (errore_file naming it, and the line).
void leggi_concentrate_utente();

// The fire-fighting fitting table: "DN" and the 12 nominal diameters of its columns, then
// each fitting with its 12 equivalent lengths in m, between separators.
void stampa_lunghezze_equivalenti_antincendio();

}  // namespace idraven

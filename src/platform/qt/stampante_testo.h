// The printer for the program's listings: a fixed-pitch font sized from the page so that
// a listing's 80 columns fit the printable width, whatever the paper and its orientation.
#pragma once

#include <QFont>
#include <memory>
#include <string>
#include <vector>

class QPrinter;
class QTextDocument;
class QWidget;

namespace idraven {

// The columns of a listing line.
inline constexpr int colonne_tabulato = 80;

// The print dialog over `padre` for the printer: true when the user confirms it.
bool conferma_stampante(QPrinter& stampante, QWidget* padre);

// Margins of 15 mm where the printer gives none, so that nothing lies on the paper's edge.
void imposta_margini_stampa(QPrinter& stampante);

// The largest size, not above punti_massimi and in half points, at which `colonne`
// characters of the font fit `larghezza` device pixels of the printer.
double punti_per_colonne(QPrinter& stampante, const QFont& carattere, double larghezza, double punti_massimi,
                         int colonne = colonne_tabulato);

// "Courier New" at the size, at most punti_massimi, that fits the columns across the
// printer's printable width.
QFont carattere_stampa(QPrinter& stampante, double punti_massimi, int colonne = colonne_tabulato);

// Prints the lines one under the other in carattere_stampa (at most 10 points) and ends
// the job; the number of pages printed. A printer that cannot be opened raises errore_file.
int stampa_righe_testo(QPrinter& stampante, const std::vector<std::string>& righe);

// A copy of a text window's document laid out on the printer's page: every size scaled by
// one factor so that `colonne` characters of the body text (its most used font) fit the
// printable width, never enlarged; a line still wider wraps, it is never cut.
std::unique_ptr<QTextDocument> documento_per_stampa(QPrinter& stampante, const QTextDocument& documento,
                                                    int colonne = colonne_tabulato);

// Prints a text window's document so laid out, with the page number at the foot of each
// page, and ends the job; the number of pages printed. A printer that cannot be opened
// raises errore_file.
int stampa_documento_testo(QPrinter& stampante, const QTextDocument& documento);

}  // namespace idraven

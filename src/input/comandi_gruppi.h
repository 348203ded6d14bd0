// The group pipe commands of the specific pass: one pipe to a whole family of branches
// found by the topology analysis.
#pragma once

#include <cstdint>
#include <string_view>

namespace idraven {

// The group commands of text n (upper-cased), before its branch and node commands:
// "PMIN=", the group pipe commands, then the default pipe of the "TDEF" texts.
void esamina_testi_gruppi(std::uint16_t n, std::string_view testo);
// TAN=, TING=, TMON=, TMO2=, TDER= (diameter words), TDC=, TAC=, TMC= (pipe codes; one not in
// the archive is reported on text n and gives nothing), DIM=.
void esamina_tubi_gruppi(std::uint16_t n, std::string_view testo);
// Every "TDEF=" drawing text gives its diameter to the branches still without a pipe.
void applica_tubo_default();

// One specific pass of the texts: while an object lives, applica_tubo_default reads the
// "TDEF=" texts once and looks again only at the branches that may still lack a pipe (those
// without one at its last run, and branches added since). Within a pass no text takes a
// pipe away from a branch, so the result is the one of a full look each time.
class passata_tubo_default {
public:
    explicit passata_tubo_default(bool attiva = true);
    ~passata_tubo_default();
    passata_tubo_default(const passata_tubo_default&) = delete;
    passata_tubo_default& operator=(const passata_tubo_default&) = delete;

private:
    bool proprietaria_;
};

// Each gives the pipe to a family and consumes text n (0: no text).
void tubo_tutti_anelli(std::uint16_t n, std::string_view testo, std::int32_t codice);
void tubo_tutti_ingressi(std::uint16_t n, std::string_view testo, std::int32_t codice);
void tubo_tutti_montanti(std::uint16_t n, std::string_view testo, std::int32_t codice);
void tubo_tutti_montanti2(std::uint16_t n, std::string_view testo, std::int32_t codice);
void tubo_tutte_derivazioni(std::uint16_t n, std::string_view testo, std::int32_t codice);

// The diameter number (1..16) of the value that follows as many characters as chiave has: a
// diameter keyword, or its digits alone (diametro_del_valore); 0 for anything else.
int diametro_dopo_chiave(std::string_view testo, std::string_view chiave);

}  // namespace idraven

// A C locale whose decimal point is the comma, for the time of a test.
#pragma once

#include <clocale>
#include <string>

namespace idraven::test {

class locale_con_virgola {
public:
    locale_con_virgola() {
        const char* attuale = std::setlocale(LC_NUMERIC, nullptr);
        precedente_ = attuale ? attuale : "C";
        for (const char* nome :
             {"it_IT.UTF-8", "it_IT.utf8", "it_IT", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
              "es_ES.UTF-8", "nl_NL.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, nome) && *std::localeconv()->decimal_point == ',') {
                nome_ = nome;
                return;
            }
        }
        std::setlocale(LC_NUMERIC, precedente_.c_str());
    }
    ~locale_con_virgola() { std::setlocale(LC_NUMERIC, precedente_.c_str()); }
    locale_con_virgola(const locale_con_virgola&) = delete;
    locale_con_virgola& operator=(const locale_con_virgola&) = delete;

    // The locale set; empty when none with a comma is installed.
    const std::string& nome() const { return nome_; }

private:
    std::string precedente_;
    std::string nome_;
};

}  // namespace idraven::test

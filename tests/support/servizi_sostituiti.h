// A test double of a group of services, installed for one scope; what was installed before
// (the registrars' own) comes back at the end of the scope.
#pragma once

namespace idraven::test {

template <class Servizi, Servizi* (*installa)(Servizi*)>
class servizi_sostituiti {
public:
    explicit servizi_sostituiti(Servizi* doppio) : prima_(installa(doppio)) {}
    ~servizi_sostituiti() { installa(prima_); }
    servizi_sostituiti(const servizi_sostituiti&) = delete;
    servizi_sostituiti& operator=(const servizi_sostituiti&) = delete;
    // The services installed before (nullptr: none): a double forwards to them what it does
    // not replace.
    Servizi* prima() const { return prima_; }

private:
    Servizi* prima_;
};

}  // namespace idraven::test

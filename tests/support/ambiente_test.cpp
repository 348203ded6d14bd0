#include "support/ambiente_test.h"

#include <unistd.h>

namespace idraven::test {

std::filesystem::path cartella_eseguibile() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace idraven::test

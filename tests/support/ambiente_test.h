// Common test set-up: the folder of the test executable, where the build copied data/.
#pragma once

#include <filesystem>

namespace idraven::test {

std::filesystem::path cartella_eseguibile();

}  // namespace idraven::test

// Common test set-up: the program folder of this test process.
#pragma once

#include <filesystem>

namespace idraven::test {

// The program folder that the tests of this process use: a temporary copy, made at the first
// call, of the data folders the build placed beside the test executable, removed when the
// process ends. Tests read and write only there, never beside the executable, so that the
// program built in the same folder starts with its own recent projects, options and archives.
std::filesystem::path cartella_eseguibile();

// The folder of the test executable itself (where the build copied the shipped data).
std::filesystem::path cartella_build();

}  // namespace idraven::test

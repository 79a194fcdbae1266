#pragma once
// Shared by the fuzz targets: each target is a file fuzz_<reader>.cpp that
// defines LLVMFuzzerTestOneInput and feeds the bytes to one reader through
// its public routine. The readers read files, so the bytes are written to
// a file in a private program folder first; message boxes are captured.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Once per process: the application object (widgets when asked), a
// program folder of its own as AppPath, message boxes captured.
void Init(bool widgets = false);

// The bytes as the file name in the program folder; its path.
QString WriteInput(const QString& name, const uint8_t* data, size_t size);

// The program folder.
QString Folder();

// Fails the run (abort) when a property of the reader does not hold.
void Check(bool condition, const char* what);

} // namespace fuzzing

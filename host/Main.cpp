// Writes the sample sheets into a folder and prints their paths.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/samples/Sample.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const Sample& sample) {
  std::ofstream file(path, std::ios::binary);
  sample.WriteSvg(file);
  // Closing flushes what is still buffered, so a write that fails only here is seen by fail(). A
  // file that would not open is reported the same way.
  file.close();
  return !file.fail();
}

int Fail(const std::string& message) {
  std::cerr << "glossmark-demo: " << message << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("give the output folder as the only argument");

  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // For an existing folder create_directories returns false without an error, so the error code
  // decides.
  if (error) return Fail("cannot create the folder " + folder.string() + ": " + error.message());

  for (const Sample* sample : Sample::All()) {
    const std::filesystem::path path = folder / sample->GetFileName();
    try {
      if (!WriteFile(path, *sample)) return Fail("cannot write " + path.string());
    } catch (const SampleStepFailure& failure) {
      return Fail("cannot draw " + sample->GetFileName() + ": " + failure.what());
    }
    // Reached only after a successful write. The first failure ends the run and leaves earlier
    // files in place.
    std::cout << path.string() << '\n';
  }
  return EXIT_SUCCESS;
}

#include "platform/system/QelFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace {

struct OpenFile {
  std::FILE* stream = nullptr;
  bool atEnd = false;
};

std::mutex filesMutex;
std::map<unsigned int, OpenFile> openFiles;
unsigned int lastFileNumber = 0;

OpenFile* FindFile(unsigned int fileNumber) {
  const auto found = openFiles.find(fileNumber);
  return found == openFiles.end() ? nullptr : &found->second;
}

}  // namespace

int QelFOpen(const QelUnicodeString& path, const char* mode, unsigned int* fileNumber) {
  if (!fileNumber || !mode || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "rt") != 0)) {
    return -1;
  }
  std::FILE* stream = std::fopen(path.ToUtf8().c_str(), "r");
  if (!stream) return -1;
  const std::scoped_lock lock(filesMutex);
  *fileNumber = ++lastFileNumber;
  openFiles[*fileNumber] = {stream, false};
  return 0;
}

int QelFSize(unsigned int fileNumber, std::uint32_t* size) {
  const std::scoped_lock lock(filesMutex);
  const OpenFile* file = FindFile(fileNumber);
  struct stat status {};
  if (!file || !size || fstat(fileno(file->stream), &status) != 0) return -1;
  if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > UINT32_MAX) return -1;
  *size = static_cast<std::uint32_t>(status.st_size);
  return 0;
}

int QelFGets(char* buffer, int capacity, unsigned int fileNumber) {
  const std::scoped_lock lock(filesMutex);
  OpenFile* file = FindFile(fileNumber);
  if (!file || !buffer || capacity < 1) return -1;
  int count = 0;
  while (count < capacity - 1) {
    int byte = std::getc(file->stream);
    if (byte == '\r') {
      const int next = std::getc(file->stream);
      if (next == '\n') {
        byte = next;
      } else if (next != EOF) {
        std::ungetc(next, file->stream);
      }
    }
    if (byte == EOF) {
      file->atEnd = !std::ferror(file->stream);
      if (std::ferror(file->stream)) count = 0;
      break;
    }
    buffer[count++] = static_cast<char>(byte);
    if (byte == '\n') break;
  }
  buffer[count] = '\0';
  return count > 0 ? count : -1;
}

int QelFEof(unsigned int fileNumber) {
  const std::scoped_lock lock(filesMutex);
  const OpenFile* file = FindFile(fileNumber);
  return file && !file->atEnd ? 1 : 0;
}

int QelFClose(unsigned int fileNumber) {
  const std::scoped_lock lock(filesMutex);
  OpenFile* file = FindFile(fileNumber);
  if (!file) return -1;
  std::fclose(file->stream);
  openFiles.erase(fileNumber);
  return 0;
}

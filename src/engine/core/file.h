#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Whole-file reading and writing. Bytes travel in strings; every failure is a std::system_error that names
/// the file.
namespace engine {

std::string ReadFile(const std::filesystem::path& path);

/// The file that `path` leads to through any links, whether that file exists yet or not; `path` itself when
/// it is no link.
std::filesystem::path LinkedFile(const std::filesystem::path& path);

/// Replaces the file so that, whatever fails and whenever the power goes, it holds either its old bytes or
/// the new ones. Makes missing folders. A link stays, and the file it leads to is replaced. Any thread may
/// call it, one at a time for a given path.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// Has `hook` run before each step of every atomic write, so that a test can fail or die there.
void SetWriteStepHook(std::function<void(WriteStep)> hook);

}  // namespace engine

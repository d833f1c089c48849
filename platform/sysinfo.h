// Finding and starting the system information tool for the about box.
#pragma once

#include "platform/registry.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SysInfo {

class FileLookup {
  public:
    virtual ~FileLookup() = default;
    // True when `path` names an ordinary file (not a folder).
    virtual bool IsFile(const std::string& path) = 0;
    // True when `path` names an ordinary file this user may run.
    virtual bool IsExecutable(const std::string& path) = 0;
};

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Starts `program` (an absolute path) with `args`, without a shell and without waiting.
    virtual bool Start(const std::string& program, const std::vector<std::string>& args) = 0;
};

// A registry value that holds no data at all: the search for the tool stops there.
struct KeyValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the value `SubKeyRef` of the key `KeyName` into `KeyVal`: strings as they are, 32-bit
// numbers as "&h" and hex digits, other types leave `KeyVal` alone. False when the key or the
// value is missing or the data is over 1024 bytes; throws KeyValueError for empty data.
bool GetKeyValue(Registry::Access& registry, Registry::Root KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// A command line read from the registry, taken apart as the system's C runtime does, so that
// it never reaches a shell.
struct CommandLine {
    std::string program;
    std::vector<std::string> args;
};
// The whole text when it names an ordinary file (unquoted paths with blanks are common there);
// otherwise the first word as the program. Nothing when that is not an absolute path to a file.
std::optional<CommandLine> SplitCommandLine(const std::string& text, FileLookup& files);

#ifndef _WIN32
// The first of `names` that is a program in one of the absolute folders of `searchPath` (a PATH
// value; empty and relative entries are skipped, as they would depend on the current folder).
std::optional<std::string> FindOnPath(const std::string& searchPath,
                                      const std::vector<std::string>& names, FileLookup& files);

// Tools tried on systems without the registry's tool, best first.
std::vector<std::string> LocalToolNames();
#endif

struct Services {
    Registry::Access& registry;
    FileLookup& files;
    ProgramStarter& starter;
    // Tells the player that no tool could be started.
    std::function<void()> unavailable;
    // Where and what to look for when the registry names no tool (not on Windows, whose tool
    // the registry names).
    std::string searchPath;
    std::vector<std::string> localTools;
};

// Starts the tool the registry names, else (not on Windows) a local one, else calls
// `unavailable`.
void StartSysInfo(Services& services);

// The file system as it is; PATH of this system.
FileLookup& SystemFiles();
#ifndef _WIN32
std::string SystemSearchPath();
#endif

} // namespace SysInfo

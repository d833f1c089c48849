// Finding and starting the system information tool for the about box.
#include "platform/sysinfo.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace SysInfo {

namespace {

// Closes an opened key however the reading ends, a failing registry layer included.
class OpenedKey {
  public:
    OpenedKey(Registry::Access& registry, Registry::Key key) : registry_(registry), key_(key) {}
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() {
        try {
            registry_.CloseKey(key_);
        } catch (...) {
            // Nothing more can be done for a key the registry will not close.
        }
    }
    Registry::Key get() const { return key_; }

  private:
    Registry::Access& registry_;
    Registry::Key key_;
};

} // namespace

bool GetKeyValue(Registry::Access& registry, Registry::Root KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    Registry::Key handle{};
    if (!registry.OpenKey(KeyRoot, KeyName, Registry::OpenAccess, handle)) {
        KeyVal.clear();
        return false;
    }
    const OpenedKey key(registry, handle);
    std::array<unsigned char, 1024> buffer{};
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    std::uint32_t type = 0;
    // A layer that reports a longer length than fits is taken at its word, never read past.
    if (!registry.QueryValue(key.get(), SubKeyRef, type, buffer, size) || size > buffer.size()) {
        KeyVal.clear();
        return false;
    }
    if (size == 0) {
        KeyVal.clear();
        throw KeyValueError("registry value " + SubKeyRef + " holds no data");
    }
    const std::size_t length = buffer[size - 1] == 0 ? size - 1 : size;
    const std::string text(reinterpret_cast<const char*>(buffer.data()), length);
    switch (type) {
    case Registry::StringValue:
        KeyVal = text;
        break;
    case Registry::DwordValue: {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string hex = "&h";
        for (std::size_t i = text.size(); i-- > 0;) {
            const auto byte = static_cast<unsigned char>(text[i]);
            hex += digits[byte >> 4];
            hex += digits[byte & 0xF];
        }
        KeyVal = hex;
        break;
    }
    default:
        break;
    }
    return true;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsAbsolute(const std::string& path) {
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path[2] == '\\' || path[2] == '/'))
        return true;
    if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && path[1] == path[0]) return true;
    return !path.empty() && path[0] == '/';
}

// The arguments after the program name, by the C runtime's rules: blanks separate outside
// quotes; 2n backslashes and a quote give n backslashes and open or close a quoted part,
// 2n+1 give n and a literal quote; "" inside a quoted part is a literal quote.
std::vector<std::string> SplitArguments(const std::string& text, std::size_t i) {
    std::vector<std::string> args;
    while (true) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i >= text.size()) return args;
        std::string arg;
        bool quoted = false;
        while (i < text.size() && (quoted || !IsBlank(text[i]))) {
            std::size_t slashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++slashes;
                ++i;
            }
            if (i < text.size() && text[i] == '"') {
                arg.append(slashes / 2, '\\');
                if (slashes % 2 == 1) {
                    arg += '"';
                    ++i;
                } else if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg.append(slashes, '\\');
                if (i < text.size() && (quoted || !IsBlank(text[i]))) arg += text[i++];
            }
        }
        args.push_back(std::move(arg));
    }
}

} // namespace

std::optional<CommandLine> SplitCommandLine(const std::string& text, FileLookup& files) {
    // A zero byte would cut the path short and start some other program.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    std::size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const std::string whole = text.substr(begin, end - begin);
    if (IsAbsolute(whole) && files.IsFile(whole)) return CommandLine{whole, {}};

    // The program name takes no escapes: a quote opens and closes it, else a blank ends it.
    CommandLine line;
    std::size_t i = begin;
    if (i < text.size() && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        if (close == std::string::npos) {
            line.program = text.substr(i + 1);
            i = text.size();
        } else {
            line.program = text.substr(i + 1, close - i - 1);
            i = close + 1;
        }
    } else {
        while (i < text.size() && !IsBlank(text[i]))
            line.program += text[i++];
    }
    if (!IsAbsolute(line.program) || !files.IsFile(line.program)) return std::nullopt;
    line.args = SplitArguments(text, i);
    return line;
}

#ifndef _WIN32
std::optional<std::string> FindOnPath(const std::string& searchPath,
                                      const std::vector<std::string>& names, FileLookup& files) {
    constexpr char separator = ':';
    std::vector<std::string> folders;
    for (std::size_t start = 0; start <= searchPath.size();) {
        std::size_t stop = searchPath.find(separator, start);
        if (stop == std::string::npos) stop = searchPath.size();
        std::string folder = searchPath.substr(start, stop - start);
        if (IsAbsolute(folder)) folders.push_back(std::move(folder));
        start = stop + 1;
    }
    for (const auto& name : names) {
        for (const auto& folder : folders) {
            std::string candidate = folder;
            if (candidate.back() != '/' && candidate.back() != '\\') candidate += '/';
            candidate += name;
            if (files.IsExecutable(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::string> LocalToolNames() {
    // Hardware and system reports first, then the desktops' system monitors.
    return {"hardinfo2", "hardinfo",          "gnome-system-monitor", "plasma-systemmonitor",
            "ksysguard", "xfce4-taskmanager", "mate-system-monitor",  "lxtask"};
}
#endif

namespace {

// The registry's tool, as far as the registry and the disk know it.
bool StartFromRegistry(Services& s) {
    constexpr auto root = Registry::Root::LocalMachine;
    std::string path;
    if (!GetKeyValue(s.registry, root, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
        if (!GetKeyValue(s.registry, root, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                         path))
            return false;
        const std::string program = path + "\\MSINFO32.EXE";
        if (!s.files.IsFile(program)) return false;
        return s.starter.Start(program, {});
    }
    const auto line = SplitCommandLine(path, s.files);
    return line && s.starter.Start(line->program, line->args);
}

#ifndef _WIN32
bool StartLocalTool(Services& s) {
    const auto tool = FindOnPath(s.searchPath, s.localTools, s.files);
    return tool && s.starter.Start(*tool, {});
}
#endif

} // namespace

void StartSysInfo(Services& services) {
    try {
        if (StartFromRegistry(services)) return;
    } catch (const std::exception&) {
        // Any failure on the way ends in the message, as a missing tool does.
    }
#ifndef _WIN32
    try {
        if (StartLocalTool(services)) return;
    } catch (const std::exception&) {
    }
#endif
    services.unavailable();
}

namespace {

class DiskFiles final : public FileLookup {
  public:
    bool IsFile(const std::string& path) override {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }
    bool IsExecutable(const std::string& path) override {
#ifdef _WIN32
        return IsFile(path);
#else
        return IsFile(path) && access(path.c_str(), X_OK) == 0;
#endif
    }
};

} // namespace

FileLookup& SystemFiles() {
    static DiskFiles files;
    return files;
}

#ifndef _WIN32
std::string SystemSearchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}
#endif

} // namespace SysInfo

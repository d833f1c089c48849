// The system's registry where there is one; a registry that holds nothing elsewhere.
#include "platform/registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace Registry {
namespace {

#ifdef _WIN32
// Holds no state of its own: a Key is the HKEY cast to an integer, which keeps windows.h out of
// the header. A key that OpenKey gave stays open until the caller passes it to CloseKey.
class WindowsRegistry final : public Access {
  public:
    bool OpenKey(Root root, const std::string& name, std::uint32_t access, Key& key) override {
        HKEY opened = nullptr;
        // The system's root handles are sign-extended on 64-bit builds: take its own constant.
        HKEY parent = nullptr;
        // A root without a case here leaves parent null, so the open fails instead of reaching the
        // system with a bad handle.
        switch (root) {
        case Root::LocalMachine:
            parent = HKEY_LOCAL_MACHINE;
            break;
        }
        if (parent == nullptr) return false;
        if (RegOpenKeyExA(parent, name.c_str(), 0, access, &opened) != ERROR_SUCCESS) return false;
        key = reinterpret_cast<Key>(opened);
        return true;
    }
    bool QueryValue(Key key, const std::string& name, std::uint32_t& type,
                    std::span<unsigned char> buffer, std::uint32_t& size) override {
        DWORD t = 0;
        // Goes in as the buffer's capacity and comes back as the data's length. Both outputs are
        // assigned even on failure, so only the return value tells whether the buffer was filled.
        DWORD n = static_cast<DWORD>(buffer.size());
        LONG rc = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr, &t,
                                   buffer.data(), &n);
        type = t;
        size = n;
        return rc == ERROR_SUCCESS;
    }
    void CloseKey(Key key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};
#else
// OpenKey fails without touching its key, so callers take the same path as for a key missing on
// Windows.
class EmptyRegistry final : public Access {
  public:
    bool OpenKey(Root, const std::string&, std::uint32_t, Key&) override { return false; }
    bool QueryValue(Key, const std::string&, std::uint32_t&, std::span<unsigned char>,
                    std::uint32_t&) override {
        return false;
    }
    void CloseKey(Key) override {}
};
#endif

} // namespace

std::unique_ptr<Access> SystemRegistry() {
#ifdef _WIN32
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<EmptyRegistry>();
#endif
}

} // namespace Registry

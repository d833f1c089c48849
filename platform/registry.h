// The few registry calls the about box makes, behind an interface so tests can stand in for them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Registry {

// Root keys as the system numbers them.
enum class Root : std::uint32_t { LocalMachine = 0x80000002u };

// Value types as the system numbers them (its own names are macros of its header).
inline constexpr std::uint32_t StringValue = 1; // REG_SZ
inline constexpr std::uint32_t DwordValue = 4;  // REG_DWORD

// Query and set values, create and enumerate sub-keys, notify, create links, read control.
inline constexpr std::uint32_t OpenAccess = 0x2003F;

using Key = std::uintptr_t;

class Access {
  public:
    virtual ~Access() = default;
    // Opens the key `name` under `root` with the access mask; false when it cannot be opened.
    virtual bool OpenKey(Root root, const std::string& name, std::uint32_t access, Key& key) = 0;
    // Reads the value `name` into `buffer`. Sets `type` and `size` (the data's length). Fails,
    // writing no data, when the value is missing or its data is longer than the buffer.
    virtual bool QueryValue(Key key, const std::string& name, std::uint32_t& type,
                            std::span<unsigned char> buffer, std::uint32_t& size) = 0;
    virtual void CloseKey(Key key) = 0;
};

// The system's registry on Windows; elsewhere a registry that holds no key at all.
std::unique_ptr<Access> SystemRegistry();

} // namespace Registry

/*
 * Gives the singleton templates their two shared helpers: a readable type name and the lookup of
 * the common parent object.
 */
#include "app/SingletonMono.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Mirvex::detail {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangled buffer is allocated with malloc, hence std::free as deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

engine::GameObject* SingletonRoot() { return engine::GameObject::Find("SingletonMono"); }

}  // namespace Mirvex::detail

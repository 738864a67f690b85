// Preloaded into a program to see which environment variables the program's
// own code reads: every getenv or secure_getenv called from the main
// executable (not from a library it uses) writes the variable's name, one a
// line, to the file descriptor named by KVOD_GETENV_FD. Nothing else changes.
#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using Getenv = char* (*)(const char*);

// The load address of the object that holds this address.
const void* objectOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

void note(const void* caller, const char* name, Getenv real) {
    static const void* program = objectOf(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    if (program == nullptr || objectOf(caller) != program) return;
    const char* fd = real("KVOD_GETENV_FD");
    if (fd == nullptr) return;
    const int out = std::atoi(fd);
    (void)!write(out, name, std::strlen(name));
    (void)!write(out, "\n", 1);
}

}  // namespace

extern "C" char* getenv(const char* name) {
    static const auto real = reinterpret_cast<Getenv>(dlsym(RTLD_NEXT, "getenv"));
    note(__builtin_return_address(0), name, real);
    return real(name);
}

extern "C" char* secure_getenv(const char* name) {
    static const auto real = reinterpret_cast<Getenv>(dlsym(RTLD_NEXT, "secure_getenv"));
    static const auto plain = reinterpret_cast<Getenv>(dlsym(RTLD_NEXT, "getenv"));
    note(__builtin_return_address(0), name, plain);
    return real(name);
}

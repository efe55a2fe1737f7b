// Stands in for getaddrinfo in the statically linked tests of a cross
// build (linked with -Wl,--wrap=getaddrinfo): GoogleTest's socket
// streaming, which no test uses, is the only caller, and the C library's
// own getaddrinfo cannot work in a static executable anyway.
#include <netdb.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name --wrap looks for
extern "C" int __wrap_getaddrinfo(const char* /*node*/, const char* /*service*/,
                                  const addrinfo* /*hints*/,
                                  addrinfo** /*result*/) {
  return EAI_FAIL;
}

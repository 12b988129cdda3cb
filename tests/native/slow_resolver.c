/* A resolver that never answers some questions, preloaded (LD_PRELOAD) into the VM by Java test
 * programs that need a lookup to block: getaddrinfo of a name ending in ".never.invalid" and
 * getnameinfo of 192.0.2.7 wait forever; every other question goes to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>

static void never_answer(void) {
  for (;;) poll(NULL, 0, -1);
}

static int ends_with(const char* text, const char* end) {
  size_t n = strlen(text), m = strlen(end);
  return n >= m && strcmp(text + n - m, end) == 0;
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res) {
  static int (*next)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
  const int numeric = hints != NULL && (hints->ai_flags & AI_NUMERICHOST) != 0;
  if (node != NULL && !numeric && ends_with(node, ".never.invalid")) never_answer();
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "getaddrinfo");
  return next(node, service, hints, res);
}

int getnameinfo(const struct sockaddr* addr, socklen_t addrlen, char* host, socklen_t hostlen, char* serv,
                socklen_t servlen, int flags) {
  static int (*next)(const struct sockaddr*, socklen_t, char*, socklen_t, char*, socklen_t, int);
  if (addr != NULL && addr->sa_family == AF_INET) {
    const struct sockaddr_in* in4 = (const struct sockaddr_in*)addr;
    const unsigned char* b = (const unsigned char*)&in4->sin_addr;
    if (b[0] == 192 && b[1] == 0 && b[2] == 2 && b[3] == 7) never_answer();
  }
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "getnameinfo");
  return next(addr, addrlen, host, hostlen, serv, servlen, flags);
}

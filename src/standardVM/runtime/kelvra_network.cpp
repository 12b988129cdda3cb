// The base network layer: addresses, sockets, lookups and interfaces.
#include "kelvra_network.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kelvra_os.h"

namespace {

// 1 when the VM uses IPv6. Written at start and once by the class library's network start-up,
// before any socket exists.
int32_t ipv6Enabled = 0;

constexpr uint8_t kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

int32_t familyFor(int32_t wantIPv6) { return wantIPv6 && ipv6Enabled ? AF_INET6 : AF_INET; }

int32_t newSocket(int32_t family, int32_t type, int32_t protocol) {
  return socket(family, type | SOCK_CLOEXEC, protocol);
}

void setMapped(NetAddress* out, const void* ipv4) {
  memcpy(out->address, kMappedPrefix, sizeof kMappedPrefix);
  memcpy(out->address + 12, ipv4, 4);
}

// A system call result (0 or -1) as the layer's 1/0.
int32_t ok(int result) { return result == 0 ? 1 : 0; }

// Closes a descriptor without disturbing errno (for clean-up on a failure path).
void closeKeepingErrno(int32_t fd) {
  int saved = errno;
  close(fd);
  errno = saved;
}

int32_t changeMembership(int32_t fd, int32_t option, uint32_t group, uint32_t interfaceAddress,
                         int32_t interfaceIndex, int32_t useIndex) {
  if (useIndex) {
    struct ip_mreqn request;
    memset(&request, 0, sizeof request);
    request.imr_multiaddr.s_addr = htonl(group);
    request.imr_address.s_addr = 0;
    request.imr_ifindex = interfaceIndex;
    static_assert(sizeof request == 12, "ip_mreqn");
    return ok(setsockopt(fd, IPPROTO_IP, option, &request, sizeof request));
  }
  struct ip_mreq request;
  request.imr_multiaddr.s_addr = htonl(group);
  request.imr_interface.s_addr = htonl(interfaceAddress);
  static_assert(sizeof request == 8, "ip_mreq");
  return ok(setsockopt(fd, IPPROTO_IP, option, &request, sizeof request));
}

int64_t receiveWith(int32_t fd, void* buffer, int64_t size, NetAddress* address, int flags) {
  if (address == nullptr) return recv(fd, buffer, static_cast<size_t>(size), flags);
  struct sockaddr_storage from;
  socklen_t length = sizeof from;
  memset(&from, 0, sizeof from);
  ssize_t n = recvfrom(fd, buffer, static_cast<size_t>(size), flags,
                       reinterpret_cast<struct sockaddr*>(&from), &length);
  if (n >= 0) KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&from), length,
                                             address);
  return n;
}

int32_t addressOf(int32_t fd, NetAddress* address,
                  int (*query)(int, struct sockaddr*, socklen_t*)) {
  struct sockaddr_storage storage;
  socklen_t length = sizeof storage;
  memset(&storage, 0, sizeof storage);
  if (query(fd, reinterpret_cast<struct sockaddr*>(&storage), &length) != 0) return 0;
  KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&storage), length, address);
  return 1;
}

// An interface request for a name that fits the request's 16-byte name field.
bool fitsInterfaceName(const char* name) { return name != nullptr && strlen(name) < IFNAMSIZ; }

// Runs one SIOCGIF* query on a probe socket, closed again on every path. 1 when the query
// succeeded; *closed is the result of closing the probe.
int32_t queryInterface(const char* name, unsigned long request, struct ifreq* answer,
                       int32_t* closed) {
  *closed = 1;
  int32_t probe = KelvraBaseNetwork_createDatagramSocket(1);
  if (probe < 0) {
    *closed = 0;
    return 0;
  }
  memset(answer, 0, sizeof *answer);
  strncpy(answer->ifr_name, name, IFNAMSIZ - 1);
  int result = ioctl(probe, request, answer);
  int saved = errno;
  *closed = KelvraBaseNetwork_close(probe);
  if (result != 0) errno = saved;
  return result == 0 ? 1 : 0;
}

// A flag of SIOCGIFFLAGS whose result is that of closing the probe; a failed query leaves 0.
int32_t interfaceFlag(const char* name, int32_t* flag, int32_t mask) {
  *flag = 0;
  if (!fitsInterfaceName(name)) return 1;   // no interface has such a name: not set
  struct ifreq answer;
  int32_t closed;
  if (queryInterface(name, SIOCGIFFLAGS, &answer, &closed)) {
    *flag = (answer.ifr_flags & mask) == mask ? 1 : 0;
  }
  return closed;
}

void freeAddresses(NetInterfaceAddress* address) {
  while (address != nullptr) {
    NetInterfaceAddress* next = address->next;
    free(address);
    address = next;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start and the IPv6 flag.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_init(void*) { return KelvraBaseNetwork_initIPv6Flag(); }

void KelvraBaseNetwork_done() {}

int32_t KelvraBaseNetwork_initIPv6Flag() {
  ipv6Enabled = KelvraBaseNetwork_isIPv6Supported();
  return 1;
}

void KelvraBaseNetwork_setIPv6Enabled(int32_t flag) { ipv6Enabled = flag ? 1 : 0; }

int32_t KelvraBaseNetwork_isIPv6Enabled() { return ipv6Enabled; }

int32_t KelvraBaseNetwork_hasIPv6Socket() {
  int32_t fd = newSocket(AF_INET6, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  close(fd);
  return dlsym(RTLD_DEFAULT, "inet_pton") != nullptr ? 1 : 0;
}

int32_t KelvraBaseNetwork_isIPv6Supported() {
  if (!KelvraBaseNetwork_hasIPv6Socket()) return 0;
  FILE* file = fopen("/proc/net/if_inet6", "re");
  if (file == nullptr) return 0;
  char line[255];
  int32_t found = fgets(line, sizeof line, file) != nullptr ? 1 : 0;
  fclose(file);
  return found;
}

// ---------------------------------------------------------------------------------------------
// Addresses.
// ---------------------------------------------------------------------------------------------
void KelvraBaseNetwork_toSockaddr(const NetAddress* address, struct sockaddr_storage* out,
                                  socklen_t* length) {
  memset(out, 0, sizeof *out);
  if (ipv6Enabled && address->family == AF_INET6) {
    auto* in6 = reinterpret_cast<struct sockaddr_in6*>(out);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = address->port;
    in6->sin6_flowinfo = address->flowInfo;
    memcpy(&in6->sin6_addr, address->address, 16);
    in6->sin6_scope_id = address->scopeId;
    *length = sizeof(struct sockaddr_in6);
  } else {
    auto* in4 = reinterpret_cast<struct sockaddr_in*>(out);
    in4->sin_family = AF_INET;
    in4->sin_port = address->port;
    memcpy(&in4->sin_addr, address->address + 12, 4);
    *length = sizeof(struct sockaddr_in);
  }
  static_assert(sizeof(struct sockaddr_in6) == 28 && sizeof(struct sockaddr_in) == 16,
                "socket address lengths");
}

void KelvraBaseNetwork_fromSockaddr(const struct sockaddr* address, socklen_t length,
                                    NetAddress* out) {
  memset(out, 0, sizeof *out);
  if (length == sizeof(struct sockaddr_in6)) {
    const auto* in6 = reinterpret_cast<const struct sockaddr_in6*>(address);
    out->family = AF_INET6;
    out->port = in6->sin6_port;
    out->scopeId = in6->sin6_scope_id;
    memcpy(out->address, &in6->sin6_addr, 16);
  } else {
    const auto* in4 = reinterpret_cast<const struct sockaddr_in*>(address);
    out->family = AF_INET;
    out->port = in4->sin_port;
    setMapped(out, &in4->sin_addr);
  }
}

// ---------------------------------------------------------------------------------------------
// Sockets.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_createStreamSocket(int32_t wantIPv6) {
  return newSocket(familyFor(wantIPv6), SOCK_STREAM, 0);
}

int32_t KelvraBaseNetwork_createDatagramSocket(int32_t wantIPv6) {
  return newSocket(familyFor(wantIPv6), SOCK_DGRAM, 0);
}

int32_t KelvraBaseNetwork_createRawSocket(int32_t ipv6, int32_t protocol) {
  return newSocket(ipv6 ? AF_INET6 : AF_INET, SOCK_RAW, protocol);
}

int32_t KelvraBaseNetwork_connectLocal(const char* path) {
  int32_t fd = newSocket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  struct sockaddr_un address;
  memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  size_t length = strlen(path);
  if (length > sizeof address.sun_path - 1) {
    close(fd);
    errno = ENAMETOOLONG;
    return -1;
  }
  memcpy(address.sun_path, path, length);
  if (connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0) {
    closeKeepingErrno(fd);
    return -1;
  }
  return fd;
}

int32_t KelvraBaseNetwork_close(int32_t fd) { return ok(close(fd)); }

int32_t KelvraBaseNetwork_shutdown(int32_t fd, int32_t how) { return ok(shutdown(fd, how)); }

int32_t KelvraBaseNetwork_connect(int32_t fd, const NetAddress* address) {
  struct sockaddr_storage target;
  socklen_t length;
  KelvraBaseNetwork_toSockaddr(address, &target, &length);
  return ok(connect(fd, reinterpret_cast<struct sockaddr*>(&target), length));
}

int32_t KelvraBaseNetwork_bind(int32_t fd, const NetAddress* address) {
  struct sockaddr_storage target;
  socklen_t length;
  KelvraBaseNetwork_toSockaddr(address, &target, &length);
  return ok(bind(fd, reinterpret_cast<struct sockaddr*>(&target), length));
}

int32_t KelvraBaseNetwork_listen(int32_t fd, int32_t backlog) { return ok(listen(fd, backlog)); }

int32_t KelvraBaseNetwork_accept(int32_t fd, int32_t* newFd) {
  // Without SOCK_NONBLOCK the accepted descriptor is blocking whatever the listening one is.
  int32_t accepted = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
  *newFd = accepted;
  return accepted >= 0 ? 1 : 0;
}

int32_t KelvraBaseNetwork_disconnect(int32_t fd) {
  int domain = AF_INET;
  socklen_t size = sizeof domain;
  if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0) return 0;
  struct sockaddr_storage target;
  memset(&target, 0, sizeof target);
  target.ss_family = AF_UNSPEC;
  socklen_t length = domain == AF_INET6 ? sizeof(struct sockaddr_in6) : sizeof(struct sockaddr_in);
  if (connect(fd, reinterpret_cast<struct sockaddr*>(&target), length) == 0) return 1;
  if (errno == EAFNOSUPPORT) {
    errno = 0;
    return 1;
  }
  return 0;
}

int32_t KelvraBaseNetwork_rebindToPort(int32_t fd, int32_t port) {
  NetAddress original;
  NetAddress after;
  if (!KelvraBaseNetwork_getLocalAddress(fd, &original)) return 0;
  if (!KelvraBaseNetwork_disconnect(fd)) return 0;
  if (!KelvraBaseNetwork_getLocalAddress(fd, &after)) return 0;
  if (after.port != 0) return 1;
  original.port = htons(static_cast<uint16_t>(port < 0 ? 0 : port));
  return KelvraBaseNetwork_bind(fd, &original);
}

int32_t KelvraBaseNetwork_setNonBlockingReuseAddress(int32_t fd) {
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return 0;
  int one = 1;
  return ok(setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one));
}

int64_t KelvraBaseNetwork_send(int32_t fd, const void* data, int64_t length) {
  return send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL);
}

int64_t KelvraBaseNetwork_sendTo(int32_t fd, const void* data, int64_t length,
                                 const NetAddress* address) {
  if (address == nullptr) return KelvraBaseNetwork_send(fd, data, length);
  struct sockaddr_storage target;
  socklen_t targetLength;
  KelvraBaseNetwork_toSockaddr(address, &target, &targetLength);
  return sendto(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                reinterpret_cast<struct sockaddr*>(&target), targetLength);
}

int64_t KelvraBaseNetwork_sendMsg(int32_t fd, const struct iovec* vector, int32_t count,
                                  const NetAddress* address) {
  struct msghdr message;
  memset(&message, 0, sizeof message);
  struct sockaddr_storage target;
  if (address != nullptr) {
    socklen_t targetLength;
    KelvraBaseNetwork_toSockaddr(address, &target, &targetLength);
    message.msg_name = &target;
    message.msg_namelen = targetLength;
  }
  message.msg_iov = const_cast<struct iovec*>(vector);
  message.msg_iovlen = static_cast<size_t>(count);
  return sendmsg(fd, &message, MSG_NOSIGNAL);
}

int64_t KelvraBaseNetwork_receive(int32_t fd, void* buffer, int64_t size, NetAddress* address) {
  return receiveWith(fd, buffer, size, address, 0);
}

int64_t KelvraBaseNetwork_peek(int32_t fd, void* buffer, int64_t size, NetAddress* address) {
  return receiveWith(fd, buffer, size, address, MSG_PEEK);
}

int32_t KelvraBaseNetwork_getSockName(int32_t fd, NetAddress* address) {
  return addressOf(fd, address, getsockname);
}

int32_t KelvraBaseNetwork_getPeerName(int32_t fd, NetAddress* address) {
  return addressOf(fd, address, getpeername);
}

int32_t KelvraBaseNetwork_getLocalAddress(int32_t fd, NetAddress* address) {
  struct sockaddr_storage storage;
  socklen_t length = sizeof storage;
  memset(&storage, 0, sizeof storage);
  if (getsockname(fd, reinterpret_cast<struct sockaddr*>(&storage), &length) != 0) return 0;
  if (storage.ss_family != AF_INET && storage.ss_family != AF_INET6) {
    errno = EAFNOSUPPORT;
    return 0;
  }
  KelvraBaseNetwork_fromSockaddr(reinterpret_cast<struct sockaddr*>(&storage),
                                 storage.ss_family == AF_INET6 ? sizeof(struct sockaddr_in6)
                                                               : sizeof(struct sockaddr_in),
                                 address);
  return 1;
}

int32_t KelvraBaseNetwork_getTrafficClass(int32_t fd, int32_t* value) {
  if (ipv6Enabled) {
    *value = -1;
    return 1;
  }
  int tos = 0;
  socklen_t length = sizeof tos;
  if (getsockopt(fd, IPPROTO_IP, IP_TOS, &tos, &length) != 0) return 0;
  *value = tos;
  return 1;
}

int32_t KelvraBaseNetwork_joinGroup(int32_t fd, uint32_t group, uint32_t interfaceAddress,
                                    int32_t interfaceIndex, int32_t useIndex) {
  return changeMembership(fd, IP_ADD_MEMBERSHIP, group, interfaceAddress, interfaceIndex,
                          useIndex);
}

int32_t KelvraBaseNetwork_leaveGroup(int32_t fd, uint32_t group, uint32_t interfaceAddress,
                                     int32_t interfaceIndex, int32_t useIndex) {
  return changeMembership(fd, IP_DROP_MEMBERSHIP, group, interfaceAddress, interfaceIndex,
                          useIndex);
}

// ---------------------------------------------------------------------------------------------
// Names and lookups.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_getHostName(char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) {
    errno = EINVAL;
    return 0;
  }
  int result = gethostname(buffer, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
  return ok(result);
}

int32_t KelvraBaseNetwork_getLocalPortRange(int32_t* first, int32_t* last) {
  FILE* file = fopen("/proc/sys/net/ipv4/ip_local_port_range", "re");
  if (file == nullptr) return 0;
  int low = 0;
  int high = 0;
  int read = fscanf(file, "%d %d", &low, &high);
  fclose(file);
  if (read != 2) return 0;
  *first = low;
  *last = high;
  return 1;
}

int32_t KelvraBaseNetwork_routeMatches(const uint8_t* destination, int32_t prefixLength,
                                       const uint8_t* address) {
  int32_t whole = prefixLength / 8;
  int32_t rest = prefixLength % 8;
  if (memcmp(destination, address, static_cast<size_t>(whole)) != 0) return 0;
  if (rest == 0) return 1;
  uint8_t mask = static_cast<uint8_t>(0xFF << (8 - rest));
  return ((destination[whole] ^ address[whole]) & mask) == 0 ? 1 : 0;
}

int32_t KelvraBaseNetwork_getDefaultIPv6Scope(const uint8_t* address) {
  return KelvraBaseNetwork_getDefaultIPv6ScopeFrom(address, "/proc/net/ipv6_route",
                                                   "/proc/net/if_inet6");
}

int32_t KelvraBaseNetwork_getDefaultIPv6ScopeFrom(const uint8_t* address, const char* routePath,
                                                  const char* interfacePath) {
  FILE* routes = fopen(routePath, "re");
  if (routes == nullptr) return -1;
  // Lines are read whole, so that a device name of any length cannot spill into the next route.
  char line[512];
  char group[3][8][5];
  char device[IFNAMSIZ];
  unsigned int destinationPrefix = 0;
  unsigned int sourcePrefix = 0;
  unsigned int metric, references, uses;
  unsigned long flags;
  bool matched = false;
  while (fgets(line, sizeof line, routes) != nullptr) {
    int fields = sscanf(line,
                        "%4s%4s%4s%4s%4s%4s%4s%4s %02x %4s%4s%4s%4s%4s%4s%4s%4s %02x "
                        "%4s%4s%4s%4s%4s%4s%4s%4s %08x %08x %08x %08lx %15s",
                        group[0][0], group[0][1], group[0][2], group[0][3], group[0][4],
                        group[0][5], group[0][6], group[0][7], &destinationPrefix, group[1][0],
                        group[1][1], group[1][2], group[1][3], group[1][4], group[1][5],
                        group[1][6], group[1][7], &sourcePrefix, group[2][0], group[2][1],
                        group[2][2], group[2][3], group[2][4], group[2][5], group[2][6],
                        group[2][7], &metric, &references, &uses, &flags, device);
    if (fields != 31) break;
    if (destinationPrefix > 128 || sourcePrefix != 0) continue;
    if ((flags & 0x06000000UL) != 0) continue;                     // policy or flow route
    if ((flags & 0x0200UL) != 0 && destinationPrefix == 0) continue;   // reject route
    char text[48];
    snprintf(text, sizeof text, "%s:%s:%s:%s:%s:%s:%s:%s", group[0][0], group[0][1], group[0][2],
             group[0][3], group[0][4], group[0][5], group[0][6], group[0][7]);
    uint8_t destination[16];
    if (inet_pton(AF_INET6, text, destination) != 1) continue;
    if (KelvraBaseNetwork_routeMatches(destination, static_cast<int32_t>(destinationPrefix),
                                       address)) {
      matched = true;
      break;
    }
  }
  fclose(routes);
  if (!matched) return 0;

  FILE* interfaces = fopen(interfacePath, "re");
  if (interfaces == nullptr) return -1;
  int32_t index = 0;
  char name[21];
  unsigned int interfaceIndex, prefix, scope, interfaceFlags;
  while (fgets(line, sizeof line, interfaces) != nullptr) {
    int fields = sscanf(line, "%4s%4s%4s%4s%4s%4s%4s%4s %02x %02x %02x %02x %20s", group[0][0],
                        group[0][1], group[0][2], group[0][3], group[0][4], group[0][5],
                        group[0][6], group[0][7], &interfaceIndex, &prefix, &scope,
                        &interfaceFlags, name);
    if (fields != 13) break;
    if (strcmp(name, device) == 0) {
      index = static_cast<int32_t>(interfaceIndex);
      break;
    }
  }
  fclose(interfaces);
  return index;
}

// ---------------------------------------------------------------------------------------------
// Interfaces.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_prefixLength(const struct sockaddr* netmask) {
  const uint8_t* bytes;
  int32_t count;
  if (netmask->sa_family == AF_INET6) {
    bytes = reinterpret_cast<const uint8_t*>(
        &reinterpret_cast<const struct sockaddr_in6*>(netmask)->sin6_addr);
    count = 16;
  } else {
    bytes = reinterpret_cast<const uint8_t*>(
        &reinterpret_cast<const struct sockaddr_in*>(netmask)->sin_addr);
    count = 4;
  }
  int32_t length = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (bytes[i] == 0xFF) {
      length += 8;
      continue;
    }
    for (uint8_t b = bytes[i]; b != 0; b = static_cast<uint8_t>(b << 1)) ++length;
  }
  return length;
}

void KelvraBaseNetwork_freeInterfaces(NetInterface* list) {
  while (list != nullptr) {
    NetInterface* next = list->next;
    freeAddresses(list->addresses);
    free(list->name);
    free(list->callerData);
    free(list);
    list = next;
  }
}

int32_t KelvraBaseNetwork_getInterfaces(NetInterface** list) {
  *list = nullptr;
  struct ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return 0;
  NetInterface* head = nullptr;
  for (struct ifaddrs* e = entries; e != nullptr; e = e->ifa_next) {
    if (e->ifa_addr == nullptr || (e->ifa_flags & IFF_UP) == 0) continue;
    int family = e->ifa_addr->sa_family;
    if (family != AF_INET && !(family == AF_INET6 && ipv6Enabled)) continue;

    auto* node = static_cast<NetInterfaceAddress*>(calloc(1, sizeof(NetInterfaceAddress)));
    if (node == nullptr) goto failed;
    if (family == AF_INET) {
      node->kind = 4;
      memcpy(node->address, &reinterpret_cast<struct sockaddr_in*>(e->ifa_addr)->sin_addr, 4);
      if ((e->ifa_flags & IFF_BROADCAST) != 0 && e->ifa_broadaddr != nullptr) {
        node->broadcast =
            reinterpret_cast<struct sockaddr_in*>(e->ifa_broadaddr)->sin_addr.s_addr;
      }
    } else {
      node->kind = 6;
      memcpy(node->address, &reinterpret_cast<struct sockaddr_in6*>(e->ifa_addr)->sin6_addr, 16);
    }
    // Without a netmask the address stands for itself alone.
    node->prefixLength = static_cast<int16_t>(
        e->ifa_netmask != nullptr ? KelvraBaseNetwork_prefixLength(e->ifa_netmask)
                                  : (family == AF_INET ? 32 : 128));

    NetInterface* known = head;
    while (known != nullptr && strcmp(known->name, e->ifa_name) != 0) known = known->next;
    if (known != nullptr) {
      node->next = known->addresses->next;
      known->addresses->next = node;
      continue;
    }
    auto* interface = static_cast<NetInterface*>(calloc(1, sizeof(NetInterface)));
    char* name = strdup(e->ifa_name);
    if (interface == nullptr || name == nullptr) {
      free(interface);
      free(name);
      free(node);
      goto failed;
    }
    interface->name = name;
    interface->displayName = name;
    interface->index = static_cast<int32_t>(if_nametoindex(name));
    interface->addresses = node;
    interface->next = head;
    head = interface;
  }
  freeifaddrs(entries);
  *list = head;
  return 1;

failed:
  KelvraBaseNetwork_freeInterfaces(head);
  freeifaddrs(entries);
  errno = ENOMEM;
  return 0;
}

int32_t KelvraBaseNetwork_getHardwareAddress(const char* name, uint8_t* buffer, int32_t* length) {
  *length = -1;
  int32_t probe = KelvraBaseNetwork_createDatagramSocket(0);
  if (probe < 0) return 0;
  struct ifreq request;
  memset(&request, 0, sizeof request);
  strncpy(request.ifr_name, name, IFNAMSIZ);
  if (ioctl(probe, SIOCGIFHWADDR, &request) != 0) {
    closeKeepingErrno(probe);
    return 0;
  }
  close(probe);
  memcpy(buffer, request.ifr_hwaddr.sa_data, 6);
  for (int32_t i = 0; i < 6; ++i) {
    if (buffer[i] != 0) {
      *length = 6;
      break;
    }
  }
  return 1;
}

int32_t KelvraBaseNetwork_isUp(const char* name, int32_t* flag) {
  return interfaceFlag(name, flag, IFF_UP | IFF_RUNNING);
}

int32_t KelvraBaseNetwork_isLoopback(const char* name, int32_t* flag) {
  return interfaceFlag(name, flag, IFF_LOOPBACK);
}

int32_t KelvraBaseNetwork_supportsMulticast(const char* name, int32_t* flag) {
  return interfaceFlag(name, flag, IFF_MULTICAST);
}

int32_t KelvraBaseNetwork_isP2P(const char* name, int32_t* flag) {
  *flag = 0;
  if (!fitsInterfaceName(name)) {
    kelvraOS_setLastError(22,
                          "KelvraBaseNetwork_isP2P: interface name longer than allowed capacity");
    return 0;
  }
  struct ifreq answer;
  int32_t closed;
  if (!queryInterface(name, SIOCGIFFLAGS, &answer, &closed)) return 0;
  *flag = (answer.ifr_flags & IFF_POINTOPOINT) != 0 ? 1 : 0;
  return closed;
}

int32_t KelvraBaseNetwork_getMtu(const char* name, int32_t* mtu) {
  *mtu = -1;
  if (!fitsInterfaceName(name)) {
    kelvraOS_setLastError(22,
                          "KelvraBaseNetwork_getMtu: interface name longer than allowed capacity");
    return 0;
  }
  struct ifreq answer;
  int32_t closed;
  if (!queryInterface(name, SIOCGIFMTU, &answer, &closed)) return 0;
  *mtu = answer.ifr_mtu;
  return closed;
}

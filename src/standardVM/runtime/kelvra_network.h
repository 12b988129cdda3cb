// The base network layer: one address record for IPv4 and IPv6, close-on-exec sockets of the family
// the VM runs with, wrappers of the socket calls, host and interface lookups, and waits with
// time-out that a socket's closing flag can break (kelvra_network_wait.cpp).
//
// Functions return 1 for success and 0 for failure (the reason in errno, or in the thread's
// LastError when errno is 0), except where a descriptor, a byte count or an index is returned.
#pragma once

#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>

// An IPv4 or IPv6 socket address. An IPv4 address is kept IPv4-mapped (::ffff:a.b.c.d).
struct NetAddress {
  uint16_t family;       // host order: AF_INET (2) or AF_INET6 (10)
  uint16_t port;         // network order
  uint32_t scopeId;      // 0 for IPv4
  uint32_t flowInfo;     // 0 when filled here
  uint8_t address[16];
};
static_assert(sizeof(NetAddress) == 28, "NetAddress layout");
static_assert(offsetof(NetAddress, port) == 2 && offsetof(NetAddress, scopeId) == 4 &&
              offsetof(NetAddress, flowInfo) == 8 && offsetof(NetAddress, address) == 12,
              "NetAddress layout");

// One address of an interface.
struct NetInterfaceAddress {
  int32_t kind;              // 4: IPv4, 6: IPv6
  int16_t prefixLength;
  uint32_t broadcast;        // IPv4 broadcast, network order; 0 when none or for IPv6
  uint8_t address[16];       // an IPv4 address in the first 4 bytes
  NetInterfaceAddress* next;
};
static_assert(offsetof(NetInterfaceAddress, prefixLength) == 4 &&
              offsetof(NetInterfaceAddress, broadcast) == 8 &&
              offsetof(NetInterfaceAddress, address) == 12 &&
              offsetof(NetInterfaceAddress, next) == 32 && sizeof(NetInterfaceAddress) == 40,
              "NetInterfaceAddress layout");

// One interface of the list of KelvraBaseNetwork_getInterfaces.
struct NetInterface {
  char* name;                   // owned copy
  char* displayName;            // the same pointer again
  int32_t index;                // if_nametoindex
  int32_t reserved;             // 0
  NetInterfaceAddress* addresses;
  NetInterface* next;
  void* callerData;             // null when built; freed with the list when set
};
static_assert(offsetof(NetInterface, index) == 16 && offsetof(NetInterface, addresses) == 24 &&
              offsetof(NetInterface, next) == 32 && offsetof(NetInterface, callerData) == 40 &&
              sizeof(NetInterface) == 48, "NetInterface layout");

// ---------------------------------------------------------------------------------------------
// Start and the IPv6 flag.
// ---------------------------------------------------------------------------------------------
// The "network" native support of the VM start (1) and its stop.
int32_t KelvraBaseNetwork_init(void* data);
void KelvraBaseNetwork_done();
int32_t KelvraBaseNetwork_initIPv6Flag();
void KelvraBaseNetwork_setIPv6Enabled(int32_t flag);
int32_t KelvraBaseNetwork_isIPv6Enabled();
int32_t KelvraBaseNetwork_isIPv6Supported();
int32_t KelvraBaseNetwork_hasIPv6Socket();

// ---------------------------------------------------------------------------------------------
// Addresses.
// ---------------------------------------------------------------------------------------------
// The system form of an address: sockaddr_in6 (length 28) when the IPv6 flag is set and the family
// is AF_INET6, else sockaddr_in (length 16) from the last four address bytes.
void KelvraBaseNetwork_toSockaddr(const NetAddress* address, struct sockaddr_storage* out,
                                  socklen_t* length);
// Back from a received address: length 28 gives AF_INET6 (flow information 0), anything else the
// IPv4-mapped form.
void KelvraBaseNetwork_fromSockaddr(const struct sockaddr* address, socklen_t length,
                                    NetAddress* out);

// ---------------------------------------------------------------------------------------------
// Sockets. Every descriptor made here is close-on-exec.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_createStreamSocket(int32_t wantIPv6);
int32_t KelvraBaseNetwork_createDatagramSocket(int32_t wantIPv6);
int32_t KelvraBaseNetwork_createRawSocket(int32_t ipv6, int32_t protocol);
int32_t KelvraBaseNetwork_connectLocal(const char* path);
int32_t KelvraBaseNetwork_close(int32_t fd);
int32_t KelvraBaseNetwork_shutdown(int32_t fd, int32_t how);
int32_t KelvraBaseNetwork_connect(int32_t fd, const NetAddress* address);
int32_t KelvraBaseNetwork_bind(int32_t fd, const NetAddress* address);
int32_t KelvraBaseNetwork_listen(int32_t fd, int32_t backlog);
int32_t KelvraBaseNetwork_accept(int32_t fd, int32_t* newFd);
int32_t KelvraBaseNetwork_disconnect(int32_t fd);
int32_t KelvraBaseNetwork_rebindToPort(int32_t fd, int32_t port);
int32_t KelvraBaseNetwork_setNonBlockingReuseAddress(int32_t fd);
int64_t KelvraBaseNetwork_send(int32_t fd, const void* data, int64_t length);
int64_t KelvraBaseNetwork_sendTo(int32_t fd, const void* data, int64_t length,
                                 const NetAddress* address);
int64_t KelvraBaseNetwork_sendMsg(int32_t fd, const struct iovec* vector, int32_t count,
                                  const NetAddress* address);
int64_t KelvraBaseNetwork_receive(int32_t fd, void* buffer, int64_t size, NetAddress* address);
int64_t KelvraBaseNetwork_peek(int32_t fd, void* buffer, int64_t size, NetAddress* address);
int32_t KelvraBaseNetwork_getSockName(int32_t fd, NetAddress* address);
int32_t KelvraBaseNetwork_getPeerName(int32_t fd, NetAddress* address);
int32_t KelvraBaseNetwork_getLocalAddress(int32_t fd, NetAddress* address);
int32_t KelvraBaseNetwork_getTrafficClass(int32_t fd, int32_t* value);
// Group and interface address in host order; with useIndex the interface is given by its index.
int32_t KelvraBaseNetwork_joinGroup(int32_t fd, uint32_t group, uint32_t interfaceAddress,
                                    int32_t interfaceIndex, int32_t useIndex);
int32_t KelvraBaseNetwork_leaveGroup(int32_t fd, uint32_t group, uint32_t interfaceAddress,
                                     int32_t interfaceIndex, int32_t useIndex);

// ---------------------------------------------------------------------------------------------
// Names and lookups. On a VM thread a name lookup runs on a helper thread while the caller waits
// in a blocking section: the VM's wake-up ends the wait, and the lookup then fails with errno
// EINTR (kelvra_network_lookup.cpp). A numeric address is converted without a helper.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_getHostName(char* buffer, int32_t size);
int32_t KelvraBaseNetwork_lookupHost(const char* host, NetAddress* out, int32_t capacity,
                                     int32_t* count);
int32_t KelvraBaseNetwork_getHostByAddress(const NetAddress* address, char* buffer, int32_t size);
int32_t KelvraBaseNetwork_getHostByAddressAnyFamily(const NetAddress* address, char* buffer,
                                                    int32_t size);
// Helper threads of lookups that have not finished yet, those whose caller left included.
int32_t KelvraBaseNetwork_lookupHelpersRunning();
int32_t KelvraBaseNetwork_getLocalPortRange(int32_t* first, int32_t* last);
// The index of the interface that routes to an IPv6 address; 0 when no route or device matches,
// -1 when a table cannot be read. The From variant names the two tables (/proc/net/ipv6_route,
// /proc/net/if_inet6).
int32_t KelvraBaseNetwork_getDefaultIPv6Scope(const uint8_t* address);
int32_t KelvraBaseNetwork_getDefaultIPv6ScopeFrom(const uint8_t* address, const char* routePath,
                                                  const char* interfacePath);
// Whether a route of the given destination and prefix length covers the address.
int32_t KelvraBaseNetwork_routeMatches(const uint8_t* destination, int32_t prefixLength,
                                       const uint8_t* address);

// ---------------------------------------------------------------------------------------------
// Interfaces.
// ---------------------------------------------------------------------------------------------
int32_t KelvraBaseNetwork_getInterfaces(NetInterface** list);
void KelvraBaseNetwork_freeInterfaces(NetInterface* list);
int32_t KelvraBaseNetwork_prefixLength(const struct sockaddr* netmask);
int32_t KelvraBaseNetwork_getHardwareAddress(const char* name, uint8_t* buffer, int32_t* length);
int32_t KelvraBaseNetwork_isUp(const char* name, int32_t* flag);
int32_t KelvraBaseNetwork_isLoopback(const char* name, int32_t* flag);
int32_t KelvraBaseNetwork_supportsMulticast(const char* name, int32_t* flag);
int32_t KelvraBaseNetwork_isP2P(const char* name, int32_t* flag);
int32_t KelvraBaseNetwork_getMtu(const char* name, int32_t* mtu);

// ---------------------------------------------------------------------------------------------
// Waits with time-out that a socket's closing flag can break. Timeouts in milliseconds: below 0
// waits without limit, 0 polls. The waits use poll: descriptors of any number wait alike.
// ---------------------------------------------------------------------------------------------
// The socket record of the resources module (kelvra_resources_sync.h). The waits read its closing
// flag, its has-pipe flag and pipe read descriptor; the accept's failure path also sets its closing
// and released flags.
struct SocketResource;

// Waits until the descriptor has one of the events (POLLIN, POLLOUT), the interrupt descriptor
// (when given) is readable, or the time-out passes. ready: the events found (an error or hang-up
// counts as ready), 0 after a time-out; interrupted: 1 when the interrupt descriptor was readable.
// 0 when poll fails (errno).
int32_t KelvraBaseNetwork_poll(int32_t fd, int16_t events, int32_t timeoutMs,
                               const int32_t* interruptFd, int16_t* ready, int32_t* interrupted);
int32_t KelvraBaseNetwork_connectTimeout(int32_t fd, const NetAddress* address,
                                         SocketResource* record, int32_t timeoutMs,
                                         int32_t switchToNonBlocking);
int32_t KelvraBaseNetwork_checkConnect(int32_t fd, SocketResource* record, int32_t timeoutMs);
int32_t KelvraBaseNetwork_acceptTimeout(int32_t fd, int32_t* newFd, SocketResource* record,
                                        int32_t timeoutMs, int32_t switchToNonBlocking);
int64_t KelvraBaseNetwork_receiveInterruptible(int32_t fd, void* buffer, int64_t size,
                                               NetAddress* address, int32_t peek,
                                               SocketResource* record, int32_t timeoutMs);

// Seams of the calls the tests replace: the one that sets a descriptor's status flags (fcntl
// F_SETFL), to reach the paths where switching a socket between blocking and non-blocking fails,
// and the resolver's two calls (getaddrinfo, getnameinfo; a numeric address does not use them),
// to make a lookup wait.
struct addrinfo;
struct KelvraNetworkSeams {
  int (*setStatusFlags)(int fd, int flags);
  int (*resolve)(const char* host, const char* service, const struct addrinfo* hints,
                 struct addrinfo** results);
  int (*nameInfo)(const struct sockaddr* address, socklen_t length, char* host,
                  socklen_t hostSize, char* service, socklen_t serviceSize, int flags);
};
extern KelvraNetworkSeams KelvraBaseNetwork_seams;

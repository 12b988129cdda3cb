// The base network layer. (Declarations the VM lifecycle calls; the network module completes this
// header.)
#pragma once

#include <cstdint>

// The "network" native support of the VM start (1) and its stop.
int32_t KelvraBaseNetwork_init(void* data);
void KelvraBaseNetwork_done();

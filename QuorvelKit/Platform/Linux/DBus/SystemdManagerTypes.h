#pragma once

// The structures systemd's manager answers, for the proxy and the adaptor
// generated from its description (which name one header).
#include "QuorvelKit/Platform/Linux/DBus/SystemdUnitFileChange.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdUnitFileEntry.h"

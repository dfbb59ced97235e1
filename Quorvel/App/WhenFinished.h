#pragma once

// The helper moved to the kit, whose engines use it too.
#include "QuorvelKit/Foundation/WhenFinished.h"

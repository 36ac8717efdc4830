// Compiles every core header together.
#include "platform/core/core.h"
